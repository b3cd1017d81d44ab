/*
 * Helpers shared by the tests of lists and pop-ups: they fill the purse, hire fellows, open a
 * pop-up, answer dialogs and scroll to rows. A failed ASSERT here leaves only the helper, and the
 * calling test goes on.
 */
#include "ManagementTest.h"

#include "Game/Layer/Base/PopUpLayer.h"

void ManagementTest::makeRich() {
    using enum CurrencyType;
    give(EXP, 1e18);
    give(Coin, 1e12);
    for (const CurrencyType stone : {StoneRed, StoneGreen, StoneBlue, StoneYellow, StoneSpecial})
        give(stone, 999);
}

// Buys in the world's order, skipping fellows already owned or unfit to attack, until enough can
// attack. It cannot reduce their number, so asking for fewer than there are fails.
void ManagementTest::gatherFellows(std::size_t count) {
    makeRich();
    for (const int id : model().getWorld(game().getCurrentWorld()).soldiers) {
        const bool wanted = !game().haveSoldier(id) && soldier::canShowOnAttackList(model().getSoldier(id));
        if (wanted && game().getListAttackableSoldier(false).size() < count)
            game().buySoldier(id);
    }
    ASSERT_EQ(game().getListAttackableSoldier(false).size(), count);
}

void ManagementTest::open(void (LocalRootScene::*opener)()) {
    (hub().*opener)();
    wait(0.25);
}

void ManagementTest::confirm(const std::string& text) {
    PopUpLayer* dialog = find<PopUpLayer>();
    ASSERT_TRUE(dialog) << text;
    EXPECT_THAT(texts(*dialog), testing::ElementsAre(text));
    sayYes();
}

ScrollTableCell& ManagementTest::row(std::size_t index) {
    // The first cell must be in view to be measured.
    table().setContentOffset(table().getTopOffset());
    // The first row touches the container's top, so a container of 750 with that cell at 675 gives
    // rows of 75.
    const float rowHeight = table().getContainer()->getContentSize().height - table().cellAt(0)->getPosition().y;
    table().setContentOffset(table().getTopOffset() + Vec2{0, rowHeight * static_cast<float>(index)});
    return *table().cellAt(index);
}

void ManagementTest::expectTextsFit(std::size_t rowCount) {
    for (std::size_t index = 0; index < rowCount; ++index) {
        ScrollTableCell& cell = row(index);
        for (const TextNode* label : findAll<TextNode>(cell))
            EXPECT_LE(label->getWorldBox().maxX(), cell.getWorldBox().maxX() + 0.01) << label->getText();
    }
}
