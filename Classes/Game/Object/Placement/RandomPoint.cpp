/*
 * Draws each coordinate separately, after cutting the fractions off both bounds, so 10.9 counts as
 * 10.
 */
#include "Game/Object/Placement/RandomPoint.h"

#include "Utils/RandomHelper.h"

namespace {

float randomWhole(float low, float high) {
    return static_cast<float>(RandomHelper::getRandIntOrMiddle(static_cast<int>(low), static_cast<int>(high)));
}

} // namespace

Vec2 randomWholePoint(Vec2 low, Vec2 high) {
    return {randomWhole(low.x, high.x), randomWhole(low.y, high.y)};
}
