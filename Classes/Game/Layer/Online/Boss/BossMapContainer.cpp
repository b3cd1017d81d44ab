/*
 * Stacks the backgrounds into one tall map and puts a portal, a lock and the player marker on it,
 * at places computed from the boss number. markProgress is the common path for state: it reads the
 * stored boss and sets portals, locks and marker to match, in init and again on each updateMap.
 * unlockBoss and disableTouch change portals directly, without consulting the stored boss. Portals
 * are looked up by tag and not by position in the menu, since a portal without a picture is left
 * out.
 */
#include "Game/Layer/Online/Boss/BossMapContainer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "engine/base/Text.h"
#include "engine/render/FrameCache.h"
#include "engine/widgets/ButtonMenu.h"

#include <cmath>

namespace {

constexpr int kBackgroundCount = 3;
/// The group bosses' pictures are numbered after those of the other enemies.
constexpr int kBossPictureBase = 10;

// Points. The backgrounds are painted for these.
constexpr float kFirstPortalY = 91;
// Boss 1 is at 91, boss 2 at 289 and boss 3 at 487.
constexpr float kPortalPitch = 198;
constexpr float kBossFootY = 5;
// The foot of a lock is 160 below its own portal's center and so 38 above the center of the portal
// before: it bars the way between the two.
constexpr Vec2 kLockFromPortal{1, -160};
constexpr Vec2 kMarkerFromPortal{0, -50};
// Where the player waits until markProgress finds a portal for the stored boss.
constexpr Vec2 kOffTheMap{-100, -100};

/// Null when the frame is missing, which leaves the picture out.
Ref<ImageNode> standingPicture(const std::string& frameName, Vec2 foot) {
    const FrameRef frame = FrameCache::getInstance()->require(frameName);
    if (!frame)
        return nullptr;
    auto picture = ImageNode::create(frame);
    picture->place(anchor::kBottom, foot);
    return picture;
}

} // namespace

bool BossMapContainer::init(float width, const ButtonItem::Callback& onPortal) {
    // Has to come first: it sets the content size, from which portalCenter takes the middle of the
    // map.
    addBackgrounds(width);
    portals = addChild(ButtonMenu::create(), kPortalMenuTag, kPortalMenuTag);
    for (int boss = 1; boss <= ModelManager::getInstance()->getMultiBossCount(); ++boss) {
        addPortal(boss, onPortal);
        addLock(boss);
    }
    // Without a sprite the marker stays null, which markProgress and unlockBoss check for.
    if (PlayerSprite* player = addChild(PlayerSprite::create(), kMarkerTag, kMarkerTag)) {
        player->animate();
        player->setPosition(kOffTheMap);
        marker = player;
    }
    markProgress();
    return true;
}

// Each picture stands on the top edge of the one before. The edge is read after the stretch,
// because stretching may change the height. Three pictures that end up 300 high start at 0, 300
// and 600 and make a map of 900.
void BossMapContainer::addBackgrounds(float width) {
    float height = 0;
    for (int i = 0; i < kBackgroundCount; ++i) {
        ImageNode* background = addChild(ImageNode::create(formatText("main_back_fightselect_%d.png", i + 1)), i, i);
        background->place(anchor::kBottomLeft, {0, height});
        theme::stretchToWindowWidth(*background);
        height = background->getBoundingBox().maxY();
    }
    setContentSize({width, height});
}

Vec2 BossMapContainer::portalCenter(int boss) const {
    // The x is cut to a whole point: a width of 375 gives 187, not 187.5.
    return {std::trunc(getContentSize().width / 2), kFirstPortalY + kPortalPitch * static_cast<float>(boss - 1)};
}

void BossMapContainer::addPortal(int boss, const ButtonItem::Callback& onPortal) {
    const auto portal = MenuItemSpriteFrame::createTinted(formatText("main_fightselect_portal_%d.png", boss), onPortal);
    // A missing picture drops the whole portal, and the boss then has just its lock on the map.
    if (!portal->getFrame())
        return;
    portal->setPosition(portalCenter(boss));
    portal->setCascadeColor(true);
    portal->addChild(standingPicture(formatText("main_enemy_%d_1.png", kBossPictureBase + boss),
                                     {portal->getContentSize().width / 2, kBossFootY}),
                     0, kBossPictureTag);
    portals->addChild(portal, 0, boss);
}

void BossMapContainer::addLock(int boss) {
    // The number serves as both z-order and tag. Locks start at 4, above the backgrounds at 0 to 2
    // and below the portal menu at 1000.
    addChild(standingPicture("main_back_fightselect_lock.png", portalCenter(boss) + kLockFromPortal),
             kLockTagBase + boss, kLockTagBase + boss);
}

bool BossMapContainer::markProgress() {
    const int current = GameLogicManager::getInstance()->getOnlineBoss().id;
    for (ButtonItem* portal : portals->getItems())
        markPortal(*portal, current);
    for (int boss = 1; boss <= ModelManager::getInstance()->getMultiBossCount(); ++boss) {
        // With boss 2 stored, the locks of bosses 1 and 2 are hidden and those from 3 on are
        // shown.
        if (GraphNode* lock = getChildByTag(kLockTagBase + boss))
            lock->setVisible(boss > current);
    }
    // The marker then stays where it was. A true result also tells updateMap that there is a
    // marker to scroll to.
    if (!marker || !portals->getChildByTag(current))
        return false;
    marker->setPosition(portalCenter(current) + kMarkerFromPortal);
    return true;
}

// With boss 2 current, the picture of boss 1 is hidden, boss 2 shows its own colors, and boss 3 is
// blackened to a silhouette. Whether the portal is available is a separate question, put to the
// game logic.
void BossMapContainer::markPortal(ButtonItem& portal, int currentBoss) {
    const int boss = portal.getTag();
    theme::setAvailable(portal, GameLogicManager::getInstance()->canBattleWithBossInMultiMode(boss));
    if (GraphNode* picture = portal.getChildByTag(kBossPictureTag)) {
        picture->setVisible(boss >= currentBoss);
        picture->setColor(boss == currentBoss ? color::kWhite : color::kBlack);
    }
}

void BossMapContainer::updateMap(bool animated) {
    if (markProgress())
        scrollToMarker(animated);
}

void BossMapContainer::scrollToMarker(bool animated) {
    // Aims the marker at half the height of the drawable area. For boss 2 the marker is at 289 -
    // 50 = 239, so an area 400 high gives an offset of 200 - 239 = -39.
    if (OnlineRootScene* hub = OnlineRootScene::getInstance())
        hub->scrollMap({0, hub->getDrawableRect().height / 2 - marker->getPosition().y}, {}, animated);
}

// Locks and boss pictures keep their look here; the next markProgress sets them from the stored
// boss. The player goes to the portal's center, not below it as in markProgress.
void BossMapContainer::unlockBoss(int boss) {
    if (auto* portal = portals->getChildByTag<ButtonItem>(boss); portal && marker) {
        portal->setEnabled(true);
        marker->setPosition(portal->getPosition());
        scrollToMarker(true);
    }
    // For boss 1 this looks for tag 0, which no portal has, so nothing is disabled.
    if (auto* previous = portals->getChildByTag<ButtonItem>(boss - 1))
        previous->setEnabled(false);
}

void BossMapContainer::disableTouch() {
    for (ButtonItem* portal : portals->getItems())
        portal->setEnabled(false);
}
