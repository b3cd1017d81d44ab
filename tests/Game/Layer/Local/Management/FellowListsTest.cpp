/*
 * Tests the list of fellows and the formation list, from the offers in their rows to the purchase
 * and the saved result. A typical test fills the purse, opens a list through the hub, taps a row
 * and answers the dialogs in order with the fixture's helpers. Expected names, prices and maximum
 * levels are read from the model, so the checks hold when the tables change.
 */
#include "Game/Layer/Local/Fellows/FormationTableView.h"
#include "Game/Layer/Local/Fellows/SoldierTableView.h"
#include "Game/Layer/Local/Fellows/SoldierTableViewCell.h"
#include "ManagementTest.h"
#include "Utils/Format.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The three rows above belong to the trial soldier, the offline gain and the click gain. The same
// index is used on the game's own list, whose order the rows follow when the list is opened.
constexpr std::size_t kFirstHumanRow = 3;

using FellowLists = ManagementTest;

TEST_F(FellowLists, AFellowIsHiredAndLevelledAndBothAreSavedAtOnce) {
    open(&LocalRootScene::showFellow);
    shoot("soldier_list_new");
    const Soldier& human = model().getSoldier(game().getSoldierTableViewList().at(kFirstHumanRow));
    EXPECT_FALSE(findFrame("main_tab_sub.png"));
    EXPECT_THAT(rowTexts(0),
                ElementsAre(model().getSoldier(1001).name, "Lv.1", StartsWith("EXP: "), StartsWith("成果: ")));
    EXPECT_THAT(rowTexts(1), Contains(StartsWith("オフライン + ")));
    EXPECT_THAT(rowTexts(2), Contains(StartsWith("クリック x ")));
    tapRow(kFirstHumanRow);
    confirm("EXP が不足している。");

    makeRich();
    tapRow(kFirstHumanRow);
    tapFrame("main_btn_no.png");
    // Declining the question must leave the fellow unowned, so the next tap offers the hire again
    // and not a new level.
    EXPECT_FALSE(game().haveSoldier(human.id));
    tapRow(kFirstHumanRow);
    shoot("soldier_list_question");
    confirm(human.name + " を\n\n入手する？");
    EXPECT_EQ(audio.effects.back(), "SE_Shop.mp3");
    confirm(human.name + "\n\nを手に入れた！");

    tapRow(kFirstHumanRow);
    confirm(human.name + " の\n\nレベルを上げる？");
    confirm("レベルが上がった！");
    EXPECT_EQ(savedState().soldiers.at(human.id).level, 2);
    // A fellow at level 2 shows the price of reaching level 3.
    EXPECT_THAT(texts(*table().cellAt(kFirstHumanRow)),
                ElementsAre(human.name, "Lv.2",
                            "EXP: " + format::formatEXP_short(soldier::getSoldierCostUpgrade(human, 3)),
                            StartsWith("PerSec: +")));

    // Sets the maximum level directly in the state, so the table has to be reloaded before its row
    // can show it.
    state().soldiers.at(human.id).level = soldier::getSoldierMaxLevel(human);
    table().reloadData();
    EXPECT_THAT(rowTexts(kFirstHumanRow), Contains("レベル：Max"));
    tapRow(kFirstHumanRow);
    confirm("レベル: Max です。");
}

TEST_F(FellowLists, TheTrialRowIsPaidAtTheSoldiersPrice) {
    // The purse holds exactly the price of level 2. The purchase must go through and use it up,
    // give or take one point.
    const double price = soldier::getSoldierCostUpgrade(model().getSoldier(kTrialSoldierId), 2);
    give(CurrencyType::EXP, price);
    open(&LocalRootScene::showFellow);
    EXPECT_THAT(rowTexts(0), Contains("EXP: " + format::formatEXP_short(price))) << "the two tables must agree";
    tapRow(0);
    sayYes();
    confirm("レベルが上がった！");
    EXPECT_EQ(game().getTrialLevel(), 2);
    EXPECT_NEAR(game().getEXP(), 0, 1);
}

TEST_F(FellowLists, TheRowsKeepTheirPlacesUntilTheListIsOpenedAgain) {
    makeRich();
    const std::vector<int> ids = game().getSoldierTableViewList();
    open(&LocalRootScene::showFellow);
    game().unlockMonster(game().getAlchemyTableViewList().front());
    tapRow(kFirstHumanRow + 1);
    sayYes();
    sayYes();
    // The loop below proves something only if the game's order has really changed. The rows must
    // still match the ids noted before the list was opened.
    ASSERT_NE(game().getSoldierTableViewList(), ids);
    for (std::size_t index = 0; index < ids.size(); ++index)
        EXPECT_EQ(rowTexts(index).front(), model().getSoldier(ids[index]).name);
}

