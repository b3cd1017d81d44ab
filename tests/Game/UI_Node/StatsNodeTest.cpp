/*
 * Drives the stats panel as the running game does, by reporting named values to the logic manager,
 * and reads the texts the panel then shows. Some tests call the panel's own update methods where
 * the event path does not matter. Time moves only through step and wait, so animated numbers can
 * be checked frame by frame.
 */
#include "Game/UI_Node/StatsNode.h"

#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Utils/Format.h"
#include "engine/actions/Actions.h"
#include "support/game/StageTest.h"

namespace {

using Type = StatsNode::Type;
using Texts = std::vector<std::string>;

class StatsNodeTest : public StageTest {
protected:
    StatsNodeTest() { windowPoints = {320, 693}; }

    static void post(const char* name, double value) { GameLogicManager::getInstance()->reportData(name, value); }
};

TEST_F(StatsNodeTest, LaysOutAndFollowsEXPUntilItLeavesTheScene) {
    const auto panel = StatsNode::create({Type::EXP, Type::EXPSpeed});
    add(panel);
    EXPECT_EQ(panel->getContentSize(), (Size{180, 59}));
    EXPECT_EQ(findText("0 EXP")->getPosition().x, 90);

    post(game_event::kUpdateExp, 1234);
    post(game_event::kUpdateExpSpeed, 0.6);
    EXPECT_EQ(texts(), (Texts{"1,234 EXP", "0.6 EXP/sec"}));
    EXPECT_EQ(findText("1,234")->getPosition(), (Vec2{90, 39}));
    EXPECT_EQ(findText("0.6")->getPosition(), (Vec2{90, 14}));

    // Leaving the scene ends the panel's interest in the events, and adding it again does not
    // bring it back. The 5 posted below therefore leaves 1,234 on show. The local handle keeps the
    // panel alive in between.
    panel->removeFromParent();
    add(panel);
    post(game_event::kUpdateExp, 5);
    EXPECT_TRUE(findText("1,234 EXP"));
}

TEST_F(StatsNodeTest, CountsCoinsInTenFramesAndTurnsRoundMidway) {
    add(StatsNode::create({Type::Coin, Type::CoinLevel}));
    EXPECT_EQ(texts(), (Texts{"0 G", "Lv.1"}));

    post(game_event::kUpdateCoin, 200);
    // The way from 0 to 200 is split over ten frames, so each frame adds 20.
    for (int frame = 1; frame <= 5; ++frame) {
        step();
        EXPECT_EQ(texts().front(), std::to_string(20 * frame) + " G");
    }
    // The count is at 100 when the goal changes. A new run of ten frames starts from there: (70 -
    // 100) / 10 is -3 a frame, so 97 comes first and 70 after nine more.
    post(game_event::kUpdateCoin, 70);
    step();
    EXPECT_EQ(texts().front(), "97 G");
    wait(9 * kFrameSeconds);
    EXPECT_EQ(texts().front(), "70 G");

    // The level follows the coins of all time and not the 70 in hand, and it is read again when a
    // coin value is posted.
    GameLogicManager::getInstance()->getUserGameData()->coin_all_time = 1e18;
    post(game_event::kUpdateCoin, 70);
    wait(1);
    EXPECT_EQ(texts(), (Texts{"70 G", "Max Lv."}));
}

TEST_F(StatsNodeTest, ShrinksOnlyATextThatIsTooWide) {
    StatsNode* panel = add(StatsNode::create({Type::Coin}));
    panel->updateCoin(1e15);
    // The long amount is scaled down to a width of 160. The short one that follows must get its
    // full scale back.
    EXPECT_NEAR(findText(" G")->getBoundingBox().width, 160, 0.01);
    panel->updateCoin(1);
    EXPECT_EQ(findText(" G")->getScale().x, 1);
}

TEST_F(StatsNodeTest, WaitEndsOnceAtZeroAndThePanelCanFadeAway) {
    StatsNode* panel = add(StatsNode::create({Type::WaitCountdown}));
    int ends = 0;
    panel->setOnWaitOver([&] { ++ends; });
    post(game_event::kBattleWaitCountdown, 65);
    EXPECT_EQ(texts(), Texts{"1 分 5 秒"});
    EXPECT_EQ(ends, 0);

    // A value below zero is shown as zero and ends the wait. The second one must not call the
    // handler again.
    post(game_event::kBattleWaitCountdown, -3);
    post(game_event::kBattleWaitCountdown, -4);
    EXPECT_EQ(texts(), Texts{format::formatTime(0)});
    EXPECT_EQ(ends, 1);

    // The point lies on the panel's background, so black after the fade shows that the background
    // fades with the node.
    EXPECT_NE(colorAt({20, 15}), color::kBlack);
    panel->runAction(act::fadeOut(0.5F));
    wait(0.5);
    EXPECT_EQ(colorAt({20, 15}), color::kBlack);
}

} // namespace
