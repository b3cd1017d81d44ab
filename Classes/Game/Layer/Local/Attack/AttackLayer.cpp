// Set-up, page switching, the party, the enemies and the item icons.

#include "Game/Layer/Local/Attack/AttackLayer.h"

#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/FireBeatSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/Object/Placement/PositionManager.h"
#include "Game/UI_Node/ItemIcon.h"
#include "Game/UI_Node/Pool/FloatLabelManager.h"
#include "Game/UI_Node/StatsNode.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

// Builds the battle page and keeps its sprites in step with the game state. The layer lays itself
// out in the hub's rectangle with every enemy hidden; enable then fills the grid and disable
// empties it, so the two work as a pair. The party and the item icons are rebuilt from the model
// when an event reports a change. Enemies are reused and move between a free list and a shown
// list. The sprites are children of the layer, and the lists hold plain pointers to them, so a
// sprite must leave its list when it leaves the layer.
constexpr int kGridObjects = 12;
constexpr float kHudMarginPoints = 2;
constexpr float kPlayerClearancePoints = 24;
constexpr float kItemRowDropPoints = 20;
constexpr float kItemGapPoints = 10;
/// A page entered this soon after a death still shows the death's advertisement.
constexpr double kFreshDeathMs = 60000;

// The cast holds because rebuildItemIcons puts nothing but ItemIcon children into the menu. With
// three icons, 0 to 2 find one, while -1 and 3 give null.
ItemIcon* iconAt(const ButtonMenu& menu, int index) {
    const auto icons = menu.getItems();
    return index >= 0 && index < std::ssize(icons) ? static_cast<ItemIcon*>(icons[index]) : nullptr;
}

} // namespace

AttackLayer::AttackLayer() = default;
AttackLayer::~AttackLayer() = default;

// The order matters in two places: initItemIcon hangs its row under the statsNode that
// initBackground makes, and every later step reads area, which is set first.
bool AttackLayer::init() {
    area = LocalRootScene::getInstance()->getDrawableRect();
    floatLabels = FloatLabelManager::create(this);
    // For an area 470 wide and 800 high with its corner at zero, the core is at (100, 360) and the
    // grid measures 282 by about 229.
    const Vec2 gridCore{area.x + area.width / 4.7F, area.midY() - area.height / 20};
    enemyGrid = PositionManager::create(gridCore, area.width / 5 * 3, area.height / 3.5F, kGridObjects);
    initBackground();
    initParty();
    initEnemy();
    initButtons();
    initItemIcon();
    initTaps();
    return true;
}

void AttackLayer::initBackground() {
    const GameWorld& world = ModelManager::getInstance()->getWorld(game().getCurrentWorld());
    addChild(theme::makeBackdrop(world.background), kBackground, kBackground);
    statsNode = addChild(StatsNode::create({StatsNode::Type::EXP, StatsNode::Type::EXPSpeed}), kHud, kHud);
    statsNode->place(anchor::kTop, {area.midX(), area.maxY() - kHudMarginPoints});
}

void AttackLayer::initParty() {
    const float radius = VisibleArea::size().width / 2.5F * theme::lowWindowScale();
    // In a wide window a circle around the middle would put the party behind the tabs.
    const float centerY = std::max(area.midY(), area.y + kPlayerClearancePoints + radius);
    arc = PartyArc({area.midX(), centerY}, radius, area.width);
    playerSprite = addChild(createOrBlank<PlayerSprite>(), kPlayer, kPlayer);
    playerSprite->attack();
    playerSprite->setPosition(arc.playerPosition());
    rebuildParty();
    DebugLog("Create %lu fellows", fellowSprites.size());
}

// The numbers 0 to 7 all go into enemySlots, even when a sprite could not be made. That does no
// harm, because hitEnemies skips a number that has no shown enemy.
void AttackLayer::initEnemy() {
    for (int id = 0; id < kEnemyCount; ++id) {
        if (EnemySprite* enemy = addFreeEnemy()) {
            enemy->setDelegate(this);
            enemy->setID(id);
        }
        enemySlots.push_back(id);
    }
}

