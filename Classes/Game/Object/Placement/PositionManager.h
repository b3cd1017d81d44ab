#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

class GraphNode;

/// Scatters sprites over a grid, one to a cell and a little off its point. The corner cells are never used.
class PositionManager {
public:
    /// Lays a few more cells than maxObjects over most of the area whose bottom left is the core.
    /// It also seeds the generator of random floats from the clock.
    PositionManager(Vec2 core, float areaWidth, float areaHeight, int maxObjects);
    static std::unique_ptr<PositionManager> create(Vec2 core, float areaWidth, float areaHeight, int maxObjects) {
        return std::make_unique<PositionManager>(core, areaWidth, areaHeight, maxObjects);
    }

    /// Moves the sprite to a free cell. Only a full grid leaves it where it is. The sprite is not owned.
    void addObject(GraphNode* sprite);
    /// Frees every cell that the sprite holds.
    void removeObject(const GraphNode* sprite);
    /// The sprite that was placed as the i-th of those present; null when there are fewer.
    [[nodiscard]] GraphNode* objectAtGridIndex(int i) const;
    /// The place of the sprite's cell in the shuffled list, or -1.
    [[nodiscard]] int indexOfObject(const GraphNode* sprite) const;

    /// These describe the grid itself, which is smaller than the area.
    [[nodiscard]] float getWidth() const { return width; }
    [[nodiscard]] float getHeight() const { return height; }
    [[nodiscard]] Vec2 getCorePosition() const { return corePosition; }
    /// The number of cells, corners included.
    [[nodiscard]] int getMaxObjs() const { return static_cast<int>(grids.size()); }

private:
    struct GridIndex {
        Vec2 position;
        bool free = false; ///< Never for a corner.
    };
    struct ObjectIndex {
        std::size_t index; ///< In grids.
        GraphNode* object;
    };

    void layOutCells(int maxObjects);
    [[nodiscard]] std::optional<std::size_t> pickFreeCell() const;

    float width;
    float height;
    Vec2 corePosition;
    std::vector<GridIndex> grids;     ///< Shuffled.
    std::vector<ObjectIndex> objects; ///< In the order of placing.
};
