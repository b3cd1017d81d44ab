/*
 * Checks arithmetic on a CostMap used as a wallet, and its conversion to and from plain maps. A
 * test builds a wallet, passes it to the currency functions and compares the whole map, so a stray
 * entry also fails it. Amounts may go below zero, and the log tells when a wallet was overdrawn.
 */
#include "Game/Model/CurrencyModel.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using enum CurrencyType;
using CurrencyTest = EngineTest;

TEST_F(CurrencyTest, AWalletCoversACostWhenNoPositiveEntryExceedsIt) {
    const CostMap wallet{{Coin, 100}, {EXP, -5}};
    EXPECT_TRUE(currency::haveEnoughCost(wallet, {{Coin, 100}}));
    EXPECT_FALSE(currency::haveEnoughCost(wallet, {{Coin, 100.5}}));
    EXPECT_FALSE(currency::haveEnoughCost(wallet, {{Coin, 1}, {StoneRed, 1}}));
    // Entries that are not above zero are not compared: EXP 0 passes against -5, and NAN is not
    // greater than anything.
    EXPECT_TRUE(currency::haveEnoughCost(wallet, {{EXP, 0}, {StoneRed, -1}, {StoneBlue, NAN}}));
}

TEST_F(CurrencyTest, OnlyTheSingleAmountFormsRefuseToAddNothingOrLess) {
    CostMap wallet{{Coin, 10}};
    EXPECT_FALSE(currency::increaseCoin(wallet, -1));
    EXPECT_FALSE(currency::increaseEXP(wallet, 0));
    EXPECT_EQ(wallet, (CostMap{{Coin, 10}}));

    EXPECT_TRUE(currency::increaseEXP(wallet, 1.5));
    EXPECT_TRUE(currency::increaseCostData(wallet, Currency(Coin, -4)));
    EXPECT_EQ(wallet, (CostMap{{EXP, 1.5}, {Coin, 6}}));
}

TEST_F(CurrencyTest, OverdrawingIsReportedAndLeavesADebt) {
    CostMap wallet{{Coin, 40}, {EXP, 7}};
    // Taking away -10 adds 10, so Coin becomes 50; the next call empties EXP exactly, which is no
    // overdraft.
    currency::decreaseCoin(wallet, -10);
    currency::decreaseEXP(wallet, 7);
    EXPECT_EQ(log.take("doest not have enough"), 0);

    EXPECT_TRUE(currency::decreaseCostData(wallet, CostMap{{Coin, 100}, {StoneRed, 1}}));
    EXPECT_EQ(log.take("Destination doest not have enough value to subtract"), 2);
    EXPECT_EQ(wallet, (CostMap{{EXP, 0}, {Coin, -50}, {StoneRed, -1}}));
}

TEST_F(CurrencyTest, MapsAreKeyedByTheNumberOfTheCurrency) {
    EXPECT_EQ(data::convertCostToMap({{EXP, 1.5}, {StoneSpecial, 3}}), (VariantMap{{"0", 1.5}, {"6", 3.0}}));
    // The key "x" reads as 0, which is EXP.
    EXPECT_EQ(data::getCostFromMap({{"x", 2}, {"9", 4.0}}), (CostMap{{EXP, 2}, {CurrencyType{9}, 4}}));
    EXPECT_EQ(data::convertCurrencyToMap({StoneBlue, 2}), (VariantMap{{"type", 4}, {"value", 2.0}}));
    EXPECT_EQ(data::getCurrencyFromMap({{"type", 4}}), Currency(StoneBlue, 0));
}

} // namespace
