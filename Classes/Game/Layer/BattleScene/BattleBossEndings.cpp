// What follows a lost or a won fight, and the three ways out of the scene.

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Logic/BossLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorQuad.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/VisibleArea.h"

namespace {

using NarrationType = NarrationLayer::NarrationType;

constexpr const char* kCongratulationLogo = "main_logo_Congratulations.png";
constexpr float kLogoGapPoints = 20;
constexpr float kCoverSeconds = 2;

// Kingdom narrations take precedence: the ending is considered only after all of them were seen.
NarrationType dueNarration() {
    if (!NarrationLayer::wereAllKingdomsSeen())
        return NarrationLayer::dueKingdom();
    return NarrationLayer::isEndingDue() ? NarrationType::Ending : NarrationType::None;
}

} // namespace

// The way out after a lost fight, entered from strikePlayer when the thunder has faded. The logo
// fades in for 1 second and stays for 3 before the scene changes; the player's death starts at the
// same time as the logo.
void BattleBossScene::showTextGameOver() {
    SoundManager::getInstance()->playSound("Jingle_Lose.mp3");
    ImageNode* logo = addChild(ImageNode::create("main_logo_gameover_.png"), kGameOver, kGameOver);
    logo->setPosition(VisibleArea::center());
    logo->setOpacity(0);
    logo->runAction(
        act::sequence(act::fadeIn(1), act::after(3, [this] { isOnline() ? backToOnlineMap() : backToHome(); })));
    player->die();
}

void BattleBossScene::bossAfterDie() {
    // The emitter can be null, in which case the win goes on without the burst.
    if (auto* burst = addChild(ParticleEmitter::create("particle/particle_boss_skill_1.plist"), kDeathParticles,
                               kDeathParticles)) {
        burst->setScale(1, 0.5F);
        burst->setPosition(bossSprite->getPosition());
    }
    // The step after the congratulation is handed down as a function, since both
    // showTextCongratulation and showCutIn have to call it at the end of their own animation.
    const auto next = [this] { isOnline() ? backToOnlineMap() : showAnnouncement(); };
    // The jingle starts after 0.1 seconds and the congratulation 2.5 seconds later, at 2.6
    // seconds.
    runAction(act::sequence(act::after(0.1F, [] { SoundManager::getInstance()->playSound("Jingle_Win.mp3"); }),
                            act::after(2.5F, [this, next] { showTextCongratulation(next); })));
}

void BattleBossScene::showTextCongratulation(const std::function<void()>& next) {
    SoundManager::getInstance()->playSound("Jingle_Clear.mp3");
    // Single mode wins get the large cut-in each time, online wins only once the final boss has
    // been beaten. Other online wins show just the logo.
    if (!isOnline() || GameLogicManager::getInstance()->didKillFinalMultiModeBoss()) {
        showCutIn(next);
        return;
    }
    ImageNode* logo = addChild(ImageNode::create(kCongratulationLogo), kCongratulation, kCongratulation);
    logo->setPosition(VisibleArea::center());
    logo->setScale(0.01F);
    // The logo overshoots to 1.7 and settles at 0.9. The next step comes after 4.4 seconds in
    // total.
    logo->runAction(act::sequence(act::scaleTo(0.225F, 1.7F), act::scaleTo(0.125F, 0.9F), act::delay(1.6F),
                                  act::fadeOut(0.95F), act::after(1.5F, next)));
}

void BattleBossScene::showCutIn(const std::function<void()>& next) {
    ImageNode* cutIn = addChild(ImageNode::create("main_cutin.png"), kCutIn, kCutIn);
    // Starts just outside the window, with its right edge on the window's left edge, and slides in
    // until that edge meets the window's right one.
    cutIn->place(anchor::kRight, VisibleArea::at(anchor::kLeft));
    // Called from the cut-in's own action, so the captured pointer is still valid then. The logo
    // stands 20 points above the top of the cut-in.
    const auto showLogo = [this, cutIn] {
        ImageNode* logo = addChild(ImageNode::create(kCongratulationLogo), kCongratulation, kCongratulation);
        logo->place(anchor::kBottom, {VisibleArea::center().x, cutIn->getBoundingBox().maxY() + kLogoGapPoints});
        logo->setOpacity(0);
        logo->runAction(act::sequence(act::fadeIn(0.2F), act::delay(2), act::fadeOut(1), act::removeSelf()));
    };
    // The logo comes at 0.75 seconds and is gone at 3.95, before the next step at 5.25 seconds.
    cutIn->runAction(act::sequence(act::easeBackOut(act::moveTo(0.25F, VisibleArea::at(anchor::kRight))),
                                   act::after(0.5F, showLogo), act::delay(2), act::fadeOut(1), act::after(1.5F, next)));
}

void BattleBossScene::showAnnouncement() {
    // The cut-in is only faded out by its action and is still a child here.
    removeChildByTag(kCutIn);
    removeChildByTag(kCongratulation);
    if (GameLogicManager::getInstance()->didKillFinalSingleModeBoss())
        SoundManager::getInstance()->playBackgroundMusic("BGM_Ending.mp3");

    const NarrationType type = dueNarration();
    const auto narration = type == NarrationType::None ? nullptr : NarrationLayer::create(type, VisibleArea::center());
    // Covers both cases without a narration: none is due, or it could not be created.
    if (!narration) {
        backToSelectLocalWorld();
        return;
    }
    addChild(narration, kNarration, kNarration);
    // All waits and functions are set before showNarrate starts the narration.
    narration->setFinishWaitTime2(1);
    narration->setFinishFunc2([this] {
        // The quad starts fully transparent and fades to black over everything added below it.
        addChild(ColorQuad::create({0, 0, 0, 0}), kCover, kCover)->runAction(act::fadeIn(kCoverSeconds));
    });
    // The same constant as the fade, which gives the cover time to turn black before the scene
    // changes.
    narration->setFinishWaitTime3(kCoverSeconds);
    narration->setFinishFunc3([this] { backToSelectLocalWorld(); });
    narration->showNarrate();
}

// Where a lost single mode fight leads; a won one goes to the world selection instead.
void BattleBossScene::backToHome() {
    fadeToScene(0.3F, LocalRootScene::create());
}

void BattleBossScene::backToSelectLocalWorld() {
    fadeToScene(0.5F, SelectWorldScene::create());
}

void BattleBossScene::backToOnlineMap() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    // The report starts with the outcome and passes through the reward call before the online
    // scene is created from it.
    VariantMap report{{"win", win}};
    logic::getRewardFromMultiBoss(boss.id, game.getOnlineBoss().history, game.getOnlinePlayerInfo(), report);
    fadeToScene(0.5F, OnlineRootScene::create(report));
}
