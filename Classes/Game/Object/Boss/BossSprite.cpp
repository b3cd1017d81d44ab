/*
 * Plays the end of a boss and its return as an egg, and reports finished stages to the delegate.
 * transformEgg starts the fall and the sounds side by side, so the landing and the end of the
 * jingle are reported on separate timelines. The egg steps then change the picture through the egg
 * helpers. The waits for the fall and the sounds are actions on this sprite, so a step that stops
 * all of them, such as die or a crack, also cancels their pending reports.
 */
#include "Game/Object/Boss/BossSprite.h"

#include "Game/Object/Boss/Egg.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/VisibleArea.h"

namespace {

constexpr float kDeathSeconds = 2;
constexpr int kDeathBlinks = 10;
constexpr float kDeathEaseRate = 3;

constexpr float kDropSeconds = 0.3F;
/// The egg lands this share of the window's height below where the boss stood.
constexpr float kLandingDropShare = 1.0F / 8;
constexpr float kEggSoundSeconds = 1.456F;
constexpr float kJingleSeconds = 3.16F;
constexpr float kWholeEggAmplitude = 2;
constexpr int kWholeEggShakes = 10;

void crackAndTremble(ImageNode& sprite, const egg::Crack& crack) {
    // This must come first: it stops all actions, and would end a tremble started before it.
    egg::showCrack(sprite, crack);
    sprite.runAction(act::repeatForever(egg::tremble(crack)));
}

} // namespace

void BossSprite::die() {
    stopAllActions();
    runAction(act::sequence(act::easeIn(act::blink(kDeathSeconds, kDeathBlinks), kDeathEaseRate),
                            act::call([this] { afterDie(); })));
}

void BossSprite::afterDie() {
    setVisible(false);
    report(&BossDelegate::bossAfterDie);
}

void BossSprite::transformEgg() {
    // The idle animation would paint the boss over the egg.
    stopAction(kForeverActionTag);
    setFrame("main_enemy_4_1.png");
    // Read before the sprite is moved, as the landing point counts from where the boss stood. In a
    // window 800 high it is 100 points lower.
    const Vec2 landing = getPosition() - Vec2{0, VisibleArea::size().height * kLandingDropShare};
    // The start lies half the egg's height above the window's top, so the egg's picture must be
    // set before the box is read.
    setPosition(VisibleArea::at(anchor::kTop) + Vec2{0, getBoundingBox().height / 2});
    setVisible(true);
    runAction(act::sequence(act::moveTo(kDropSeconds, landing), act::call([this] { afterTransform(); })));
    SoundManager::getInstance()->playSound("SE_Egg.mp3");
    // Beside the fall, which ends after 0.3 s, the jingle starts at 1.456 s and is reported as
    // over about 4.6 s in.
    runAction(act::after(kEggSoundSeconds, [this] { playGameOverSound(); }));
}

void BossSprite::afterTransform() {
    report(&BossDelegate::bossAfterTransform);
    runAction(act::repeatForever(egg::tremble(kWholeEggAmplitude, kWholeEggShakes)));
}

void BossSprite::playGameOverSound() {
    SoundManager::getInstance()->playSound("Jingle_Gameover.mp3");
    runAction(act::after(kJingleSeconds, [this] { afterPlayGameOverSound(); }));
}

void BossSprite::eggStep2() {
    crackAndTremble(*this, egg::kFirstCrack);
}

void BossSprite::eggStep3() {
    crackAndTremble(*this, egg::kSecondCrack);
}

void BossSprite::breakEgg() {
    egg::breakOpen(*this, [this] { afterBreak(); });
}

void BossSprite::report(void (BossDelegate::*event)()) {
    if (delegate)
        (delegate->*event)();
}
