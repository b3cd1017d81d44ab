// The timed fight.

#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Object/Animation/AnimateCreator.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/UI_Node/Pool/EffectManager.h"
#include "Utils/RandomHelper.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/FrameScheduler.h"
#include "engine/render/AnimationStore.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ProgressNode.h"

#include <algorithm>

namespace {

// Named because startBattle schedules the timer and endBattle has to cancel the same one.
constexpr const char* kHitTimer = "hits";
constexpr float kHitIntervalSeconds = 0.1F;
constexpr float kFirstFallSeconds = 0.2F;
constexpr float kGaugeMarginPoints = 20;

// Builds the animation on the first call and keeps it in the shared store under its name, so later
// fights find it there. Five frames of 0.2 seconds last 1 second.
AnimationRef thunderAnimation() {
    constexpr const char* kName = "effect_thunder";
    AnimationStore& store = *AnimationStore::getInstance();
    if (!store.find(kName))
        store.add(kName, AnimateCreator::createAnimation("main_ef_thunder_%d.png", 1, 5, 0.2F));
    return store.find(kName);
}

} // namespace

// Plays out a result that fixOutcome has already settled: win, gaugeDrop and battleTime must be
// set before. The gauge is the clock, as the end of its action calls endBattle.
void BattleBossScene::startBattle() {
    initBloodBar();
    const float current = gaugeBar->getPercentage();
    // A win empties the gauge. Otherwise it loses gaugeDrop but stops at 0: from 100 with a drop
    // of 30 it ends at 70, and from 20 at 0.
    const float target = win ? 0 : std::max(current - gaugeDrop, 0.0F);
    gaugeBar->runAction(act::sequence(act::progress(battleTime, current, target), act::call([this] { endBattle(); })));

    if (ParticleEmitter* smoke = addSmoke("particle/particle_boss_skill_5.plist")) {
        smoke->setTag(kSmoke);
        smoke->setOpacity(0);
        smoke->setScale(0);
        // The smoke grows and thickens over the whole fight, reaching full strength as it ends.
        smoke->runAction(act::spawn(act::scaleTo(battleTime, 2, 1), act::fadeIn(battleTime)));
    }
    schedule(kHitTimer, kHitIntervalSeconds, [this](float seconds) { updateRandomEffect(seconds); });

    bossSprite->animate();
    player->animate();
    player->attack();
    for (const auto& [id, fellow] : fellows) {
        fellow->animate();
        fellow->attack();
    }

    if (!win) {
        // One more share than there are fellows, so that the last falls before the end: 20 seconds
        // and 4 fellows give 4 seconds, with falls at about 0.2, 4.2, 8.2 and 12.2.
        fallInterval = battleTime / static_cast<float>(fellows.size() + 1);
        untilNextFall = kFirstFallSeconds;
        schedule("falls", FrameScheduler::kEveryFrame, [this](float seconds) { dropFellows(seconds); });
    }
}

void BattleBossScene::initBloodBar() {
    ImageNode* frame = addChild(ImageNode::create("main_gauge_1.png"), kGaugeFrame, kGaugeFrame);
    frame->setPosition({fieldRect.midX(), playRect.maxY() - frame->getContentSize().height / 2 - kGaugeMarginPoints});
    const FrameRef bar = FrameCache::getInstance()->require("main_gauge_2.png");
    gaugeBar = addChild(ProgressNode::create(bar, ProgressNode::Type::Bar), kGaugeBar, kGaugeBar);
    gaugeBar->setPosition(frame->getPosition());
    // A group's boss may already be hurt: 300 of 1200 HP start the gauge at 25 percent. In single
    // mode it starts full.
    gaugeBar->setPercentage(isOnline() ? static_cast<float>(groupFight.hpBefore * 100 / boss.hp) : 100);

    // The window's width is among the candidates, so the scale never exceeds 1. In a window of 320
    // points, a frame of 400 is shrunk to 0.8, while a narrower one keeps its size. Frame and bar
    // share the scale to stay aligned.
    const float width = std::max({frame->getContentSize().width, gaugeBar->getContentSize().width, fieldRect.maxX()});
    frame->setScale(fieldRect.maxX() / width);
    gaugeBar->setScale(fieldRect.maxX() / width);
}

// Gives only a z-order and no tag; startBattle tags its own smoke so that endBattle can find it.
// Returns null when there is no emitter.
ParticleEmitter* BattleBossScene::addSmoke(const std::string& plist) {
    ParticleEmitter* smoke = addChild(ParticleEmitter::create(plist), kSmoke);
    if (smoke)
        smoke->setPosition(bossSprite->getBoundingBox().at(anchor::kBottom));
    return smoke;
}

void BattleBossScene::updateRandomEffect(float) {
    const Rect box = bossSprite->getBoundingBox();
    // A quarter of the shorter side keeps hits near the middle: a box of 200 by 120 points allows
    // 30 points each way.
    const float reach = std::min(box.width, box.height) / 4;
    const Vec2 offset{RandomHelper::getRandomFloat(-reach, reach), RandomHelper::getRandomFloat(-reach, reach)};
    effectPool->start(box.center() + offset);
    SoundManager::getInstance()->playSound("SE_Attack.mp3");
}

void BattleBossScene::dropFellows(float seconds) {
    untilNextFall -= seconds;
    if (untilNextFall > 0 || fellows.empty())
        return;
    // Added and not assigned, so that a late frame does not delay the later falls: an overrun of
    // 0.05 seconds shortens the next wait by as much.
    untilNextFall += fallInterval;
    // The last fellow leaves the map before dying, so stopParty no longer reaches it and cannot
    // cut its death short.
    fellows.extract(std::prev(fellows.end())).mapped()->die();
}

// Stops everything that startBattle set going before the death or the thunder begins. The boss's
// actions have to be stopped before die, or its death would be stopped too.
void BattleBossScene::endBattle() {
    stopParty();
    bossSprite->stopAllActions();
    unschedule(kHitTimer);
    SoundManager::getInstance()->stopBackgroundMusic();
    if (auto* smoke = getChildByTag<ParticleEmitter>(kSmoke))
        smoke->runAction(act::sequence(act::fadeOut(0.2F), act::removeSelf()));
    GameLogicManager::getInstance()->endBattleWithBoss(boss.mode);

    if (win) {
        SoundManager::getInstance()->playSound("SE_Boss.mp3");
        bossSprite->die();
    } else {
        strikePlayer();
    }
}

void BattleBossScene::strikePlayer() {
    ImageNode* thunder = addChild(ImageNode::create("main_ef_thunder_1.png"), kThunder, kThunder);
    thunder->place(anchor::kBottom, player->getPosition());
    // The game over text comes after 1 second of lightning and a fade of 0.5. The removal is last,
    // because the sequence runs on the node it removes.
    thunder->runAction(act::sequence(act::animate(thunderAnimation()), act::fadeOut(0.5F),
                                     act::call([this] { showTextGameOver(); }), act::removeSelf()));
    SoundManager::getInstance()->playSound("SE_Thunder_L.mp3");
}