void AttackLayer::initItemIcon() {
    itemMenu = addChild(ButtonMenu::create(), kItemMenu, kItemMenu);
    itemMenu->setPosition(statsNode->getBoundingBox().at(anchor::kBottom) - Vec2{0, kItemRowDropPoints});
    rebuildItemIcons();
}

void AttackLayer::onEnter() {
    onSceneEnter(ScreenCode::Main);
    // Both must hold: the party is still down, and less than a minute has passed. At 59,999 ms the
    // advertisement is shown, at 60,000 ms it is not.
    if (!game().isAlive() && TimerHelper::getTimeMilliSeconds() - game().getLastDeadTime() < kFreshDeathMs)
        showAdsSplashDeadSoon();

    // The alive-status event is not among these: dead starts listening for it and alive stops.
    listen(game_event::kPartyChange, std::bind_front(&AttackLayer::onEventChangePartyInfoCallback, this));
    listen(game_event::kUpdateFellowInfo, std::bind_front(&AttackLayer::onEventUpgradeSoldierCallback, this));
    listen(game_event::kEnemyRareBegin, std::bind_front(&AttackLayer::onEventBeginRareTimeCallback, this));
    listen(game_event::kEnemyRareEnd, std::bind_front(&AttackLayer::onEventEndRareTimeCallback, this));
    listen(game_event::kUpdateItemInfo, std::bind_front(&AttackLayer::onEventChangeItemInfoCallback, this));
    listen(game_event::kUpdateFellowNumber, std::bind_front(&AttackLayer::onEventNumberOfFellowChange, this));
}

// The steps build on each other. The grid is filled before setEnemyType, which reaches only shown
// enemies, and the party is rebuilt before alive or dead, which pose the sprites that are in the
// map at that moment.
void AttackLayer::enable() {
    BaseRootChildLayer::enable();
    onSceneEnter(ScreenCode::Main);
    enableTouch();

    // Without this, a second enable with no disable between would put 16 enemies on the grid
    // instead of 8.
    putAllEnemiesAway();
    for (int count = 0; count < kEnemyCount; ++count)
        createNewEnemy();
    // A rare period may have begun or ended while another page showed.
    setEnemyType(game().getUserGameData()->having_rare ? EnemySprite::Type::Rare : EnemySprite::Type::Normal);
    rebuildParty();
    checkDisPlayOfFomation();

    game().isAlive() ? alive() : dead();
    // Looked up only now, because dead may have just added the pop-up. When the party lives there
    // is none, since alive removes it.
    if (auto* deadPopUp = getChildByTag<DeadLayer>(kDeadPopUp))
        deadPopUp->setTwitterListener(true);
    SceneManager::getInstance()->setSceneIndex(SceneManager::SceneIndex::Attack);
    checkReviewBtnVisible();
}

void AttackLayer::disable() {
    BaseRootChildLayer::disable();
    SoundManager::getInstance()->stopBackgroundMusic();
    disableTouch();
    playerSprite->stopAllActions();
    // A hop that was cut short must not leave him in the air.
    playerSprite->setPosition(arc.playerPosition());
    for (const auto& [id, fellow] : fellowSprites)
        fellow->stopAllActions();
    putAllEnemiesAway();
    // Nothing is lost by this: if the party is still fallen, the next enable puts the pop-up back
    // through dead.
    hideDeadLayer();
}

// The old sprites leave the layer before the map is cleared, because the map is the only way to
// reach them one by one: they all share the tag kFellow.
void AttackLayer::rebuildParty() {
    for (const auto& [id, fellow] : fellowSprites)
        fellow->removeFromParent();
    fellowSprites.clear();
    arc.restart();
    PartyArc::forEachFellow([this](const UserSoldier& soldier, int position) { createNewSoldier(soldier, position); });
}

