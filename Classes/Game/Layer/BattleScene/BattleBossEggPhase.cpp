// A second phase for the last boss, with its ending texts and buttons. No flow of the game starts any of it.

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Base/PopUpLayer.h"
#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressNode.h"
#include "engine/widgets/ButtonMenu.h"

#include <array>

namespace {

constexpr int kTapsToFirstCrack = 5000;
constexpr int kTapsToSecondCrack = 10000;
constexpr int kTapsToBreak = 15000;
/// Told at the steps from 1 on.
constexpr std::array kEndingTexts{"世界は平和を\n取り戻し、\n人々はみな\n笑顔であふれていた。", "物語はこれで終わり",
                                  "...なはずであったが。"};

// Both moves are relative and cancel out, so the node is back where it began after 0.1 seconds,
// and jolts can be chained without drift.
Action jolt(float points) {
    return act::sequence(act::moveBy(0.05F, {0, -points}), act::moveBy(0.05F, {0, points}));
}

} // namespace

// What is left of the shell, counted down from 100: 5000 taps leave about 66.7 percent, and 15000
// leave 0. The cast comes before the division, which would otherwise drop the fraction.
float BattleBossScene::eggPercent() const {
    return static_cast<float>(kTapsToBreak - tapCount) / kTapsToBreak * 100;
}

// Every touch of a multi-touch event counts as a tap of its own, with its own effect. The
// thresholds are compared inside the loop, so that an event with several touches cannot jump over
// a crack.
void BattleBossScene::onEggTapped(std::span<const Touch> touches) {
    for (std::size_t touch = 0; touch < touches.size(); ++touch) {
        DebugLog("Number of taps : %d", ++tapCount);
        // The gauge exists only between initBloodBar and bossEggAfterBreak.
        if (gaugeBar)
            gaugeBar->setPercentage(eggPercent());
        if (tapCount == kTapsToFirstCrack) {
            bossSprite->eggStep2();
        } else if (tapCount == kTapsToSecondCrack) {
            bossSprite->eggStep3();
        } else if (tapCount >= kTapsToBreak) {
            bossSprite->breakEgg();
            // No more taps are delivered once the egg is broken.
            multiTouchListener().enabled = false;
        }
        updateRandomEffect(0);
    }
    SoundManager::getInstance()->playSound("SE_Attack.mp3");
}

// Runs on the scene and not on the boss, so the whole screen shakes: one jolt of 10 points and 18
// of 5 points, 1.9 seconds in all, before the egg breaks.
void BattleBossScene::bossAfterTransform() {
    runAction(act::sequence(jolt(10), act::repeat(jolt(5), 18), act::call([this] { bossSprite->breakEgg(); })));
}

// Starts the tapping phase. The gauge moves from where the timed fight left it to the egg's own
// percentage, which is 100 while nothing has been tapped, and the touch listener that init
// switched off is enabled.
void BattleBossScene::bossAfterPlayGameOverSound() {
    if (gaugeBar)
        gaugeBar->runAction(act::progress(0.5F, gaugeBar->getPercentage(), eggPercent()));
    multiTouchListener().enabled = true;
    player->animate();
    player->attack();
    for (const auto& [id, fellow] : fellows) {
        fellow->animate();
        fellow->attack(0);
    }
}

void BattleBossScene::bossEggAfterBreak() {
    bossSprite->stopAllActions();
    bossSprite->setPositionX(fieldRect.midX());
    removeChildByTag(kGaugeBar);
    removeChildByTag(kGaugeFrame);
    // Removing the node by its tag leaves this pointer behind, and onEggTapped and
    // bossAfterPlayGameOverSound test it before use.
    gaugeBar = nullptr;

    const Rect egg = bossSprite->getBoundingBox();
    ImageNode* hatched = addChild(ImageNode::create("main_enemy_5.png"), kEgg, kEgg);
    // The feet go slightly left of and below the egg's centre: for a box of 200 by 100 points, 10
    // to the left and 20 down.
    hatched->place(anchor::kBottom, egg.center() - Vec2{egg.width / 20, egg.height / 5});
    hatched->setColor(color::kBlack);
    hatched->setScale(0.01F);
    // Grows as a black silhouette, waits, blinks, then gains its colours. With the last wait that
    // is 8.5 seconds before the scene is left.
    hatched->runAction(act::sequence(act::scaleTo(0.5F, 1), act::delay(0.5F), act::blink(3, 10),
                                     act::tintTo(2, color::kWhite),
                                     act::after(2.5F, [this] { finalBossDidFinishedAppear(); })));
}

void BattleBossScene::finalBossDidFinishedAppear() {
    isOnline() ? backToOnlineMap() : backToSelectLocalWorld();
}

void BattleBossScene::showNextText() {
    GraphNode* box = getChildByTag(kTextBox);
    AssertLog(box, "Command frame not found");
    CommandText* label = box ? box->getChildByTag<CommandText>(kEndingText) : nullptr;
    AssertLog(!box || label, "Label not found");
    // Leaves before endingTextStep is raised, so a missing box or label uses up no text.
    if (!label)
        return;
    // Step 1 shows the text at index 0 and step 3 the last one. A step outside that range fades
    // the box out and leaves the scene.
    if (const int step = endingTextStep++; step >= 1 && step <= std::ssize(kEndingTexts)) {
        label->resetToNewText(kEndingTexts.at(step - 1));
        label->startRunAfterDelay(0, CommandText::kAllLines);
    } else {
        box->runAction(act::sequence(act::delay(2), act::fadeOut(0.5F),
                                     act::call([this] { finalBossDidFinishedAppear(); }), act::removeSelf()));
    }
}

// Closes the loop with showNextText: each finished text calls for the next one after a pause of
// 1.5 seconds.
void BattleBossScene::commandTextDidProcessDone(unsigned) {
    runAction(act::after(1.5F, [this] { showNextText(); }));
}

void BattleBossScene::scheduleAddSmoke(float) {
    addSmoke("particle/particle_boss_skill_4.plist");
}

void BattleBossScene::enableEndingMenu(bool enabled) {
    if (auto* menu = getChildByTag<ButtonMenu>(kEndingMenu))
        menu->setEnabled(enabled);
}

// The ending menu is disabled while the question is open, so that it cannot be opened twice. Only
// the cancel path enables it again, since OK leaves the scene.
void BattleBossScene::onBtnResetCallback(ButtonItem*) {
    enableEndingMenu(false);
    addChild(PopUpLayer::create(
                 "データをリセットします。", [this](PopUpLayer* dialog) { onPopUpCancelCallback(dialog); },
                 [this](PopUpLayer* dialog) { onPopUpOKCallback(dialog); }),
             kResetQuestion, kResetQuestion);
}

void BattleBossScene::onPopUpCancelCallback(PopUpLayer* dialog) {
    // A dialog with a callback for the button does not close by itself. The empty function lets it
    // remove itself after its closing animation.
    dialog->remove(nullptr);
    enableEndingMenu(true);
}

void BattleBossScene::onPopUpOKCallback(PopUpLayer* dialog) {
    // This is the tag under which onBtnResetCallback added the dialog.
    if (dialog->getTag() == kResetQuestion)
        backToSelectLocalWorld();
}

void BattleBossScene::onBtnContinueCallback(ButtonItem*) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    game.moveToWorld(game.getCurrentWorld());
    fadeToScene(0.5F, LocalRootScene::create());
}
