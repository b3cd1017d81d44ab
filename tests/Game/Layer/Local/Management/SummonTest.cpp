/*
 * Plays the summoning list through its real screens, from the hub page to the purchase and the
 * show that follows it. The tests write the save state directly and then tap their way in, so what
 * is set before the list opens is what its rows are built from, and a later change needs
 * reloadData. The log, the sounds and the nodes on screen are read back to judge the result. Two
 * tests take pictures away on purpose, to show that a missing picture costs a decoration and not
 * the purchase.
 */
#include "Game/Layer/Local/Summon/AlchemyTableView.h"
#include "Game/Layer/Local/Summon/AlchemyTableViewCell.h"
#include "Game/Layer/Local/Summon/AnimationLayer.h"
#include "Game/Layer/Local/Summon/MonsterBornLayer.h"
#include "Game/UI_Node/Cost/MonsterCostNode.h"
#include "ManagementTest.h"
#include "engine/files/FileAccess.h"
#include "engine/render/FrameCache.h"

using testing::Contains;

namespace {

class Summon : public ManagementTest {
protected:
    static const Soldier& firstMonster() { return model().getSoldier(game().getAlchemyTableViewList().front()); }

    void openList() {
        tapFrame("main_btn_summons.png");
        shoot("summon_page");
        tapFrame("main_btn_summons_1.png");
    }