// A soldier who already has a sprite is skipped and takes no second place on the arc. A sprite
// that could not be made takes none either, so the row closes up without a gap.
void AttackLayer::createNewSoldier(const UserSoldier& soldier, int position) {
    if (fellowSprites.contains(soldier.id))
        return;
    // The z-order falls as the position rises: position 0 is drawn at 9 and position 3 at 6, so
    // later fellows stand behind earlier ones.
    if (FellowSprite* fellow = addChild(FellowSprite::create(soldier), kFellow - position, kFellow)) {
        arc.placeNext(*fellow);
        fellowSprites[soldier.id] = fellow;
    }
}

// Only the level is updated, so the sprite keeps its place and its running actions. The id of a
// soldier who is not on the page is ignored.
void AttackLayer::onEventUpgradeSoldierCallback(const NamedEvent& event) {
    const int id = EventValueCustom::valueOf(event).toInt();
    if (const auto found = fellowSprites.find(id); found != fellowSprites.end())
        found->second->setLevel(game().getSoldier(id).level);
}

// The new enemy is hidden and waits at the end of the free list. On null the list is unchanged.
EnemySprite* AttackLayer::addFreeEnemy() {
    EnemySprite* enemy = addChild(EnemySprite::create(EnemySprite::Type::Normal), kEnemy);
    if (enemy) {
        enemy->setVisible(false);
        freeEnemies.push_back(enemy);
    }
    return enemy;
}

// Takes the enemy that has been free the longest and makes another only when none is left. If that
// fails too, the grid stays as it was.
void AttackLayer::createNewEnemy() {
    if (freeEnemies.empty() && !addFreeEnemy())
        return;
    EnemySprite* enemy = shownEnemies.emplace_back(freeEnemies.front());
    freeEnemies.erase(freeEnemies.begin());
    enemyGrid->addObject(enemy);
    enemy->animate();
    enemy->startEffect();
}

// Undoes createNewEnemy, but keeps the sprite as a child for its next turn. Erasing moves the
// later shown enemies down by one index, which matters to a caller that walks the list by index.
void AttackLayer::putAway(EnemySprite& enemy) {
    // Stopping shows the enemy, so it comes first.
    enemy.stop();
    enemy.setVisible(false);
    enemyGrid->removeObject(&enemy);
    std::erase(shownEnemies, &enemy);
    freeEnemies.push_back(&enemy);
}

void AttackLayer::putAllEnemiesAway() {
    // The list is tested afresh each time because putAway erases from it, which would invalidate
    // the iterators of a range loop.
    while (!shownEnemies.empty())
        putAway(*shownEnemies.front());
}

// Hidden enemies keep the type they had, so this has to run after the grid is filled, as enable
// does.
void AttackLayer::setEnemyType(EnemySprite::Type type) {
    for (EnemySprite* enemy : shownEnemies) {
        enemy->setType(type);
        enemy->animate();
        enemy->startEffect();
    }
}

void AttackLayer::startEnemyEffect() {
    for (EnemySprite* enemy : shownEnemies)
        enemy->startEffect();
}

void AttackLayer::stopEnemyEffect() {
    for (EnemySprite* enemy : shownEnemies)
        enemy->stopEffect();
}

// Only items the game has get an icon, so an index in the menu is not an item id. If the model
// lists 2, 5 and 7 in that order and the game has 2 and 7, item 7 is at index 1.
void AttackLayer::rebuildItemIcons() {
    itemMenu->removeAllChildren();
    for (const auto& [id, item] : ModelManager::getInstance()->getItemEffects()) {
        if (ItemIcon* icon = game().haveItem(id) ? itemMenu->addChild(ItemIcon::createWithID(id)) : nullptr)
            icon->appear();
    }
    reLayoutItemIcon();
}

void AttackLayer::reLayoutItemIcon() {
    itemMenu->alignInRow(kItemGapPoints);
}

void AttackLayer::showItemIconWithIndex(int index) {
    if (ItemIcon* icon = iconAt(*itemMenu, index))
        icon->appear();
}

void AttackLayer::hideItemIconWithIndex(int index) {
    if (ItemIcon* icon = iconAt(*itemMenu, index))
        icon->disappear();
}
