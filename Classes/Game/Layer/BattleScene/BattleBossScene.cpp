// Set-up and entry, up to the start of the timed fight.

#include "Game/Layer/BattleScene/BattleBossScene.h"

#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/Base/Transition4ProgressRadial.h"
#include "Game/Layer/Story/Flicker.h"
#include "Game/Logic/BossLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/UI_Node/Pool/EffectManager.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/GameViewHelper.h"
#include "Utils/SoundManager.h"
#include "engine/scene/SceneRunner.h"
#include "engine/scene/VisibleArea.h"

#include <algorithm>

namespace {

/// On a smaller circle, as a wide window would give, the fellows hide each other.
constexpr float kLeastPartyRadiusPoints = 100;
// Kept free at the top of the play area, where initBloodBar puts the gauge.
constexpr float kGaugeRoomPoints = 80;
constexpr float kEntrySeconds = 2;
constexpr float kStartTextFontSize = 15;
constexpr float kStartTextInsetPoints = 10;
constexpr int kStartTextZOrder = 100;

} // namespace

BattleBossScene::BattleBossScene() = default;
BattleBossScene::~BattleBossScene() = default;

// The fight is set up by create before the transition starts, but its outcome is settled only in
// onTransitionFinished.
void BattleBossScene::open(const Boss& boss, const GroupFight& fight) {
    SceneRunner::getInstance()->replaceScene(Transition4ProgressRadialCCW::create(kEntrySeconds, create(boss, fight)));
    SoundManager::getInstance()->stopBackgroundMusic();
    SoundManager::getInstance()->playSound("SE_Encount.mp3");
}

bool BattleBossScene::init(const Boss& record, const GroupFight& fight) {
    const float adHeight = GameViewHelper::getAdHeight();
    // Leaves the height of an ad free at both the bottom and the top: with 480 points and an ad of
    // 50, the area starts at 50 and is 380 high. The field below the gauge then keeps 300.
    playRect = {0, adHeight, VisibleArea::size().width, VisibleArea::size().height - 2 * adHeight};
    fieldRect = playRect;
    fieldRect.height -= kGaugeRoomPoints;
    boss = record;
    groupFight = fight;

    // The party and the boss are placed by fieldRect, so the areas have to be worked out first.
    initBackground(record);
    initParty();
    initBoss(record);
    effectPool = EffectManager::create(this);
    multiTouchListener().began = [this](std::span<const Touch> touches) { onEggTapped(touches); };
    // Taps do nothing during the timed fight; bossAfterPlayGameOverSound enables them for the egg.
    multiTouchListener().enabled = false;
    return true;
}

void BattleBossScene::initBackground(const Boss& record) {
    ImageNode* background = addChild(ImageNode::create(record.background), kBackground, kBackground);
    background->setPosition(VisibleArea::center());
    theme::stretchToWindowWidth(*background);
}

void BattleBossScene::initParty() {
    const float drop = fieldRect.height / 3;
    const float radius = std::max(drop, kLeastPartyRadiusPoints);
    // Raising the centre by radius - drop keeps the circle's lowest point a third of the field
    // below the middle. With a height of 240, drop is 80 and the radius 100, so the centre moves
    // up by 20 and the lowest point stays 80 below.
    arc = PartyArc(fieldRect.center() + Vec2{0, radius - drop}, radius, fieldRect.maxX());
    player = addChild(createOrBlank<PlayerSprite>(), kPlayer, kPlayer);
    player->setPosition(arc.playerPosition());
    PartyArc::forEachFellow([this](const UserSoldier& soldier, int position) { createSoldier(soldier, position); });
}

void BattleBossScene::createSoldier(const UserSoldier& soldier, int position) {
    // A higher position gets a lower z-order and is drawn further back. A fellow that cannot be
    // created takes no place on the arc.
    if (FellowSprite* fellow = addChild(FellowSprite::create(soldier), kFirstFellow - position)) {
        arc.placeNext(*fellow);
        // Keyed by soldier id; the scene graph holds the node, and dropFellows takes entries out
        // during a lost fight.
        fellows[soldier.id] = fellow;
    }
}

