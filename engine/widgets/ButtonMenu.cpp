/*
 * Turns the touches of one finger into presses of the buttons among a menu's children, and lines
 * the children up. A touch that begins on a usable button is claimed; while it moves, press hands
 * the pressed state from button to button, and lifting it activates the one beneath. The fields
 * pressed and tracking hold this state, and release resets both.
 */
#include "engine/widgets/ButtonMenu.h"

ButtonMenu::ButtonMenu() {
    setCascadeColor(true);
    setCascadeOpacity(true);
    TouchListener& listener = touchListener();
    listener.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.moved = [this](const Touch& touch) { press(itemAt(touch.location)); };
    listener.ended = [this](const Touch&) { onTouchEnded(); };
    listener.cancelled = [this](const Touch&) { release(); };
}

Ref<ButtonMenu> ButtonMenu::create(const std::vector<Ref<ButtonItem>>& items) {
    auto menu = std::make_shared<ButtonMenu>();
    for (const auto& item : items)
        menu->addChild(item);
    return menu;
}

std::vector<ButtonItem*> ButtonMenu::getItems() const {
    std::vector<ButtonItem*> items;
    for (const auto& child : getChildren()) {
        if (auto* item = dynamic_cast<ButtonItem*>(child.get()))
            items.push_back(item);
    }
    return items;
}

void ButtonMenu::align(Vec2 direction, float padding) {
    const auto extent = [direction](const Ref<GraphNode>& child) {
        const Rect box = child->getBoundingBox();
        return direction.x != 0 ? box.width : box.height;
    };
    // Starts one padding short because the loop adds one too many. Widths 40 and 60 with padding
    // 10 total 110, so the centres land at -35 and 25.
    float total = -padding;
    for (const auto& child : getChildren())
        total += extent(child) + padding;
    float cursor = -total / 2;
    for (const auto& child : getChildren()) {
        child->setPosition(direction * (cursor + extent(child) / 2));
        cursor += extent(child) + padding;
    }
}

Ref<ButtonItem> ButtonMenu::itemAt(Vec2 location) const {
    // Goes backwards, so that of two overlapping buttons the later child gets the touch.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<ButtonItem>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

void ButtonMenu::press(const Ref<ButtonItem>& item) {
    // A finger moving within one button comes here repeatedly; selected must not run again each
    // time.
    if (item == pressed)
        return;
    if (pressed)
        pressed->unselected();
    pressed = item;
    if (pressed)
        pressed->selected();
}

bool ButtonMenu::onTouchBegan(const Touch& touch) {
    if (tracking || !enabled || !isShowing())
        return false;
    press(itemAt(touch.location));
    // Kept apart from pressed, which becomes null when the finger slides off. The touch is still
    // followed then, and can slide back onto a button.
    tracking = pressed != nullptr;
    return tracking;
}

void ButtonMenu::onTouchEnded() {
    // Taken before release clears pressed. The reference also keeps the button alive while its
    // callback runs.
    const Ref<ButtonItem> item = pressed;
    release();
    // Another finger may have put the button away meanwhile.
    if (item && enabled && item->isRunning() && item->isShowing())
        item->activate();
}

void ButtonMenu::release() {
    press(nullptr);
    tracking = false;
}

void ButtonMenu::onExit() {
    // If tracking stayed true after the menu left in mid-touch, onTouchBegan would turn the next
    // finger away.
    release();
}
