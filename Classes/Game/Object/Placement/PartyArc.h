#pragma once

#include "engine/base/Geometry.h"

#include <functional>

class FellowSprite;
struct UserSoldier;

/// Where the party stands: the player at the bottom of a circle, the fellows in turn to his left and right.
class PartyArc {
public:
    PartyArc() = default;
    PartyArc(Vec2 circleCenter, float radius, float screenWidth)
        : center(circleCenter), partyRadius(radius), rightEdge(screenWidth) {}

    /// Visits the party's humans and monsters, with their positions in it.
    static void forEachFellow(const std::function<void(const UserSoldier&, int)>& visit);

    [[nodiscard]] Vec2 playerPosition() const { return pointAt(kPlayerDegrees); }
    /// Puts the fellow on the next place, kept on screen, and starts him lunging.
    void placeNext(FellowSprite& fellow);
    /// Frees all places.
    void restart() { nextFellowAngle = kPlayerDegrees; }

private:
    static constexpr float kPlayerDegrees = -90;

    [[nodiscard]] Vec2 pointAt(float degrees) const;

    Vec2 center;
    float partyRadius = 0;
    float rightEdge = 0;
    float nextFellowAngle = kPlayerDegrees; ///< Of the place taken last; the next follows from it.
};
