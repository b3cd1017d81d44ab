/*
 * Builds the party's EXP speed in three stages, each stored in the state:
 * updateBaseIncreaseEXPSpeed, then updateIncreaseEXPSpeedWithItemOnline, then updateEXPSpeedByTap.
 * Each stage starts from the result of the one before, so a change to an early stage shows only
 * after the later ones have run too. The tap multiplier passes through the same stages. Offline
 * earnings branch off from the base speed alone, without online items or taps. Speeds are per
 * second and spans in milliseconds; updateEXP converts between them.
 */
#include "Game/Logic/ExpLogic.h"

#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace logic {
namespace {

constexpr float kBaseExpSpeed = 0.1F;
constexpr float kReviewFactor = 2;
constexpr float kOfflineFactor = 0.005F;

constexpr int kTapsPerBonusStep = 5;
constexpr float kTapBonusPerStep = 0.5F;
constexpr float kRareTapFactor = 10;
constexpr unsigned kLongestTapDelayMs = 1000;

/// Only whole percents count.
float effectShare(const ItemEffect& record) {
    // 12.9 percent gives 0.12.
    return std::trunc(record.effectPercent) / 100;
}

// The purchase time is in milliseconds, the effect's length in seconds.
double endOfEffectMs(const UserItem& item, const ItemEffect& record) {
    return item.bought + record.effectTime * kMsPerSecond;
}

// Online items add shares of the base speed, so two of 50 percent give 100 percent more. Click
// items multiply one another, so two of 50 percent make the tap multiplier 2.25 times as large.
void applyOnlineItem(UserGameData& state, UserItem& item, const ItemEffect& record, double elapsedMs) {
    using enum ItemEffect::Type;
    if (record.type == Online)
        state.item_exp_speed += effectShare(record) * state.base_exp_speed;
    else if (record.type == Click)
        state.item_tap_multiplier *= effectShare(record) + 1;
    if (elapsedMs > 0 && (record.type == Online || record.type == Click || record.type == StopClock))
        item.used += elapsedMs;
}

/// Revives the party if its dead time ran out before now, and gives the start of the span that is left to credit.
double settleDeadTime(UserGameData& state, double fromMs, double nowMs) {
    if (state.last_dead_time == 0) {
        DebugLog("some thing went wrong");
        return fromMs;
    }
    const double revivedMs = state.last_dead_time + kDeadTimeMs;
    // Still dead: the span stays whole, and its speed is 0.
    if (nowMs <= revivedMs)
        return fromMs;
    // This has to run before the revival. While the party is dead the speed is 0, so the span
    // earns nothing, yet Offline items still use up their time and those that ended are removed.
    updateEXPOfflineWithAliveStatus(state, revivedMs, fromMs, false);
    reviveNow(state);
    return revivedMs;
}

} // namespace

double getEXP(const UserGameData& state) {
    return currency::getCostEXP(state.currency);
}

void addEXP(UserGameData& state, double amount) {
    currency::increaseEXP(state.currency, amount);
}

void updateEXP(UserGameData& state, double startMs, double endMs, double speed) {
    // 5 EXP per second over 2000 ms credits 10.
    if (endMs > startMs)
        addEXP(state, speed * (endMs - startMs) / kMsPerSecond);
}

double getEXPSpeedOfSoldierInWorld(const Soldier& soldier, int level, const GameWorld& world) {
    return soldier::getSoldierExpSpeedAtLevel(soldier, level) * game_world::getEffectOfSoldier(world, soldier.id);
}

double getEXPSpeedOfSoldierInWorld(int soldierId, int level, int worldId) {
    const ModelManager& model = *ModelManager::getInstance();
    return getEXPSpeedOfSoldierInWorld(model.getSoldier(soldierId), level, model.getWorld(GameWorldID{worldId}));
}

double getEXPSpeedOfSoldierInCurrentWorld(const UserGameData& state, int soldierId) {
    const int level = getSoldier(state, soldierId).level;
    if (!ModelManager::getInstance()->haveWorld(state.current_world))
        return 0;
    return getEXPSpeedOfSoldierInWorld(soldierId, level, static_cast<int>(state.current_world));
}

void updateBaseIncreaseEXPSpeed(UserGameData& state) {
    const ModelManager& model = *ModelManager::getInstance();
    double speed = kBaseExpSpeed;
    for (const auto& [position, id] : state.attacking) {
        // Fellows on the attack list earn with the world's effect on them. The PassiveExp soldiers
        // below earn whether or not they are on that list, and without the world's effect.
        if (soldier::canShowOnAttackList(model.getSoldier(id)))
            speed += getEXPSpeedOfSoldierInCurrentWorld(state, id);
    }
    float multiplier = 1;
    for (const auto& [id, owned] : state.soldiers) {
        const Soldier& record = model.getSoldier(id);
        if (record.type == Soldier::Type::PassiveExp)
            speed += soldier::getSoldierExpSpeedAtLevel(record, owned.level);
        else if (record.type == Soldier::Type::ClickBonus)
            multiplier *= std::pow(static_cast<float>(record.expSpeed), static_cast<float>(owned.level));
    }
    // The field also multiplies the flat base speed, but not the tap multiplier.
    speed *= model.getFieldLevel(state.field).value;
    state.base_exp_speed = state.review_app ? speed * kReviewFactor : speed;
    state.tap_multiplier = multiplier;
}

