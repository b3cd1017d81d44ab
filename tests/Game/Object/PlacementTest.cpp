/*
 * Checks the two classes that place nodes at slightly random positions. The first fills a grid
 * without its corners, and the second picks free tiles of a map and shares one when none is left.
 * As the exact spot varies, the tests round each position back to its cell and compare cells.
 * TestRandom is a member of the fixture, so it exists before any node is placed.
 */
#include "Game/Object/Placement/PositionManager.h"
#include "Game/Object/Placement/TilePositionManager.h"
#include "engine/scene/GraphNode.h"
#include "support/EngineTest.h"
#include "support/TestRandom.h"

#include <array>

namespace {

using Cell = std::pair<long, long>;

class PlacementTest : public EngineTest {
protected:
    TestRandom random;
    std::array<GraphNode, 12> nodes;
};

TEST_F(PlacementTest, GridFillsEveryCellButTheCornersWhateverTheLuck) {
    for (int round = 0; round < 50; ++round) {
        PositionManager grid({}, 150, 75, 12);
        ASSERT_EQ(grid.getMaxObjs(), 15);
        ASSERT_EQ(grid.getCorePosition(), (Vec2{130.0F / 15, 6}));

        // The grid has 5 by 3 cells, 15 in all. Entering the corners beforehand makes the insert
        // below fail if a node lands on one, which leaves 11 cells for 11 nodes.
        std::set<Cell> cells{{0, 0}, {0, 2}, {4, 0}, {4, 2}};
        for (GraphNode& node : std::span(nodes).first(11)) {
            grid.addObject(&node);
            const Vec2 offset = node.getPosition() - grid.getCorePosition();
            const Cell cell{std::lround(offset.x / 32), std::lround(offset.y / 20)};
            // Cells are 32 wide and 20 high; the tolerance leaves room for the random shift inside
            // a cell.
            EXPECT_NEAR(offset.x, static_cast<double>(32 * cell.first), 4.4);
            EXPECT_NEAR(offset.y, static_cast<double>(20 * cell.second), 2.1);
            ASSERT_TRUE(cells.insert(cell).second);
        }

        // With the 11 cells taken, a twelfth node gets no place until another is removed.
        grid.addObject(&nodes[11]);
        EXPECT_EQ(grid.indexOfObject(&nodes[11]), -1);
        const int freed = grid.indexOfObject(&nodes[3]);
        grid.removeObject(&nodes[3]);
        grid.addObject(&nodes[11]);
        EXPECT_EQ(grid.indexOfObject(&nodes[11]), freed);
        // This number follows the order of adding, not the cell: ten nodes remain after the
        // removal, so the newest is number 10.
        EXPECT_EQ(grid.objectAtGridIndex(10), &nodes[11]);
    }
}

TEST_F(PlacementTest, GridOfOneTinyColumnStillPlaces) {
    PositionManager grid({50, 50}, 5, 10, 2);
    grid.addObject(nodes.data());
    EXPECT_NEAR(nodes[0].getPosition().x, grid.getCorePosition().x, 1);
    EXPECT_NEAR(nodes[0].getPosition().y, grid.getCorePosition().y + 2, 1);
}

TEST_F(PlacementTest, TilesAreSharedOnlyWhenNoneIsFree) {
    // The 1 blocks the second tile of the first row. That row lies at the top, so the blocked cell
    // is (1, 2) and three tiles are free for four nodes.
    tile_base::PositionManager tiles({32, 32}, 2, 2, {0, 1, 0, 0});
    const auto tileOf = [](const GraphNode& node) {
        const Vec2 place = node.getPosition() / 32;
        EXPECT_NEAR(std::fmod(place.x, 1), 0.5, 0.201);
        EXPECT_NEAR(std::fmod(place.y, 1), 0.5, 0.201);
        return Cell{static_cast<long>(place.x), static_cast<long>(place.y)};
    };
    std::set<Cell> used;
    for (GraphNode& node : std::span(nodes).first(4)) {
        // Checked before each placement, this shows that the first three nodes found a free tile;
        // the fourth causes the one message counted below.
        EXPECT_EQ(log.count("have no posible pos"), 0);
        tiles.randomPositionForObject(&node);
        used.insert(tileOf(node));
    }
    EXPECT_EQ(used, (std::set<Cell>{{0, 2}, {0, 1}, {1, 1}}));

    tiles.releaseTile(&nodes[1]);
    tiles.randomPositionForObject(&nodes[4]);
    // The released tile is the only free one, so the new node must take it, and without another
    // message.
    EXPECT_EQ(tileOf(nodes[4]), tileOf(nodes[1]));
    EXPECT_EQ(log.count("have no posible pos"), 1);

    tiles.removeObject(&nodes[4]);
    EXPECT_EQ(nodes[4].getPosition(), Vec2{});
}

} // namespace
