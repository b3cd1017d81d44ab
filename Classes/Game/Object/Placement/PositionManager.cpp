#include "Game/Object/Placement/PositionManager.h"

#include "Game/Object/Placement/RandomPoint.h"
#include "Utils/RandomHelper.h"
#include "Utils/RandomSource.h"
#include "Utils/TimerHelper.h"
#include "engine/scene/GraphNode.h"

#include <algorithm>

namespace {
/// The grid keeps one such part of the area's width and height clear on each side.
constexpr float kMarginPartsX = 15;
constexpr float kMarginPartsY = 10;
/// A sprite strays within one such part of the grid's extent.
constexpr float kJitterParts = 15;
} // namespace

PositionManager::PositionManager(Vec2 core, float areaWidth, float areaHeight, int maxObjects)
    : width(areaWidth - 2 * areaWidth / kMarginPartsX),
      height(areaHeight - 2 * areaHeight / kMarginPartsY),
      corePosition(core + Vec2{width / kMarginPartsX, height / kMarginPartsY}) {
    layOutCells(std::max(maxObjects, 1));
    RandomSource::current().seed48(TimerHelper::getTimeInSecond());
    RandomHelper::shuffle(grids);
}

void PositionManager::layOutCells(int maxObjects) {
    const auto shortSide = static_cast<int>(std::sqrt(static_cast<float>(maxObjects)));
    const int longSide = maxObjects / shortSide + 1;
    const int columns = width >= height ? longSide : shortSide;
    const int rows = width >= height ? shortSide : longSide;
    // The last column lies on the right edge, but the top row a cell below the top.
    const float cellWidth = columns > 1 ? std::trunc(width / static_cast<float>(columns - 1)) : 0;
    const float cellHeight = std::trunc(height / static_cast<float>(rows));

    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const bool isCorner = (column == 0 || column == columns - 1) && (row == 0 || row == rows - 1);
            const Vec2 offset{cellWidth * static_cast<float>(column), cellHeight * static_cast<float>(row)};
            grids.push_back({corePosition + offset, !isCorner});
        }
    }
}

std::optional<std::size_t> PositionManager::pickFreeCell() const {
    // Each free cell in turn gets an even chance, and the last one takes what is left.
    std::optional<std::size_t> picked;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        if (!grids[i].free)
            continue;
        picked = i;
        if (RandomHelper::coinToss())
            break;
    }
    return picked;
}

void PositionManager::addObject(GraphNode* sprite) {
    const auto index = pickFreeCell();
    if (!index)
        return;
    objects.push_back({*index, sprite});
    grids[*index].free = false;
    const Vec2 jitterSpan = Vec2{width, height} / kJitterParts;
    sprite->setPosition(grids[*index].position + jitterSpan / 2 - randomWholePoint({}, jitterSpan));
}

void PositionManager::removeObject(const GraphNode* sprite) {
    for (const ObjectIndex& entry : objects) {
        if (entry.object == sprite)
            grids[entry.index].free = true;
    }
    std::erase_if(objects, [sprite](const ObjectIndex& entry) { return entry.object == sprite; });
}

GraphNode* PositionManager::objectAtGridIndex(int i) const {
    const auto place = static_cast<std::size_t>(i);
    return place < objects.size() ? objects[place].object : nullptr;
}

int PositionManager::indexOfObject(const GraphNode* sprite) const {
    const auto entry = std::ranges::find(objects, sprite, &ObjectIndex::object);
    return entry != objects.end() ? static_cast<int>(entry->index) : -1;
}
