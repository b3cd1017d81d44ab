/*
 * Makes buttons from frame names and gives them a press effect. A press stores the resting scale
 * and colour, then moves to the pressed look; a release or a tap goes back to the stored one. One
 * tagged scale action carries the effect, and its presence tells a new press that the stored look
 * is still the right one.
 */
#include "Game/UI_Node/MenuItemSpriteFrame.h"

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"

namespace {

constexpr int kPressActionTag = 0x7a610001;
constexpr float kPressSeconds = 0.1F;

FrameRef frameOrNone(const std::string& name) {
    // An empty name skips the cache lookup.
    return name.empty() ? nullptr : FrameCache::getInstance()->require(name);
}

} // namespace

Ref<MenuItemSpriteFrame> MenuItemSpriteFrame::create(const std::string& normal, const std::string& pressed,
                                                     const std::string& disabled, Callback onTap) {
    auto button = std::make_shared<MenuItemSpriteFrame>();
    button->setFrames(frameOrNone(normal), frameOrNone(pressed), frameOrNone(disabled));
    button->setCallback(std::move(onTap));
    return button;
}

Ref<MenuItemSpriteFrame> MenuItemSpriteFrame::create(const std::string& normal, const std::string& pressed,
                                                     Callback onTap) {
    return create(normal, pressed, "", std::move(onTap));
}

Ref<MenuItemSpriteFrame> MenuItemSpriteFrame::createTinted(const std::string& frameName, Callback onTap) {
    auto button = create(frameName, "", std::move(onTap));
    button->setSelectedColor(color::kGray);
    return button;
}

void MenuItemSpriteFrame::selected() {
    ButtonItem::selected();
    if (!isEnabled())
        return;
    // While the last press is still wearing off, the present look is not the one to return to.
    if (!hasAction(kPressActionTag)) {
        normalScale = getScale();
        normalColor = getColor();
    }
    // The target is worked out from the resting scale, so fast repeated presses do not add up:
    // with a ratio of 0.9 and a resting scale of 1, each one aims at 0.9, not 0.81.
    scaleSmoothlyTo(normalScale * selectedScaleRatio);
    setColor(selectedColor);
}

void MenuItemSpriteFrame::unselected() {
    ButtonItem::unselected();
    if (!isEnabled())
        return;
    scaleSmoothlyTo(normalScale);
    setColor(normalColor);
}

void MenuItemSpriteFrame::activate() {
    if (!isEnabled())
        return;
    // The resting look returns at once, not over 0.1 seconds, before the base class handles the
    // tap.
    stopAction(kPressActionTag);
    setScale(normalScale.x, normalScale.y);
    setColor(normalColor);
    ButtonItem::activate();
}

void MenuItemSpriteFrame::scaleSmoothlyTo(Vec2 target) {
    // Two scale actions at once would pull the button towards different targets.
    stopAction(kPressActionTag);
    runAction(act::scaleTo(kPressSeconds, target.x, target.y), kPressActionTag);
}
