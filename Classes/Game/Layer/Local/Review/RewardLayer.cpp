/*
 * Shows a poster scaled to the window's height with a button near its foot, both in one menu.
 */
#include "Game/Layer/Local/Review/RewardLayer.h"

#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr float kMarginsPoints = 100;

// Poster and button use their values as tags. The menu uses its own both as its z order and as its
// tag.
enum Child { kPoster = 1, kButton, kMenu };

} // namespace

bool RewardLayer::init() {
    if (!BasePopUpLayer::init())
        return false;
    const auto poster = MenuItemSpriteFrame::create("ad_word.png", "ad_word.png", [this](ButtonItem*) { hideThis(); });
    // In a window 480 high, a poster of 760 gets (480 - 100) / 760 = 0.5, which leaves 50 points
    // free above and below.
    const float fit = (VisibleArea::size().height - kMarginsPoints) / poster->getContentSize().height;
    poster->setScale(fit);
    poster->setPosition(VisibleArea::center());
    poster->setTag(kPoster);

    const auto button = MenuItemSpriteFrame::createTinted("btn_ad.png", [this](ButtonItem*) { okButtonClicked(); });
    button->setScale(fit);
    // Both scales must be set first, as the bounding boxes include them. The button sits one and a
    // half of its drawn heights above the poster's foot.
    button->setPosition(poster->getBoundingBox().at(anchor::kBottom) + Vec2{0, 1.5F * button->getBoundingBox().height});
    button->setTag(kButton);
    addChild(ButtonMenu::create({poster, button}), kMenu, kMenu);
    return true;
}