void BattleBossScene::initBoss(const Boss& record) {
    bossSprite = addChild(createOrBlank<BossSprite>(record.resource), kBoss, kBoss);
    bossSprite->setDelegate(this);
    bossSprite->setPosition(fieldRect.center() + Vec2{0, fieldRect.height / 4});
    // Stays hidden behind the start text until bossAppear.
    bossSprite->setVisible(false);
}

void BattleBossScene::onEnter() {
    onSceneEnter(ScreenCode::Popup);
    GameLogicManager::getInstance()->beginBattleWithBoss();
    SceneManager::getInstance()->setSceneIndex(SceneManager::SceneIndex::BattleBoss);
}

void BattleBossScene::onTransitionFinished() {
    SoundManager::getInstance()->stopBackgroundMusic();
    // Has to come before startBattle, which reads win, gaugeDrop and battleTime.
    fixOutcome();
    SoundManager::getInstance()->playBackgroundMusic("BGM_Boss.mp3", true);
    showStartText();
}

void BattleBossScene::fixOutcome() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    if (isOnline()) {
        // The EXP has grown since the attack was sent, so it cannot be asked again.
        win = groupFight.attack.boss_defeated;
        // The damage as a percentage of the boss's full HP, like the gauge: 250 of 1000 gives 25.
        gaugeDrop = static_cast<float>(groupFight.attack.decrease_hp * 100 / boss.hp);
    } else {
        // The pictures are the world's, but the rules judge by the count of finished worlds, which a win raises.
        const ModelManager& model = *ModelManager::getInstance();
        const int judgedId = logic::getNextSingleModeBossID(*game.getUserGameData());
        // Falls back to the boss on screen when there is no record for the judged id.
        gaugeDrop = game.getBossHPDecreasePercent(model.haveSingleModeBoss(judgedId) ? model.getSingleModeBoss(judgedId)
                                                                                     : boss);
        // Comes last, since a win changes the count from which judgedId was taken.
        win = game.playWithSingleModeBoss();
    }
    battleTime = static_cast<float>(logic::getBossBattleTime(gaugeDrop));
}

void BattleBossScene::showStartText() {
    const Size size{fieldRect.width * 0.65F, fieldRect.height * 0.2F};
    SliceImage* box = addChild(theme::makePanel(theme::kHudPanel, size), kTextBox, kTextBox);
    box->setPosition(fieldRect.center() + Vec2{0, fieldRect.height / 6});
    // The label can be null; the box then still runs its course and brings on the boss.
    if (CommandText* text = box->addChild(
            CommandText::create("ボスが現れた！", theme::kRegularFont, kStartTextFontSize), kStartTextZOrder)) {
        text->place(anchor::kLeft, {kStartTextInsetPoints, size.height / 2});
        text->startRunAfterDelay(1, 1);
    }
    // The box's action drives the entry: after 3.5 seconds it calls bossAppear, then removes the
    // box.
    box->runAction(
        act::sequence(act::delay(3), act::fadeOut(0.5F), act::call([this] { bossAppear(); }), act::removeSelf()));
    // The party stands still until startBattle animates it again.
    stopParty();
}

void BattleBossScene::stopParty() {
    player->stopAllActions();
    for (const auto& [id, fellow] : fellows)
        fellow->stopAllActions();
}

// Two actions run side by side on the boss: the flicker, and a sequence that keeps it a black
// silhouette for 3 seconds and brings up its colours in 3 more. The fight starts at the end of the
// second, after 6 seconds.
void BattleBossScene::bossAppear() {
    bossSprite->setVisible(true);
    bossSprite->setColor(color::kBlack);
    bossSprite->runAction(flickerIntoView());
    bossSprite->runAction(
        act::sequence(act::delay(3), act::tintTo(3, color::kWhite), act::call([this] { startBattle(); })));
}
