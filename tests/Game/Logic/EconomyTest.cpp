/*
 * Checks what the player can buy, own, arrange and collect, and what is refused. The fixture has
 * play under way before a test body runs, so a test sets the wallet or the state directly, calls
 * the game or a logic function, and compares balances, lists and events. Refusals go through one
 * helper, which demands that a refused action leaves no trace but a log entry. Coins and stones
 * depend on the clock too, so their tests also move time, and the draw of stone colours is fed
 * with chosen random numbers.
 */
#include "Game/Logic/ItemLogic.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Logic/SoldierSort.h"
#include "Game/Logic/StoneLogic.h"
#include "Game/Logic/WorldLogic.h"
#include "LogicTest.h"

using namespace fixture;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CurrencyType;

namespace {

class Economy : public LogicTest {
protected:
    Economy() { beginPlay(); }

    static void makeRich() {
        for (const CurrencyType type : {EXP, Coin, StoneRed, StoneGreen, StoneBlue, StoneYellow, StoneSpecial})
            give(type, 1e6);
    }

    // Reads positions from 0 upwards until one gives id 0, which marks an empty place, so the list
    // ends at the first gap.
    static std::vector<int> party() {
        std::vector<int> ids;
        while (const int id = game().getSoldierIDAtPosition(static_cast<int>(ids.size())))
            ids.push_back(id);
        return ids;
    }