    /// Loads the sheet anew from a copy that lacks the frame, as a damaged package would hold it.
    void loseFrame(const std::string& sheet, const std::string& frameName) {
        // An unreadable sheet becomes an empty string here, and the assertion below then reports
        // it. That assertion ends only this helper; the calling test runs on with the sheet as it
        // was.
        std::string list = FileAccess::getInstance()->readFile(sheet).value_or("");
        const std::string key = "<key>" + frameName + "</key>";
        ASSERT_NE(list.find(key), std::string::npos);
        list.replace(list.find(key), key.size(), "<key>lost.png</key>");
        FrameCache::getInstance()->removeSheet(sheet);
        FrameCache::getInstance()->addSheet(profile.write(sheet, list));
    }
};

TEST_F(Summon, AMonsterNeedsLevelsThenGoldThenStones) {
    const Soldier& monster = firstMonster();
    // Three levels short of the requirement must give the 3 in the row's text.
    state().soldier_level = monster.levelRequireCount - 3;
    openList();
    EXPECT_THAT(rowTexts(0), Contains("仲間の合計レベルが\nあと 3 でアンロック"));
    EXPECT_EQ(frameOf(findAll<ImageNode>(row(0)).at(1)), monster.icon);
    // Effects are counted before the tap, as a locked row must stay silent when it is touched.
    const std::size_t sounds = audio.effects.size();
    tapRow(0);
    EXPECT_EQ(audio.effects.size(), sounds);

    // The level now equals the requirement exactly, which must already be enough to unlock the
    // row.
    state().soldier_level += 3;
    table().reloadData();
    shoot("monster_list");
    // A balance of -1 falls short even of a price of zero. Gold is checked before stones, so the
    // complaint about stones can be reached only once the gold suffices.
    give(CurrencyType::Coin, -1);
    tapRow(0);
    confirm("ゴールドが足りない。");
    give(CurrencyType::Coin, 1e9);
    tapRow(0);
    confirm("石が足りない。");

    state().soldier_level = 100000;
    table().reloadData();
    expectTextsFit(game().getAlchemyTableViewList().size());
    shoot("monster_list_late");
}

TEST_F(Summon, ALongPriceShrinksOnlyWhileItIsThere) {
    using enum CurrencyType;
    constexpr Size kRow{260, 75};
    const auto cell = AlchemyTableViewCell::create(kRow);
    const auto* price = find<MonsterCostNode>(*cell);
    // Five costs at once are wider than the row, so the price is scaled down. Its right edge, the
    // position plus the scaled width, must stay within the 260 points of the row.
    cell->updateCostMonster({{Coin, 1e7}, {StoneRed, 999}, {StoneGreen, 999}, {StoneBlue, 999}, {StoneYellow, 999}});
    EXPECT_LT(price->getScale().x, 1);
    EXPECT_LE(price->getPosition().x + price->getWidth() * price->getScale().x, kRow.width);
    // The same cell gets a short price next, as when a table reuses its cells; a scale left over
    // from the long price would show here.
    cell->updateCostMonster({{Coin, 1}});
    EXPECT_EQ(price->getScale().x, 1);
}

TEST_F(Summon, WithoutTheCoinPictureTheListShowsItsRowsWithoutPrices) {
    const Soldier& monster = firstMonster();
    state().soldier_level = monster.levelRequireCount;
    // The frame has to be gone before the list opens, because the rows look for it while they are
    // built.
    loseFrame("main_common_1.plist", "main_item_coin_a.png");
    openList();
    EXPECT_GT(log.take("main_item_coin_a.png"), 0);
    EXPECT_THAT(rowTexts(0), Contains(monster.name));
    EXPECT_FALSE(find<MonsterCostNode>(row(0)));
    shoot("monster_list_without_coin");

    const Rect list = table().getWorldBox();
    // A drag by a third of the list's height has to move it off its top offset, which shows that
    // the rows still scroll without their prices.
    drag(list.center(), list.center() + Vec2{0, list.height / 3});
    EXPECT_NE(table().getContentOffset(), table().getTopOffset());
    const std::size_t last = game().getAlchemyTableViewList().size() - 1;
    EXPECT_FALSE(rowTexts(last).empty());
    give(CurrencyType::Coin, -1);
    tapRow(0);
    confirm("ゴールドが足りない。");
    close();
    EXPECT_FALSE(find<AlchemyTableView>());
}

TEST_F(Summon, TheShowRunsItsFullLengthInSilenceAndThenClosesTheList) {
    const Soldier& monster = firstMonster();
    makeRich();
    state().soldier_level = monster.levelRequireCount;
    openList();
    tapRow(0);
    confirm(monster.name + " を\n\n入手する？"); // This takes 0.25 s of the show.
    // The purchase is saved as soon as it is confirmed, long before the show ends, so closing the
    // game during the show does not lose the monster.
    EXPECT_TRUE(savedState().soldiers.contains(monster.id));

    // With the 0.25 s already spent, the waits add up to 2.5, 12, 14.6 and 14.75 s. The show must
    // still run at 14.6 s and be gone at 14.75 s.
    wait(2.25);
    shoot("summon_show_circle");
    // A tap on the button's place during the show must not shorten it, or the later checks would
    // find the layer gone.
    tap(findFrame("main_btn_continue_cancel.png")->getWorldBox().center());
    wait(9.5);
    shoot("summon_show_monster");
    wait(2.6);
    EXPECT_TRUE(find<MonsterBornLayer>());
    EXPECT_EQ(audio.musicVolume, 0);
    wait(0.15);
    EXPECT_FALSE(find<MonsterBornLayer>());
    EXPECT_EQ(audio.musicVolume, 1);

    wait(0.25);
    confirm(monster.name + "\n\nを手に入れた！");
    EXPECT_FALSE(find<AlchemyTableView>());
}

TEST_F(Summon, AMonsterWithoutAPictureSkipsTheShow) {
    const Soldier& monster = firstMonster();
    makeRich();
    gatherFellows(6); // The battle page then has no need of the monster's picture.
    ASSERT_FALSE(game().haveSoldier(monster.id));
    state().soldier_level = monster.levelRequireCount;
    openList();
    tapRow(0);
    // The sheet goes only after the question is open, so the list is built with its pictures and
    // the show is the step that misses one.
    FrameCache::getInstance()->removeSheet("main_local_3.plist");
    sayYes();
    log.take("");

    EXPECT_FALSE(find<MonsterBornLayer>());
    EXPECT_EQ(audio.musicVolume, 1);
    confirm(monster.name + "\n\nを手に入れた！");
}

TEST_F(Summon, EachCutInReplacesTheOneBefore) {
    AnimationLayer* cutIn = hub().addChild(AnimationLayer::create(), BaseRootScene::kDialogTag);
    for (const auto& [variant, pictures] : {std::pair(&AnimationLayer::showCompleteAllFood, 4U),
                                            {&AnimationLayer::showCompleteFood, 3U},
                                            {&AnimationLayer::showAfterSearch, 3U},
                                            {&AnimationLayer::showCompleteAllAreas, 3U},
                                            {&AnimationLayer::showCompleteArea, 4U}}) {
        (cutIn->*variant)();
        // The count also proves the replacement: the first cut-in has 4 + 3 = 7 pictures and the
        // second 3 + 3 = 6, whereas a second one laid over the first would give 13.
        EXPECT_EQ(findAll<ImageNode>(*cutIn).size(), pictures + 3) << "with two bands and the light";
    }
    wait(0.75);
    EXPECT_NEAR(findFrame("emission.png")->getRotation(), 90, 3);
    shoot("cut_in");
}

} // namespace
