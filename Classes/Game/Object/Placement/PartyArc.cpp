/*
 * Selects the party's members and spreads the fellows along a circle around the player's place at
 * its bottom. The angle of the last place is the only state that changes, so the order of the
 * placeNext calls decides who stands where, and restart begins the series again.
 */
#include "Game/Object/Placement/PartyArc.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/FellowSprite.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292F;
constexpr float kDegreesBetweenFellows = 20;
constexpr float kEdgeMarginPoints = 10;
constexpr float kEdgeLiftPoints = 20;

} // namespace

void PartyArc::forEachFellow(const std::function<void(const UserSoldier&, int)>& visit) {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    const ModelManager& model = *ModelManager::getInstance();
    for (int position = 0; position < game.getMaxAttackingSoldier(); ++position) {
        const int id = game.getSoldierIDAtPosition(position);
        // The id has to be known to both managers before either is asked for its soldier.
        if (model.haveSoldier(id) && game.haveSoldier(id) && soldier::canShowOnAttackList(model.getSoldier(id)))
            visit(game.getSoldier(id), position);
    }
}

void PartyArc::placeNext(FellowSprite& fellow) {
    const bool onTheLeft = nextFellowAngle >= kPlayerDegrees;
    // Mirrors the last angle about -90 degrees, and goes 20 further out when the turn is on the
    // left. From -90 the places are -110, -70, -130, -50 and so on.
    nextFellowAngle = 2 * kPlayerDegrees - nextFellowAngle - (onTheLeft ? kDegreesBetweenFellows : 0);
    fellow.setPosition(pointAt(nextFellowAngle));
    fellow.animate();

    const Rect box = fellow.getBoundingBox();
    // A box 40 points wide that crosses an edge is put 20 + 10 = 30 points inside it, and 20
    // points higher.
    const float inset = box.width / 2 + kEdgeMarginPoints;
    if (box.x < 0 || box.maxX() > rightEdge)
        fellow.setPosition({box.x < 0 ? inset : rightEdge - inset, fellow.getPosition().y + kEdgeLiftPoints});
    fellow.attack(onTheLeft ? 180 + nextFellowAngle : 90 - nextFellowAngle);
}

Vec2 PartyArc::pointAt(float degrees) const {
    return center + Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * partyRadius;
}
