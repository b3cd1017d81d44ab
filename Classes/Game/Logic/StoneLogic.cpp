/*
 * Runs the coin page on two timers kept in UserGameData. A call to tryCreateStone tries the stone
 * timer first and then the coin timer, and what drops is put in coin_in_screen. collectTreasure
 * moves it from there to the wallet; collected gold also raises coin_all_time, which picks the row
 * of kCoinLevels that sets the delays. Stones can be bought straight into the wallet as well,
 * without touching the page or its timers.
 */
#include "Game/Logic/StoneLogic.h"

#include "Game/Logic/Precondition.h"
#include "Game/Logic/WorldLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/RandomHelper.h"
#include "Utils/Saturate.h"
#include "Utils/TimerHelper.h"

#include <algorithm>
#include <optional>

namespace logic {
namespace {

struct CoinLevel {
    double goldCollected;
    float coinDelay;  ///< In units of kDelayUnitSeconds.
    float stoneDelay; ///< Likewise.
};

// The thresholds must ascend from 0, because getCoinLevel counts the rows reached and currentLevel
// turns that count into an index. With 24000 gold five rows are reached, so the fifth applies: a
// coin every 10 seconds outside World30, and a stone every 175.
constexpr std::array<CoinLevel, 11> kCoinLevels{{
    {0, 1, 71},
    {3000, 1.25F, 57},
    {8000, 1.5F, 47},
    {15000, 1.75F, 40},
    {24000, 2, 35},
    {34000, 2.25F, 31},
    {46000, 2.5F, 28},
    {59000, 2.75F, 25},
    {74000, 3, 23},
    {90000, 4, 21},
    {108000, 5, 19},
}};

constexpr float kDelayUnitSeconds = 5;
constexpr double kFirstStoneDelayMs = 25000;
constexpr std::size_t kPageCapacity = 25; ///< A stone may still drop on a full page.
constexpr double kCoinValue = 30;
constexpr double kStonePrice = 5000;
constexpr double kSpecialStonePrice = 50000;

/// By how many more of a colour the player has than of the scarcest.
constexpr std::array kStoneWeights{10, 5, 2, 1};

/// Which of the world's monsters, and which stone of its price, decides each of the first stones.
struct BeginnerStone {
    std::size_t monster;
    std::size_t stone;
};
constexpr std::array<BeginnerStone, 4> kBeginnerStones{{{0, 0}, {1, 0}, {2, 0}, {2, 1}}};

const CoinLevel& currentLevel(const UserGameData& state) {
    return kCoinLevels[getCoinLevel(state) - 1];
}

// Counts only the stones with an amount above 0 in the monster's price, so {2, 1} means the third
// monster's second stone. Empty when the world has too few monsters or the price too few stones.
std::optional<CurrencyType> findStone(const UserGameData& state, BeginnerStone wanted) {
    const std::vector<int> monsters = getMonstersOfCurrentWorld(state);
    if (wanted.monster >= monsters.size())
        return std::nullopt;
    std::size_t seen = 0;
    for (const auto& [type, amount] : ModelManager::getInstance()->getMonsterCostBuy(monsters[wanted.monster])) {
        if (isStone(type) && amount > 0 && seen++ == wanted.stone)
            return type;
    }
    return std::nullopt;
}

// Empty once stone_appear reaches 4 or when findStone finds nothing; randomStone then falls back
// on the weights.
std::optional<CurrencyType> beginnerStone(const UserGameData& state) {
    if (state.stone_appear < 0 || state.stone_appear >= std::ssize(kBeginnerStones))
        return std::nullopt;
    const auto colour = findStone(state, kBeginnerStones[state.stone_appear]);
    DebugLog("random stone beginer = %d for count = %d", static_cast<int>(colour.value_or(CurrencyType::Coin)),
             state.stone_appear);
    return colour;
}

CurrencyType weightedStone(const UserGameData& state) {
    using enum CurrencyType;
    constexpr std::array colours{StoneRed, StoneGreen, StoneBlue, StoneYellow};

    std::array<double, colours.size()> owned{};
    std::ranges::transform(colours, owned.begin(),
                           [&](CurrencyType colour) { return currency::getCostFromMap(state.currency, colour); });
    DebugLog("random params: R = %.0f, G = %.0f, B = %.0f, Y = %.0f, num = %d", owned[0], owned[1], owned[2], owned[3],
             state.stone_appear);

    // The weights depend on the distance to the smallest amount, not on the amounts themselves:
    // owning 0, 1, 2 and 7 gives 10, 5, 2 and 1.
    const int scarcest = saturate<int>(std::ranges::min(owned));
    std::array<int, colours.size()> weights{};
    std::ranges::transform(owned, weights.begin(),
                           [&](double amount) { return weightByNumOfStone(saturate<int>(amount), scarcest); });
    DebugLog("weight %d %d %d %d", weights[0], weights[1], weights[2], weights[3]);
    return colours[RandomHelper::getRandomByWeight(weights.data(), static_cast<int>(weights.size()))];
}

bool tryDropStone(UserGameData& state, double nowMs, Currency& dropped) {
    // Without a running timer the call only starts the wait, and the coin still gets its turn.
    if (state.last_treasure <= 0) {
        updateStoneAppearTime(state, nowMs);
        return false;
    }
    CurrencyType colour{};
    // When createStone refuses, the timer stays as it is, so the stone remains due and is tried
    // again on later calls.
    if (state.next_treasure > nowMs || !createStone(state, nowMs, colour))
        return false;
    dropped = {colour, 1};
    // Has to follow createStone, which raises stone_appear: the 25-second delay applies only while
    // that count is 0.
    updateStoneAppearTime(state, nowMs);
    return true;
}

bool tryDropCoin(UserGameData& state, double nowMs, Currency& dropped) {
    // On a full page the timer moves along with the clock, so no backlog of coins builds up while
    // there is no room.
    if (state.last_create_coin <= 0 || state.coin_in_screen.size() >= kPageCapacity) {
        state.last_create_coin = nowMs;
        return false;
    }
    const double dueMs = state.last_create_coin + getDelayCreateCoin(state) * kMsPerSecond;
    if (dueMs >= nowMs)
        return false;
    // The timer moves by one delay only, so the coins that fell due in an absence follow, one a tick.
    state.last_create_coin = dueMs;
    dropped = {CurrencyType::Coin, valueOfCoinCreateAt(dueMs / kMsPerSecond, state.start_time)};
    addCoinToScreen(state, dropped.type, dropped.value);
    return true;
}

} // namespace

// Depends on the order of CurrencyType: a stone placed outside this range would be treated as no
// stone.
bool isStone(CurrencyType type) {
    return type >= CurrencyType::StoneRed && type <= CurrencyType::StoneSpecial;
}

int getCoinLevel(const UserGameData& state) {
    const auto reached = std::ranges::count_if(
        kCoinLevels, [&](const CoinLevel& level) { return level.goldCollected <= state.coin_all_time; });
    return std::max(1, static_cast<int>(reached));
}

bool isMaxCoinLevel(const UserGameData&, int level) {
    return level >= std::ssize(kCoinLevels);
}

bool tryCreateStone(UserGameData& state, double nowMs, Currency& dropped) {
    dropped = {};
    // A stone that drops ends the call here. A coin due at the same moment keeps its timer and
    // follows on a later call.
    return tryDropStone(state, nowMs, dropped) || tryDropCoin(state, nowMs, dropped);
}

void checkAndFillCoin(UserGameData& state, double nowMs) {
    if (state.full_fill)
        return;
    // Adds 25 coins to whatever lies there already; full_fill keeps this from happening twice.
    state.coin_in_screen.insert(state.coin_in_screen.end(), kPageCapacity, {CurrencyType::Coin, kCoinValue});
    state.last_create_coin = nowMs;
    state.full_fill = true;
}

int addCoinToScreen(UserGameData& state, CurrencyType type, double value) {
    if (value > 0)
        state.coin_in_screen.emplace_back(type, value);
    return static_cast<int>(state.coin_in_screen.size());
}

bool collectTreasure(UserGameData& state, CurrencyType type, double value) {
    // Takes the first match only, so with several equal coins on the page each call collects one.
    const auto lying = std::ranges::find(state.coin_in_screen, Currency(type, value));
    if (lying == state.coin_in_screen.end())
        return false;
    state.coin_in_screen.erase(lying);
    currency::increaseCostData(state.currency, type, value);
    // Only gold counts towards the coin level. A stone restarts the wait from the moment it is
    // picked up, so one that fell due while it lay there does not drop at once.
    if (type == CurrencyType::Coin)
        state.coin_all_time += value;
    else
        updateStoneAppearTime(state, TimerHelper::getTimeMilliSeconds());
    return true;
}

double getDelayCreateCoin(const UserGameData& state) {
    // Here the coin level has no influence on coins: the delay stays at 5 seconds.
    if (state.current_world == GameWorldID::World30)
        return kDelayUnitSeconds;
    return kDelayUnitSeconds * currentLevel(state).coinDelay;
}

double valueOfCoinCreateAt(double, double) {
    return kCoinValue;
}

// After the first stone, level 1 waits 71 * 5 * 1000 = 355000 ms and level 11 waits 95000 ms.
double calculateDelayCreateStone(const UserGameData& state) {
    if (state.stone_appear == 0)
        return kFirstStoneDelayMs;
    return currentLevel(state).stoneDelay * kDelayUnitSeconds * kMsPerSecond;
}

void updateStoneAppearTime(UserGameData& state, double nowMs) {
    state.last_treasure = nowMs;
    state.next_treasure = nowMs + calculateDelayCreateStone(state);
    DebugLog("last treasure time is %s", TimerHelper::logTime(state.last_treasure).c_str());
    DebugLog("next treasure time is %s", TimerHelper::logTime(state.next_treasure).c_str());
}

bool haveStoneInScreen(const UserGameData& state) {
    return std::ranges::any_of(state.coin_in_screen, isStone, &Currency::type);
}

bool createStone(UserGameData& state, double, CurrencyType& colour) {
    if (haveStoneInScreen(state) || state.current_world == GameWorldID::NoWhere)
        return false;
    // The colour is chosen before the count goes up, because beginnerStone uses stone_appear as
    // its index. The other way round, the first entry of kBeginnerStones would be skipped.
    colour = randomStone(state);
    ++state.stone_appear;
    addCoinToScreen(state, colour, 1);
    return true;
}

CurrencyType randomStone(const UserGameData& state) {
    const auto fixed = beginnerStone(state);
    const CurrencyType colour = fixed ? *fixed : weightedStone(state);
    DebugLog("randomStone to = %d", static_cast<int>(colour));
    return colour;
}

int weightByNumOfStone(int amount, int scarcestAmount) {
    // Subtracting in 64 bits avoids overflow between distant ints. A surplus of 3 or more, or a
    // negative one, gets the last weight, 1.
    const std::int64_t surplus = std::int64_t{amount} - scarcestAmount;
    return surplus >= 0 && surplus < std::ssize(kStoneWeights) ? kStoneWeights[surplus] : kStoneWeights.back();
}

// Anything but a stone is priced at 0, which is why canBuyStone tests isStone before it looks at
// the wallet.
CostMap getCostOfStone(CurrencyType type, int count) {
    const double price = type == CurrencyType::StoneSpecial ? kSpecialStonePrice : kStonePrice;
    return currency::getCostMap(CurrencyType::Coin, isStone(type) ? price * count : 0);
}

bool canBuyStone(const UserGameData& state, CurrencyType type, int count) {
    return isStone(type) && currency::haveEnoughCost(state.currency, getCostOfStone(type, count));
}

bool buyStone(UserGameData& state, CurrencyType type, double count) {
    // The count is made whole before the check, so the number paid for is the number added.
    const int stones = saturate<int>(count);
    if (!require(stones > 0 && canBuyStone(state, type, stones), "Can not buy stone"))
        return false;
    currency::decreaseCostData(state.currency, getCostOfStone(type, stones));
    return currency::increaseCostData(state.currency, type, stones);
}

} // namespace logic
