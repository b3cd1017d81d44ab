/*
 * Gives the egg's steps to whichever sprite is passed in and keeps no state of its own. tremble
 * only builds an action for the caller to run, while showCrack and breakOpen change the sprite at
 * once. The half shells belong to the sprite's parent, so the flight goes on even if the sprite
 * goes away.
 */
#include "Game/Object/Boss/Egg.h"

#include "engine/actions/Actions.h"
#include "engine/scene/VisibleArea.h"

namespace egg {
namespace {

constexpr float kHalfShakeSeconds = 0.05F;
constexpr float kRestSeconds = 0.3F;
constexpr int kCrackShakes = 5;
constexpr float kFlightSeconds = 0.5F;
constexpr float kSecondsPerTurn = 0.5F;

} // namespace

Action tremble(float amplitude, int shakes) {
    auto shake =
        act::sequence(act::moveBy(kHalfShakeSeconds, {-amplitude, 0}), act::moveBy(kHalfShakeSeconds, {amplitude, 0}));
    // Ten shakes of 0.1 s and the rest make a round of 1.3 s. Left and right cancel out, so a full
    // round leaves the egg in place.
    return act::sequence(act::repeat(std::move(shake), shakes), act::delay(kRestSeconds));
}

Action tremble(const Crack& crack) {
    return tremble(crack.amplitude, kCrackShakes);
}

void showCrack(ImageNode& sprite, const Crack& crack) {
    sprite.setFrame(crack.frameName);
    sprite.stopAllActions();
    // Stopping a tremble halfway can leave the egg off to one side, so it is centred after the
    // stop.
    sprite.setPositionX(VisibleArea::center().x);
}

void breakOpen(ImageNode& sprite, std::function<void()> callback) {
    sprite.setVisible(false);
    // The halves take their places from the sprite's bounding box below, so it is straightened and
    // centred first.
    sprite.setRotation(0);
    sprite.setPositionX(VisibleArea::center().x);
    GraphNode* parent = sprite.getParent();
    // The shells need a parent to hang on; without one the sprite is just hidden and the callback
    // never runs.
    if (!parent)
        return;

    const auto addHalf = [&](const char* frameName, Vec2 edge, int zOrder) {
        ImageNode* half = parent->addChild(ImageNode::create(frameName), zOrder);
        half->place(edge, sprite.getBoundingBox().at(edge));
        return half;
    };
    ImageNode* top = addHalf("main_enemy_4_4a.png", anchor::kTop, sprite.getZOrder() + 1);
    addHalf("main_enemy_4_4b.png", anchor::kBottom, sprite.getZOrder());

    top->runAction(act::repeatForever(act::rotateBy(kSecondsPerTurn, 360)));
    // The corner serves as an offset, not a target: the shell moves by that much from where it
    // was.
    top->runAction(act::sequence(act::moveBy(kFlightSeconds, VisibleArea::at(anchor::kTopRight)),
                                 act::call([hatched = sprite.weak_from_this(), callback = std::move(callback)] {
                                     // The shell does not own the sprite, which may be destroyed
                                     // or stop running within the 0.5 s of flight. The lock also
                                     // keeps it alive during the callback.
                                     if (const auto alive = hatched.lock(); alive && alive->isRunning())
                                         callback();
                                 })));
}

} // namespace egg
