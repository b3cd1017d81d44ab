/*
 * Plays a hit animation on a picture taken from the pool, fades it out and hands it back.
 */
#include "Game/UI_Node/Pool/EffectManager.h"

#include "Game/Object/Animation/AnimateCreator.h"

namespace {
constexpr float kSecondsPerFrame = 0.1F;
} // namespace

EffectManager::EffectManager(GraphNode& parent) : pool(parent, [] { return ImageNode::create("main_ef_1_1.png"); }) {}

void EffectManager::start(Vec2 position, float fadeDuration) {
    ImageNode& effect = pool.take(position);
    const auto hit = AnimateCreator::storedAnimation("attack_effect", "main_ef_1_%d.png", 1, 2, kSecondsPerFrame);
    // The return is the last step, so the pool cannot hand the picture out again while it is still
    // fading.
    effect.runAction(act::sequence(act::animate(hit), act::fadeOut(fadeDuration),
                                   act::call([this, &effect] { invisibleEffect(effect); })));
}