TEST_F(FellowLists, APurchaseThatFailsAtTheLastMomentSaysSo) {
    makeRich();
    open(&LocalRootScene::showFellow);
    tapRow(0);
    // Empties the purse between the question and the answer, so the check made when the row was
    // tapped has passed but the purchase itself fails.
    give(CurrencyType::EXP, 0);
    sayYes();
    EXPECT_EQ(log.take("Can not upgrade this soldier"), 1);
    confirm("エラー：失敗しました。");
    EXPECT_EQ(game().getTrialLevel(), 1);
}

TEST_F(FellowLists, EachTabComesBackWhereItWasLeft) {
    gatherFellows(7);
    for (const int id : game().getAlchemyTableViewList())
        game().unlockMonster(id);
    // One level below the maximum gives the rows their late prices and gains, which must still
    // fit.
    for (auto& [id, owned] : state().soldiers)
        owned.level = model().getSoldierMaxLevel(id) - 1;
    open(&LocalRootScene::showFellow);
    expectTextsFit(game().getSoldierTableViewList().size());
    // Called for its scrolling: it moves the list away from the top, so the main tab has a place
    // worth remembering.
    row(2);
    shoot("soldier_list_late");
    const Vec2 mainOffset = table().getContentOffset();

    tapFrame("main_tab_sub.png");
    EXPECT_EQ(table().getContentOffset(), table().getTopOffset());
    // Moves the second tab away from its top too. Both offsets must survive, one across closing
    // the list and the other across the change of tab as well.
    table().setContentOffset({0, 0});
    const Vec2 subOffset = table().getContentOffset();
    const auto subTexts = texts(table());
    close();
    EXPECT_FALSE(find<SoldierTableView>());

    open(&LocalRootScene::showFellow);
    EXPECT_EQ(table().getContentOffset(), subOffset);
    // The texts are compared without their order, because the rebuilt table may hold its cells in
    // another sequence.
    EXPECT_THAT(texts(table()), testing::UnorderedElementsAreArray(subTexts));
    tapFrame("main_tab_main.png");
    EXPECT_EQ(table().getContentOffset(), mainOffset);
}

TEST_F(FellowLists, ALongNameShrinksItsRowOnlyWhileItIsThere) {
    const auto cell = SoldierTableViewCell::create({260, 75});
    cell->updateInfo(kTrialSoldierId);
    // The labels come in the order name, level, price and gain, and the indices below rely on it.
    const auto labels = findAll<TextNode>(*cell);
    const Vec2 usual = labels[0]->getScale();

    cell->updateCost(12'345);
    // Large numbers are grouped by ten thousands, so 12,345 reads as one 万 and 2,345.
    EXPECT_EQ(labels[2]->getText(), "EXP: 1万2,345");
    cell->updateName("とてもとてもながいなまえのなかま");
    cell->checkFontSize();
    // The long name must end before the level begins, and the gain shares its scale. Filling the
    // cell with a usual name again must undo the shrinking, since cells are reused.
    EXPECT_LE(labels[0]->getBoundingBox().maxX(), labels[1]->getBoundingBox().x + 0.01);
    EXPECT_EQ(labels[3]->getScale(), labels[0]->getScale());
    cell->updateInfo(kTrialSoldierId);
    EXPECT_EQ(labels[0]->getScale(), usual);
}

TEST_F(FellowLists, AnIdleFellowTakesThePlaceThatWasTapped) {
    // Six fellows fill the six places and nobody is idle, so a tap opens no chooser. Eight leave
    // two to choose from.
    gatherFellows(6);
    open(&LocalRootScene::showFormation);
    tapRow(0);
    EXPECT_FALSE(find<FormationChooseTableView>());

    gatherFellows(8);
    const int replaced = game().getSoldierIDAtPosition(1);
    shoot("formation");
    tapRow(1);
    shoot("formation_chooser");
    // Read before the tap, because the chooser is gone once the choice is confirmed.
    const std::string name = rowTexts(0).front();
    tapRow(0);
    confirm(name + " を使う？");

    EXPECT_FALSE(find<FormationChooseTableView>());
    EXPECT_FALSE(game().isSoldierAttacking(replaced));
    EXPECT_THAT(texts(*find<FormationTableView>()),
                testing::IsSupersetOf({name, format::formatEXPSpeed_short(game().getBaseEXPSpeed()) + " EXP/sec"}));
    expectTextsFit(6);
}

} // namespace
