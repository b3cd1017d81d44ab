/*
 * Plays the hero's hop: 3 s of waiting, 5 points up, 5 back. The moves are relative and cancel
 * out, so each round ends where it began.
 */
#include "Game/Object/Battle/PlayerSprite.h"

#include "engine/actions/Actions.h"

namespace {
constexpr float kHopPauseSeconds = 3;
constexpr float kHalfHopSeconds = 0.1F;
constexpr Vec2 kHop{0, 5};
} // namespace

bool PlayerSprite::init() {
    if (!GameObjectSprite::init("player"))
        return false;
    animate();
    return true;
}

void PlayerSprite::attack() {
    runAction(act::repeatForever(act::sequence(act::delay(kHopPauseSeconds), act::moveBy(kHalfHopSeconds, kHop),
                                               act::moveBy(kHalfHopSeconds, -kHop))));
}
