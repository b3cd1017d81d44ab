/*
 * Introduces a new monster, either at once through show or by way of an egg that starts at
 * eggStep1. The egg steps follow one another through actions, and the callback of the break leads
 * into monsterAnimation, which show uses as well. One sprite plays both egg and monster, so each
 * of the two openings sets the picture and visibility it needs.
 */
#include "Game/Object/Boss/MonsterBornSprite.h"

#include "Game/Model/ModelManager.h"
#include "Game/Object/Animation/AnimateCreator.h"
#include "Game/Object/Boss/Egg.h"
#include "Utils/SoundManager.h"

namespace {

constexpr float kSilhouetteSeconds = 0.5F;
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 10;
constexpr float kColoringSeconds = 2;
constexpr float kHoldSeconds = 2.5F;

constexpr float kEggFadeSeconds = 1;
constexpr float kEggStillSeconds = 0.3F;
constexpr int kFirstCrackRounds = 2;
constexpr float kBeforeBreakSeconds = 0.5F;

constexpr int kSparkleTag = 1;
constexpr int kSparkleFrames = 5;
constexpr float kSparkleSecondsPerFrame = 0.1F;
constexpr float kSparkleFadeSeconds = 1;

} // namespace

bool MonsterBornSprite::init(const UserSoldier& monster) {
    setFrameName(ModelManager::getInstance()->getSoldier(monster.id).resource);
    // Stays hidden until show or eggStep1 turns it on.
    setVisible(false);
    return GameObjectSprite::init(frameName);
}

void MonsterBornSprite::show() {
    monsterAnimation();
    SoundManager::getInstance()->playSound("SE_Bomb_Small.mp3");
}

void MonsterBornSprite::monsterAnimation() {
    // The sprite may have been playing the egg.
    showStartFrame();
    setVisible(true);
    // Black hides the details but keeps the outline, through the 0.5 s pause and the 2 s of
    // blinking, until tintTo brings the colours back. The whole sequence lasts 7 s.
    setColor(color::kBlack);
    runAction(act::sequence(act::delay(kSilhouetteSeconds), act::blink(kBlinkSeconds, kBlinks),
                            act::tintTo(kColoringSeconds, color::kWhite), act::delay(kHoldSeconds)));
}

void MonsterBornSprite::endShow() {
    if (delegate)
        delegate->monsterBornDidShow();
}

void MonsterBornSprite::eggStep1() {
    // This stops whatever is running, so the fade below has to start after it.
    egg::showCrack(*this, egg::kFirstCrack);
    setVisible(true);
    setOpacity(0);
    // The fade takes 1 s, the pause 0.3 s and the two rounds 0.8 s each, so eggStep2 comes after
    // 2.9 s.
    runAction(act::sequence(act::fadeIn(kEggFadeSeconds), act::delay(kEggStillSeconds),
                            act::repeat(egg::tremble(egg::kFirstCrack), kFirstCrackRounds),
                            act::call([this] { eggStep2(); })));
}

void MonsterBornSprite::eggStep2() {
    // This is called by the last step of eggStep1's sequence, so stopping all actions here cuts
    // off nothing still needed from it.
    egg::showCrack(*this, egg::kSecondCrack);
    // One round of 0.8 s and a pause of 0.5 s put the break 1.3 s after the second crack.
    runAction(act::sequence(egg::tremble(egg::kSecondCrack), act::after(kBeforeBreakSeconds, [this] { eggStep3(); })));
}

void MonsterBornSprite::eggStep3() {
    // Goes to monsterAnimation rather than show, so a hatching monster appears without the bomb
    // sound.
    egg::breakOpen(*this, [this] { monsterAnimation(); });
}

void MonsterBornSprite::showParticle() {
    // Created without a picture, since the animation supplies the frames.
    ImageNode* sparkle = addChild(ImageNode::create(), kSparkleTag, kSparkleTag);
    sparkle->setPosition(getContentSize().center());
    // With all five frames present it plays for 0.5 s and fades for 1 s.
    sparkle->runAction(act::sequence(
        AnimateCreator::createAnimate("main_ef_summon_%d.png", 1, kSparkleFrames, kSparkleSecondsPerFrame),
        act::fadeOut(kSparkleFadeSeconds)));
}
