#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class GraphNode;

namespace tile_base {

/// Scatters nodes over the open tiles of a map, one to a tile and a little off its centre.
class PositionManager {
public:
    /// The map runs row by row from the top left; 0 is an open tile, of which there must be one.
    /// Its bottom row lies one tile above y = 0.
    PositionManager(Size sizeOfTile, int columnCount, int rowCount, std::vector<int> map);

    /// Moves the node to a random free tile; when none is left, to one that it has to share. The node is not owned.
    void randomPositionForObject(GraphNode* node);
    /// Frees the node's tile, if it holds one, and leaves the node where it is.
    void releaseTile(const GraphNode* node);
    /// Frees the tile and moves the node to (0, 0).
    void removeObject(GraphNode* node);

private:
    struct ObjectIndex {
        int index; ///< The tile's number.
        const GraphNode* object;
    };

    void generateData();
    [[nodiscard]] int takeTile(const GraphNode* node);

    std::vector<int> tiles;
    int columns;
    int rows;
    Size tileSize;
    std::vector<int> openTiles;
    std::vector<int> freeTiles;
    std::vector<ObjectIndex> objects;
};

} // namespace tile_base