    // A refusal has to return false, log the given text at least once, leave the whole state equal
    // to the copy taken before, and post nothing. Older events are discarded first so that they
    // cannot be mistaken for events of the action. The trace names the refusal, since several
    // calls share these checks.
    void expectRefused(const char* assertion, const std::function<bool()>& action) {
        SCOPED_TRACE(assertion);
        const UserGameData before = state();
        takeEvents();
        EXPECT_FALSE(action());
        EXPECT_GE(log.take(assertion), 1);
        EXPECT_EQ(state(), before);
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
};

TEST_F(Economy, WhatTheWalletDoesNotCoverIsRefused) {
    give(EXP, 10);
    game().buySoldier(kCheapHuman);
    // One coin short of the 100 that the monster and the item cost. The experience went into the
    // first soldier.
    give(Coin, 99);
    expectRefused("Can not buy this soldier", [] { return game().buySoldier(kDearHuman); });
    expectRefused("Can not buy this soldier", [] { return game().unlockMonster(kCheapMonster); });
    expectRefused("Can not upgrade this soldier", [] { return game().upgradeSoldier(kCheapHuman); });
    expectRefused("Can not buy this item", [] { return game().buyItem(kClickItem); });
    expectRefused("Can not buy stone", [] { return game().buyStone(StoneRed); });
    expectRefused("Field can not upgrade", [] { return game().upgradeFieldItem(); });
    expectRefused("can not upgrade trial", [] { return game().upgradeTrial(); });
    // Death is set directly so that the revival is refused for want of coins and not because the
    // party is alive.
    state().alive = false;
    expectRefused("can not revive", [] { return game().reviveByCoin(); });
}

TEST_F(Economy, WhatMoneyCannotBuyIsRefused) {
    makeRich();
    game().buySoldier(kDearHuman);
    game().buyItem(kClickItem);
    // Two rounds lead from level 1 to level 3, the highest in the test tables. The chain stops at
    // the first upgrade that fails.
    for (int level = 2; level <= 3; ++level)
        ASSERT_TRUE(game().upgradeSoldier(kDearHuman) && game().upgradeFieldItem() && game().upgradeTrial());
    EXPECT_TRUE(game().isSoldierMaxLevel(kDearHuman) && game().isMaxLevelField());
    EXPECT_EQ(game().getEXP(), 1e6 - 600 - 6000);
    EXPECT_EQ(game().getCoin(), 1e6 - 100 - 6000);

    expectRefused("Can not buy this soldier", [] { return game().buySoldier(kDearHuman); });
    expectRefused("Can not upgrade this soldier", [] { return game().upgradeSoldier(kDearHuman); });
    EXPECT_EQ(log.take("Already max level"), 1);
    expectRefused("Can not upgrade this soldier", [] { return game().upgradeSoldier(kCheapHuman); });
    expectRefused("Soldier is not a monster", [] { return game().unlockMonster(kCheapHuman); });
    expectRefused("Soldier not found", [] { return game().setFormation(0, kCheapHuman); });
    expectRefused("Can not buy this item", [] { return game().buyItem(kClickItem); });
    expectRefused("Can not buy stone", [] { return game().buyStone(Coin); });
    expectRefused("Field can not upgrade", [] { return game().upgradeFieldItem(); });
    expectRefused("can not upgrade trial", [] { return game().upgradeTrial(); });
    expectRefused("Can not move to this world", [] { return game().moveToWorld(GameWorldID::World30); });
    expectRefused("World not found", [] { return game().moveToWorld(GameWorldID{3}); });
    // The model reports these unknown ids as well.
    expectRefused("", [] { return game().buySoldier(999); });
    expectRefused("", [] { return game().buyItem(999); });
}

TEST_F(Economy, EachPurchaseTellsTheScreensInOrder) {
    makeRich();
    game().buySoldier(kCheapHuman);
    // Taking the events after each purchase empties the record, so each list holds the events of
    // one purchase, and their order is part of the check.
    EXPECT_EQ(takeEvents(),
              (Names{"update_exp_speed", "update_exp", "update_fellow_info", "update_fellow_number", "party_change"}));
    game().upgradeSoldier(kCheapHuman);
    EXPECT_EQ(takeEvents(),
              (Names{"update_exp_speed", "party_change", "update_exp", "update_fellow_info", "new_monster"}));
    game().unlockMonster(kCheapMonster);
    EXPECT_EQ(takeEvents(), (Names{"update_coin", "stone_change", "update_exp_speed", "update_fellow_info",
                                   "update_fellow_number", "party_change"}));
    game().buyItem(kClickItem);
    EXPECT_EQ(takeEvents(), (Names{"update_exp_speed", "update_coin", "update_item_info"}));
    game().upgradeFieldItem();
    EXPECT_EQ(takeEvents(), (Names{"field_change", "update_coin", "update_exp_speed", "update_exp"}));
    game().buyStone(StoneSpecial);
    EXPECT_EQ(takeEvents(), (Names{"stone_change", "update_coin"}));

    // Starting from 1,000,000, the monster takes 100 coins, the item 100, the field 1,000 and the
    // special stone 50,000. The monster also costs the one red stone missing below.
    EXPECT_THAT(payloads["update_coin"], ElementsAre(999'900.0, 999'800.0, 998'800.0, 948'800.0));
    EXPECT_EQ(game().getStone(StoneRed), 999'999);
    EXPECT_EQ(game().getStone(StoneSpecial), 1'000'001);
}

TEST_F(Economy, ThePartyKeepsItselfSortedAndAFullOneTakesNobody) {
    makeRich();
    for (const int id : {kCheapMonster, kDearHuman, kCheapHuman, kTapSoldier})
        game().buySoldier(id);
    // The slowest stands first. The tap soldier was bought too but takes no place, and
    // setFormation refuses it further down.
    EXPECT_THAT(party(), ElementsAre(kCheapHuman, kDearHuman, kCheapMonster));
    game().upgradeSoldier(kDearHuman);
    EXPECT_THAT(party(), ElementsAre(kCheapHuman, kDearHuman, kCheapMonster)) << "equal speeds go by id";
    game().upgradeSoldier(kDearHuman);
    EXPECT_THAT(party(), ElementsAre(kCheapHuman, kCheapMonster, kDearHuman));
    EXPECT_FALSE(game().setFormation(0, kDearHuman));
    EXPECT_FALSE(game().setFormation(0, kTapSoldier));

    for (const int id : {kLocalHuman, kDearMonster, kLocalMonster})
        game().buySoldier(id);
    // The three purchases above fill the sixth and last place. This soldier is a copy under
    // another id, handed straight to the logic. The purchase still succeeds, and the flag starts
    // as true so that the check proves it gets cleared.
    Soldier seventh = model().getSoldier(kCheapHuman);
    seventh.id = 4;
    bool partyChanged = true;
    bool newMonster = false;
    EXPECT_TRUE(logic::buySoldier(state(), seventh, partyChanged, newMonster));
    EXPECT_FALSE(partyChanged);
    EXPECT_EQ(party().size(), 6U);
}

TEST_F(Economy, TheListsFollowOwnershipPartyAndWorld) {
    EXPECT_THAT(game().getSoldierTableViewList(), ElementsAre(1001, 1003, 1002, kCheapHuman, kDearHuman));
    EXPECT_THAT(game().getAlchemyTableViewList(), ElementsAre(kCheapMonster, kDearMonster));

    makeRich();
    game().unlockMonster(kDearMonster);
    // Writing the entry directly makes the monster owned without giving it a place, so it shows up
    // in the second list. Putting it at position 0 pushes the other monster out, and the two
    // change lists.
    state().soldiers[kCheapMonster] = {kCheapMonster, 1};
    EXPECT_THAT(game().getSoldierTableViewList2(), ElementsAre(kCheapMonster));
    EXPECT_THAT(game().getAlchemyTableViewList(), IsEmpty());
    EXPECT_TRUE(game().setFormation(0, kCheapMonster));
    EXPECT_THAT(game().getSoldierTableViewList(),
                ElementsAre(1001, 1003, 1002, kCheapHuman, kDearHuman, kCheapMonster));
    EXPECT_THAT(game().getSoldierTableViewList2(), ElementsAre(kDearMonster));

    state().current_world = GameWorldID::World30;
    // In this world the two humans move from the first list to the second, while the party's
    // monster stays where it was.
    EXPECT_THAT(game().getSoldierTableViewList(), ElementsAre(1001, 1003, 1002, kCheapMonster));
    EXPECT_THAT(game().getSoldierTableViewList2(), ElementsAre(kCheapHuman, kDearHuman, kLocalHuman, kDearMonster));
    EXPECT_THAT(sort::sortSoldierBySpeed({kCheapMonster, kLocalHuman, kCheapHuman}, false),
                ElementsAre(kLocalHuman, kCheapMonster, kCheapHuman));
}

TEST_F(Economy, FellowLevelsUnlockMonstersAndMarkEachOnce) {
    give(EXP, 1000);
    game().buySoldier(kCheapHuman);
    game().buySoldier(kOfflineSoldier);
    int missing = 0;
    EXPECT_FALSE(game().isUnlockedMonster(kDearMonster, missing));
    EXPECT_EQ(missing, 3);

    game().upgradeSoldier(kCheapHuman);
    EXPECT_TRUE(game().haveNewMonsterMark());
    game().setHaveNoNewMonsterMark();
    game().upgradeSoldier(kCheapHuman);
    EXPECT_FALSE(game().haveNewMonsterMark());

    // The flag tells the two reasons for a refusal apart: true while coins are lacking, false once
    // the coins suffice and the red stone is what is missing.
    bool coinsShort = false;
    EXPECT_FALSE(game().canBuyMonster(kCheapMonster, coinsShort));
    EXPECT_TRUE(coinsShort);
    give(Coin, 100);
    EXPECT_FALSE(game().canBuyMonster(kCheapMonster, coinsShort));
    EXPECT_FALSE(coinsShort);
    give(StoneRed, 1);
    EXPECT_TRUE(game().canBuyMonster(kCheapMonster, coinsShort));

    state().soldier_level = 50;
    logic::finishWorld(state(), GameWorldID::World2);
    EXPECT_EQ(logic::realSoldierLevelRequireCount(state(), 100), 45 + 30);
}

TEST_F(Economy, AnActiveItemBlocksItsKind) {
    using enum ItemEffect::Type;
    makeRich();
    game().buyItem(kOnlineItem);
    EXPECT_TRUE(game().canBuyItemType(Click));
    EXPECT_FALSE(game().canBuyItemType(Online));
    EXPECT_FALSE(game().canBuyItemType(None));
    EXPECT_TRUE(logic::removeItem(state(), kOnlineItem));
    EXPECT_FALSE(logic::removeItem(state(), kOnlineItem));
    EXPECT_TRUE(game().canBuyItem(kOnlineItem));
}

TEST_F(Economy, OnlyWhatLiesOnThePageCanBeCollected) {
    EXPECT_FALSE(game().collectTreasure({Coin, 9999}));
    EXPECT_FALSE(game().collectTreasure({StoneRed, 1}));
    EXPECT_THAT(takeEvents(), IsEmpty());
    // No tick runs in this loop, so nothing new drops and it ends when the page has no such coin
    // left: 25 * 30 = 750.
    while (game().collectTreasure({Coin, 30})) {
    }
    EXPECT_EQ(game().getCoin(), 750);
    EXPECT_EQ(state().coin_all_time, 750);

    play(30);
    takeEvents();
    EXPECT_TRUE(game().collectTreasure({StoneRed, 1}));
    EXPECT_THAT(takeEvents(), ElementsAre("stone_change", "stone_disappear"));
    EXPECT_EQ(game().getStone(StoneRed), 1);
    // The wait for the next stone, 355 seconds at this level, starts when this one is collected.
    EXPECT_EQ(state().next_treasure, clock.nowMs + 355'000);
}

TEST_F(Economy, CoinsDropAFullDelayAfterThereIsRoomAndCatchUpAfterAnAbsence) {
    state().current_world = GameWorldID::NoWhere; // No stones.
    tickAfter(100);
    // The 100 seconds spent with a full page earn no credit. The wait of 5 seconds starts over,
    // and a coin falls once it is exceeded, here by a millisecond.
    state().coin_in_screen.clear();
    tickAfter(5);
    EXPECT_THAT(game().getCoinsInScreen(), IsEmpty());
    tickAfter(0.001);
    EXPECT_EQ(game().getCoinsInScreen().size(), 1U);

    goAway(1000);
    // 1000 seconds away are worth 200 coins, but they arrive one to a tick: 12 ticks turn 1 coin
    // into 13, and the page stops at 25.
    play(0.5);
    EXPECT_EQ(game().getCoinsInScreen().size(), 13U);
    play(5);
    EXPECT_EQ(game().getCoinsInScreen().size(), 25U);
}

TEST_F(Economy, HigherCoinLevelsTradeCoinsForStones) {
    // Counts one stone as already seen. The first stone of a new game comes within 30 seconds and
    // would not follow the delays below.
    state().stone_appear = 1;
    for (const auto& [collected, level, coinSeconds, stoneSeconds] : std::vector<std::array<double, 4>>{
             {-1, 1, 5, 355}, {2999, 1, 5, 355}, {3000, 2, 6.25, 285}, {107999, 10, 20, 105}, {1e9, 11, 25, 95}}) {
        state().coin_all_time = collected;
        EXPECT_EQ(game().getCoinLevel(), level);
        EXPECT_EQ(game().isMaxCoinLevel(game().getCoinLevel()), level == 11);
        EXPECT_EQ(logic::getDelayCreateCoin(state()), coinSeconds);
        EXPECT_EQ(logic::calculateDelayCreateStone(state()), stoneSeconds * 1000);
    }
    // The total is still 1e9 from the last row, yet in this world coins fall at the delay of the
    // first level.
    state().current_world = GameWorldID::World30;
    EXPECT_EQ(logic::getDelayCreateCoin(state()), 5);
}

TEST_F(Economy, TheFirstStonesSuitTheFirstMonstersAndLaterOnesFavourScarceColours) {
    state().current_world = GameWorldID::World8;
    for (const CurrencyType colour : {StoneRed, StoneGreen, StoneRed, StoneGreen}) {
        EXPECT_EQ(logic::randomStone(state()), colour);
        // The draw itself does not count stones, so the test moves the counter that picks the
        // colour.
        ++state().stone_appear;
    }

    state().currency = {{StoneRed, 3}, {StoneGreen, 5}, {StoneBlue, 4}, {StoneYellow, 9}};
    std::map<CurrencyType, int> drawn;
    // Each number from 0 to 17 is drawn once, which lays the weights bare. The scarcer a colour,
    // the heavier it weighs: red with 3 stones gets 10 of 18, blue with 4 gets 5, green with 5
    // gets 2 and yellow with 9 gets 1.
    for (unsigned draw = 0; draw < 18; ++draw) {
        random.queued32 = {draw};
        ++drawn[logic::randomStone(state())];
    }
    EXPECT_EQ(drawn, (std::map<CurrencyType, int>{{StoneRed, 10}, {StoneGreen, 2}, {StoneBlue, 5}, {StoneYellow, 1}}));
}

TEST_F(Economy, AShareCountsForItsDay) {
    EXPECT_FALSE(game().isAlreadySharedTwitterToday());
    game().increaseCoinByShareTwitter(500);
    // The restart comes without a stop, so the share and its coins must already be on the disk.
    killAndRestart();
    EXPECT_TRUE(game().isAlreadySharedTwitterToday());
    EXPECT_EQ(game().getCoin(), 500);
    clock.advance(24 * 3600);
    EXPECT_FALSE(game().isAlreadySharedTwitterToday());
}

} // namespace
