/*
 * Holds the party's life in two fields, alive and last_dead_time, which dying and reviving always
 * set together. Death starts a wait of kDeadTimeMs, ended by time or by gold. Posting events and
 * saving are left to the caller.
 */
#include "Game/Logic/LifeLogic.h"

#include "Game/Logic/Precondition.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/TimerHelper.h"

namespace logic {

void dieImmediately(UserGameData& state, double nowMs) {
    state.alive = false;
    state.last_dead_time = nowMs;
}

void dieNow(UserGameData& state) {
    dieImmediately(state, TimerHelper::getTimeMilliSeconds());
}

void reviveNow(UserGameData& state) {
    state.alive = true;
    state.last_dead_time = 0;
}

bool canRevive(const UserGameData& state, double nowMs) {
    // The limit itself counts: a party that died at time T can revive from T + 1,800,000 ms on.
    return !state.alive && nowMs >= state.last_dead_time + kDeadTimeMs;
}

bool tryReviveByTime(UserGameData& state, double nowMs) {
    if (!canRevive(state, nowMs))
        return false;
    reviveNow(state);
    return true;
}

bool canReviveByCoin(const UserGameData& state) {
    return currency::getCostCoin(state.currency) >= kReviveCost;
}

bool reviveByCoin(UserGameData& state) {
    // Life is tested first, so that a living party never reaches the assertion.
    if (state.alive || !require(canReviveByCoin(state), "can not revive"))
        return false;
    currency::decreaseCoin(state.currency, kReviveCost);
    reviveNow(state);
    return true;
}

double getDeadRemainingTime_millies(const UserGameData& state, double nowMs) {
    // Ten minutes after death this gives (1,800,000 - 600,000) / 1000 = 1200 s.
    return state.alive ? 0 : (kDeadTimeMs - (nowMs - state.last_dead_time)) / kMsPerSecond;
}

double getDeadRemainingTime_sec(const UserGameData& state, double nowSeconds) {
    return getDeadRemainingTime_millies(state, nowSeconds * kMsPerSecond);
}

double getDeadRemainingTime(const UserGameData& state) {
    return getDeadRemainingTime_millies(state, TimerHelper::getTimeMilliSeconds());
}

} // namespace logic