bool updateIncreaseEXPSpeedWithItemOnline(UserGameData& state, double elapsedMs, std::vector<int>& expired,
                                          double nowMs) {
    // Starting again from the base values keeps repeated calls from piling up the items' effects.
    state.item_exp_speed = state.base_exp_speed;
    state.item_tap_multiplier = state.tap_multiplier;

    // The caller's list may already hold ids. Only those appended from here on are erased and
    // counted in the result.
    const std::size_t earlier = expired.size();
    for (auto& [id, item] : state.items) {
        const ItemEffect& record = ModelManager::getInstance()->getItem(id);
        // An item of any type is removed here, Offline ones included. One that ends exactly now
        // still takes effect.
        if (endOfEffectMs(item, record) < nowMs)
            expired.push_back(id);
        else
            applyOnlineItem(state, item, record, elapsedMs);
    }
    // Erasing inside the loop above would invalidate its iterator.
    for (std::size_t i = earlier; i < expired.size(); ++i)
        state.items.erase(expired[i]);
    return expired.size() > earlier;
}

void updateEXPSpeedByTap(UserGameData& state, bool, double& lastBonus) {
    double boost = 0;
    lastBonus = 0;
    for (int tap = 0; tap < state.tap_count; ++tap) {
        // Each group of five taps is worth half a multiplier more than the last. Seven taps at
        // multiplier 1 give 5 * 0.5 + 2 * 1 = 4.5, with a last bonus of 1; a rare enemy makes that
        // 45 and 10.
        const int step = tap / kTapsPerBonusStep + 1;
        lastBonus = static_cast<float>(step) * state.item_tap_multiplier * kTapBonusPerStep;
        boost += lastBonus;
    }
    if (state.having_rare && boost > 0) {
        boost *= kRareTapFactor;
        lastBonus *= kRareTapFactor;
    }
    state.online_exp_speed = state.item_exp_speed + boost;
}

double getExpSpeedOnline(const UserGameData& state) {
    return state.alive ? state.online_exp_speed : 0;
}

void countTap(UserGameData& state, double nowMs) {
    if (state.tap_count < kMaxTapCount)
        state.tap_decay_delay = getDelayToDecreaseTapCount(++state.tap_count);
    state.last_tap_time = nowMs;
}

bool tryDecreaseTapCount(UserGameData& state, double nowMs) {
    // The delay must have passed in full; at exactly the delay the tap still counts.
    if (state.tap_count <= 0 || state.last_tap_time <= 0 || nowMs - state.last_tap_time <= state.tap_decay_delay)
        return false;
    --state.tap_count;
    // Moving on by the delay rather than to now keeps the remainder, so late calls catch up. With
    // a delay of 250, a last tap at 1000 and now at 1600, two calls each drop a tap and a third
    // does not.
    state.last_tap_time += state.tap_decay_delay;
    return true;
}

float getDelayToDecreaseTapCount(int tapCount) {
    // The rate doubles at 3, 7, 15, 31... taps.
    const unsigned decaysPerSecond = std::bit_floor(static_cast<unsigned>(std::max(tapCount, 1)) + 1) / 2;
    const unsigned wholeMs = kLongestTapDelayMs / decaysPerSecond;
    return static_cast<float>(wholeMs);
}

double getBaseExpSpeedOffline(const UserGameData& state) {
    if (!state.alive)
        return 0;
    double bonus = 0;
    if (haveSoldier(state, kOfflineSoldierId)) {
        const int level = getSoldier(state, kOfflineSoldierId).level;
        bonus = ModelManager::getInstance()->getSoldierExpSpeedAtLevel(kOfflineSoldierId, level);
    }
    // A base speed of 1000 gives 5 per second; a soldier's bonus of 1 doubles that to 10.
    return state.base_exp_speed * kOfflineFactor * (1 + bonus);
}

void updateEXPOffline(UserGameData& state, double nowMs) {
    double fromMs = state.last_calculate_time;
    // Settling may revive the party, so it comes before the speed of the remaining span is taken.
    if (!state.alive)
        fromMs = settleDeadTime(state, fromMs, nowMs);
    updateEXPOfflineWithAliveStatus(state, nowMs, fromMs, state.alive);
    // This is set even if the clock went back, so that the next span starts from the present time.
    state.last_calculate_time = nowMs;
}

// The end comes before the start here, the reverse of updateEXP. Whether the party lives is read
// from the state, not from the last argument.
void updateEXPOfflineWithAliveStatus(UserGameData& state, double toMs, double fromMs, bool) {
    const double speed = getBaseExpSpeedOffline(state);
    updateEXP(state, fromMs, toMs, speed);

    std::vector<int> ended;
    for (auto& [id, item] : state.items) {
        const ItemEffect& record = ModelManager::getInstance()->getItem(id);
        if (record.type != ItemEffect::Type::Offline)
            continue;
        const double endMs = endOfEffectMs(item, record);
        // The overlap of the span with the item's life, or 0 if they do not meet. For a span from
        // 0 to 100 seconds and an item bought at 40 that lasts 30, it is 30 seconds; at 50 percent
        // that adds 15 seconds' worth of the plain speed.
        const double activeMs = std::max(0.0, std::min(toMs, endMs) - std::max(fromMs, item.bought));
        updateEXP(state, 0, activeMs, effectShare(record) * speed);
        item.used += activeMs;
        if (endMs < toMs)
            ended.push_back(id);
    }
    for (const int id : ended)
        state.items.erase(id);
}

} // namespace logic
