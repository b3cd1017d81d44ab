/*
 * Starts and ends the idling of party members. The idling that animate schedules within 1 s is
 * itself an action, so die cancels it too.
 */
#include "Game/Object/Battle/PartySprite.h"

#include "Utils/RandomHelper.h"
#include "engine/actions/Actions.h"

namespace {
constexpr float kMaxStartPauseSeconds = 1;
} // namespace

void PartySprite::animate() {
    stopAllActions();
    runAction(act::after(RandomHelper::getRandomFloat(0, kMaxStartPauseSeconds), [this] { animateForever(); }));
}

void PartySprite::animateForever() {
    GameObjectSprite::animateForever("animate");
}

void PartySprite::die() {
    stopAllActions();
    GameObjectSprite::animate("die");
}
