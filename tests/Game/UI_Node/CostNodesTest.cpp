/*
 * Builds price rows and stone grids on a test stage, feeds them amounts by currency and reads back
 * the texts, frames and boxes that result. The nodes are reached through the stage's search
 * helpers, so what is checked is what the whole tree shows. Positions are compared too, because
 * the rows lay themselves out from the width of their labels.
 */
#include "Game/UI_Node/Cost/MonsterCostNode.h"
#include "Game/UI_Node/Cost/StoneAndCostNode.h"
#include "Game/UI_Node/Cost/StoneInfoNode.h"
#include "Game/UI_Node/Cost/TotalStoneInfoNode.h"
#include "support/game/StageTest.h"

namespace {

using enum CurrencyType;
using Texts = std::vector<std::string>;
using CostNodesTest = StageTest;

TEST_F(CostNodesTest, PriceShowsWhatItAsksForStonesFirst) {
    MonsterCostNode* row = add(MonsterCostNode::create(), {10, 100});
    // Red 12.6 is shown as x13, yellow is left out because its amount is zero, and the coin comes
    // last though it is passed first.
    row->update({{Coin, 500}, {StoneRed, 12.6}, {StoneGreen, 2}, {StoneBlue, 3}, {StoneYellow, 0}});
    EXPECT_EQ(texts(), (Texts{"x13", "x3", "x2", "x500"}));
    float x = 0;
    for (const StoneAndCostNode* pair : findAll<StoneAndCostNode>()) {
        EXPECT_NEAR(pair->getPosition().x, x, 0.01);
        // The row stands at x 10, so 10 turns the world edge into a row position, and 5 is the gap
        // before the next pair. The last gap counts towards the row's width.
        x = pair->getLabel()->getWorldBox().maxX() - 10 + 5;
    }
    EXPECT_NEAR(row->getWidth(), x, 0.01);
    EXPECT_EQ(frameOf(findAll<StoneAndCostNode>()[1]), "main_item_gem_3.png");

    row->update({});
    EXPECT_EQ(texts(), Texts{});
    EXPECT_EQ(row->getWidth(), 0);
}

TEST_F(CostNodesTest, EXPIsNoPriceToShow) {
    StoneAndCostNode* pair = add(StoneAndCostNode::create());
    pair->update(StoneRed, 1);
    pair->update(EXP, 9);
    // A refused type is logged and leaves the earlier amount standing.
    EXPECT_EQ(log.take("Type invalid!"), 1);
    EXPECT_EQ(texts(), Texts{"x1"});
}

TEST_F(CostNodesTest, StoneGridReadsInRowsOfTwo) {
    add(TotalStoneInfoNode::create({300, 95}))->update({{StoneRed, 12.6}, {StoneSpecial, 2}});
    EXPECT_EQ(texts(),
              (Texts{"光の欠片", "13個", "闇の石", "0個", "紫水晶", "0個", "太陽の涙", "0個", "虹の宝玉", "2個"}));
    std::vector<Rect> cells;
    for (const StoneInfoNode* line : findAll<StoneInfoNode>())
        cells.push_back(line->getBoundingBox());
    // Gaps and margins are 5: two columns share 300 - 3 * 5, which gives 142.5 each, and three
    // rows of 25 with four gaps fill the height of 95.
    EXPECT_EQ(cells, (std::vector<Rect>{{5, 65, 142.5F, 25},
                                        {152.5F, 65, 142.5F, 25},
                                        {5, 35, 142.5F, 25},
                                        {152.5F, 35, 142.5F, 25},
                                        {5, 5, 142.5F, 25}}));
}

} // namespace
