/*
 * Flickers the flame and keeps its speed and direction for whoever moves it. up schedules its own
 * change to down 0.1 s later.
 */
#include "Game/Object/Battle/FireBeatSprite.h"

#include "Game/Object/Animation/AnimateCreator.h"

namespace {
constexpr float kSecondsPerFrame = 0.1F;
constexpr float kUpSeconds = 0.1F;
constexpr float kFiredSpeed = 10;
} // namespace

void FireBeatSprite::fire() {
    runAction(act::repeatForever(
        act::animate(AnimateCreator::storedAnimation("beat_fire", "main_ef_beat_%d.png", 1, 2, kSecondsPerFrame))));
    speed = kFiredSpeed;
}

void FireBeatSprite::up() {
    state = State::Up;
    runAction(act::after(kUpSeconds, [this] { down(); }));
}
