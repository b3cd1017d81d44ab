/*
 * Runs an enemy through a loop of hits. startEffect waits a random pause and calls damaged, which
 * counts the hit and plays the flash; the flash's callback fades the effect and schedules the next
 * hit. At the limit the chain die, beforeDisappear, disappear takes over, ending in animate for a
 * normal enemy and in the delegate call for a rare one. The waits are spread over this sprite and
 * its effect, so animate stops the actions of both.
 */
#include "Game/Object/Battle/EnemySprite.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/AttackEffectSprite.h"
#include "Utils/RandomHelper.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kHitEffectTag = 1;
constexpr int kNormalHitsToDie = 3;
constexpr int kRareHitsToDie = 30;
constexpr float kMinHitPauseSeconds = 2;
constexpr float kMaxHitPauseSeconds = 5;
constexpr float kHitFadeSeconds = 0.5F;
constexpr float kDeathFadeSeconds = 0.3F;
} // namespace

bool EnemySprite::init(Type kind) {
    const GameWorldID world = GameLogicManager::getInstance()->getCurrentWorld();
    if (!GameObjectSprite::init(ModelManager::getInstance()->getWorld(world).enemy))
        return false;
    type = kind;
    setCascadeOpacity(true);

    // An effect that cannot be loaded stays as an empty sprite, since it also times the hits and the death.
    hitEffect = addChild(createOrBlank<AttackEffectSprite>(), kHitEffectTag, kHitEffectTag);
    hitEffect->setVisible(false);
    hitEffect->setPosition(getContentSize().center());
    return true;
}

void EnemySprite::animate() {
    setVisible(true);
    setOpacity(kOpaque);
    stopAllActions();
    hitEffect->stopAllActions();
    hitEffect->setVisible(false);
    effectCount = 0;
    dying = false;
    animateForever(type == Type::Normal ? "normal" : "rare");
}

void EnemySprite::startEffect() {
    runAction(nextHit());
}

void EnemySprite::stopEffect() {
    hitEffect->setOpacity(0);
    animate();
}

void EnemySprite::damaged() {
    // Without this, a hit during the death flash would start another flash, stop the effect's
    // actions and so cut off the death.
    if (dying)
        return;
    // A count that setEffectCount or setType has put past the limit still kills at the next hit,
    // since the test is not for equality.
    if (++effectCount >= (type == Type::Normal ? kNormalHitsToDie : kRareHitsToDie))
        die();
    else
        flash(&EnemySprite::afterDamaged);
}

void EnemySprite::flash(void (EnemySprite::*next)()) {
    hitEffect->setVisible(true);
    // The fade after the previous hit left the effect at opacity 0.
    hitEffect->setOpacity(kOpaque);
    hitEffect->stopAllActions();
    hitEffect->animate(std::bind_front(next, this));
}

Action EnemySprite::nextHit() {
    return act::after(RandomHelper::getRandomFloat(kMinHitPauseSeconds, kMaxHitPauseSeconds), [this] { damaged(); });
}

void EnemySprite::afterDamaged() {
    // A new pause is drawn for each hit, which therefore comes 2 to 5 s after this fade has ended.
    hitEffect->runAction(act::sequence(act::fadeOut(kHitFadeSeconds), nextHit()));
}

void EnemySprite::die() {
    effectCount = 0;
    dying = true;
    flash(&EnemySprite::beforeDisappear);
}

void EnemySprite::beforeDisappear() {
    hitEffect->runAction(act::sequence(act::fadeOut(kDeathFadeSeconds), act::call([this] { disappear(); })));
}

void EnemySprite::disappear() {
    stopAllActions();
    // A normal enemy revives through animate, which clears dying; a rare one keeps it set, so
    // further hits are ignored.
    const auto next = type == Type::Normal ? &EnemySprite::animate : &EnemySprite::afterDisppear;
    runAction(act::sequence(act::fadeOut(kDeathFadeSeconds), act::call(std::bind_front(next, this))));
}

void EnemySprite::afterDisppear() {
    if (delegate)
        delegate->enemyAfterDisappear(id);
}
