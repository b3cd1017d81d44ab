/*
 * Shows the picture that fits a button's state and runs its callback when it is activated. Changes
 * of frames, enabling and pressing all end in showState, which chooses the picture from the stored
 * flags.
 */
#include "engine/widgets/ButtonItem.h"

ButtonItem::ButtonItem() {
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void ButtonItem::setFrames(FrameRef normal, FrameRef pressed, FrameRef disabled) {
    normalFrame = std::move(normal);
    pressedFrame = std::move(pressed);
    disabledFrame = std::move(disabled);
    showState();
}

void ButtonItem::setEnabled(bool value) {
    enabled = value;
    showState();
}

void ButtonItem::selected() {
    isPressed = true;
    showState();
}

void ButtonItem::unselected() {
    isPressed = false;
    showState();
}

void ButtonItem::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback function = callback; enabled && function)
        function(this);
}

void ButtonItem::showState() {
    // Disabled wins over pressed. The pressed flag is kept meanwhile, so a button enabled again
    // before unselected shows its pressed frame.
    const FrameRef& special = !enabled ? disabledFrame : isPressed ? pressedFrame : normalFrame;
    setFrame(special ? special : normalFrame);
    if (normalFrame)
        setContentSize(normalFrame->size);
}
