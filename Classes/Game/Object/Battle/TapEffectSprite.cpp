/*
 * Plays the touch flash as two parallel actions, one for frames, fade and removal, the other for
 * scaling.
 */
#include "Game/Object/Battle/TapEffectSprite.h"

#include "Game/Object/Animation/AnimateCreator.h"

namespace {
constexpr float kSecondsPerFrame = 0.075F;
constexpr float kFadeSeconds = 0.1F;
constexpr float kScaleSeconds = 0.1F;
constexpr float kPeakScale = 2;
constexpr float kFinalScale = 1.1F;
} // namespace

bool TapEffectSprite::init() {
    if (!setFrame("main_ef_2_1.png"))
        return false;
    // With both frames present this takes 0.15 s plus a fade of 0.1 s, so the removal comes after
    // the 0.2 s of scaling.
    runAction(act::sequence(AnimateCreator::createAnimate("main_ef_2_%d.png", 1, 2, kSecondsPerFrame),
                            act::fadeOut(kFadeSeconds), act::removeSelf()));
    runAction(act::sequence(act::scaleTo(kScaleSeconds, kPeakScale), act::scaleTo(kScaleSeconds, kFinalScale)));
    return true;
}
