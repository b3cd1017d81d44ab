/*
 * Hands out the open tiles of a map at random and takes them back. openTiles stays fixed after
 * construction. A tile's number moves from freeTiles to objects when it is taken and back when it
 * is released, so each open tile is in exactly one of the two.
 */
#include "Game/Object/Placement/TilePositionManager.h"

#include "Utils/RandomHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/GraphNode.h"

#include <algorithm>

namespace tile_base {
namespace {

constexpr float kJitterTiles = 0.2F;

// The list must not be empty, as the result is dereferenced.
std::vector<int>::const_iterator pickOne(const std::vector<int>& tiles) {
    return tiles.begin() + static_cast<std::ptrdiff_t>(RandomHelper::getRandIndex(tiles.size()));
}

float nearCenterOf(int tileIndex, float tileExtent) {
    // The offset stays within 0.3 to 0.7 of the tile: index 3 with an extent of 32 gives 105.6 to
    // 118.4.
    const double jitter = RandomHelper::getRandomFloat(-kJitterTiles, kJitterTiles);
    return static_cast<float>((tileIndex + 0.5 + jitter) * tileExtent);
}

} // namespace

PositionManager::PositionManager(Size sizeOfTile, int columnCount, int rowCount, std::vector<int> map)
    : tiles(std::move(map)), columns(columnCount), rows(rowCount), tileSize(sizeOfTile) {
    generateData();
}

void PositionManager::generateData() {
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        if (tiles[tile] == 0)
            openTiles.push_back(static_cast<int>(tile));
    }
    freeTiles = openTiles;
}

int PositionManager::takeTile(const GraphNode* node) {
    if (freeTiles.empty()) {
        DebugLog("WARNING: have no posible pos");
        // A shared tile is not recorded for this node, so releasing the node later does not free
        // the tile under its first holder.
        return *pickOne(openTiles);
    }
    const auto picked = pickOne(freeTiles);
    // The number is copied before the erase, which invalidates the iterator.
    objects.push_back({*picked, node});
    freeTiles.erase(picked);
    return objects.back().index;
}

void PositionManager::randomPositionForObject(GraphNode* node) {
    const int tile = takeTile(node);
    // Rows count down from the top while y grows upwards. With 5 columns and 4 rows, tile 7 is
    // column 2, row 1, and lands near (2.5, 3.5) tiles.
    node->setPosition(
        {nearCenterOf(tile % columns, tileSize.width), nearCenterOf(rows - tile / columns, tileSize.height)});
}

void PositionManager::releaseTile(const GraphNode* node) {
    const auto entry = std::ranges::find(objects, node, &ObjectIndex::object);
    if (entry == objects.end())
        return;
    freeTiles.push_back(entry->index);
    objects.erase(entry);
}

void PositionManager::removeObject(GraphNode* node) {
    releaseTile(node);
    node->setPosition({});
}

} // namespace tile_base
