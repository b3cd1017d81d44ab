/*
 * Keeps several child buttons in one place, with just the one at the index visible and the parent
 * sized to it.
 */
#include "engine/widgets/ToggleButton.h"

Ref<ToggleButton> ToggleButton::create(Callback callback, const std::vector<Ref<ButtonItem>>& entries) {
    auto toggle = std::make_shared<ToggleButton>();
    toggle->setCallback(std::move(callback));
    for (const auto& entry : entries) {
        entry->setPosition(entry->getContentSize().center());
        toggle->entries.push_back(toggle->addChild(entry));
    }
    // Index 0 is looked up with at(), so an empty list throws here.
    toggle->setIndex(0);
    return toggle;
}

void ToggleButton::setIndex(std::size_t shown) {
    index = shown;
    for (ButtonItem* entry : entries)
        entry->setVisible(entry == entries.at(index));
    setContentSize(entries.at(index)->getContentSize());
}

void ToggleButton::activate() {
    // A disabled button keeps its entry. The index wraps round: of three entries, 2 is followed by
    // 0.
    if (isEnabled())
        setIndex((index + 1) % entries.size());
    ButtonItem::activate();
}
