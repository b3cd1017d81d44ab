/*
 * Builds a text box in the theme's font and filters the touches that reach it.
 */
#include "Game/UI_Node/CustomEditBox.h"

#include "Game/UI_Node/Theme.h"

Ref<CustomEditBox> CustomEditBox::create(Size size, const Ref<SliceImage>& normalBackground,
                                         const Ref<SliceImage>& pressedBackground,
                                         const Ref<SliceImage>& disabledBackground) {
    auto box = createNode<CustomEditBox>(size, normalBackground, theme::kRegularFont);
    if (box)
        box->setStateBackgrounds(pressedBackground, disabledBackground);
    return box;
}

void CustomEditBox::onTouchDown() {
    // While the keyboard is off, the touch stops here and the base class never sees it.
    if (enableKeyBoard)
        TextInputBox::onTouchDown();
}
