/*
 * Moves the collector with two tagged actions, one for wandering and one for running. Wandering
 * renews itself after each rest. A run cancels it, then reports to the delegate, and randomMove
 * has to be called to resume.
 */
#include "Game/Object/Coin/CollectorSprite.h"

#include "Game/Object/Placement/RandomPoint.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kRunActionTag = 1;
constexpr int kWanderActionTag = 2;
constexpr float kWanderPointsPerSecond = 100;
constexpr float kRunPointsPerSecond = 500;
constexpr float kRestSeconds = 1;
} // namespace

bool CollectorSprite::init(const Rect& wanderArea) {
    area = wanderArea;
    return GameObjectSprite::init("collector");
}

void CollectorSprite::randomMove() {
    // Half the sprite's size is kept free on each side of the area.
    const Vec2 halfBody = getBoundingBox().size().center();
    const Vec2 target = randomWholePoint(area.origin() + halfBody, area.at(anchor::kTopRight) - halfBody);
    // Ends an earlier wander, so that a repeated call does not leave two loops running.
    stopAction(kWanderActionTag);
    runAction(act::sequence(travel(target, kWanderPointsPerSecond), act::after(kRestSeconds, [this] { randomMove(); })),
              kWanderActionTag);
}

void CollectorSprite::moveTo(int index, Vec2 target, int zOrderThere) {
    moving = true;
    arrivalZOrder = zOrderThere;
    coinIndex = index;
    stopAction(kWanderActionTag);
    runAction(act::sequence(travel(target, kRunPointsPerSecond), act::call([this] { afterMove(); })), kRunActionTag);
}

Action CollectorSprite::travel(Vec2 target, float pointsPerSecond) const {
    // The duration follows from the distance: 250 points at 500 per second take 0.5 s.
    return act::moveTo((target - getPosition()).length() / pointsPerSecond, target);
}

void CollectorSprite::afterMove() {
    setZOrder(arrivalZOrder);
    // Cleared before the report, so that the delegate may start another run from its callback.
    moving = false;
    if (delegate)
        delegate->collectorAfterMove(coinIndex);
}

void CollectorSprite::reset() {
    stopAllActions();
    moving = false;
}
