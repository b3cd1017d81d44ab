/*
 * Settles boss fights by comparing the party's EXP with the boss's hit points. beginBattleWithBoss
 * and endBattleWithBoss bracket a battle through last_boss_begin_time, where 0 means that none is
 * open. In single mode the number of finished worlds gives the boss id, requireSingleModeBoss
 * checks it, and playWithBoss then pays the reward or kills the party. The group path writes its
 * result into an OnlineBoss and leaves the player's state alone; the reward is worked out
 * separately from a list of attacks. The last_boss times are in seconds, while nowMs and
 * last_dead_time are in milliseconds.
 */
#include "Game/Logic/BossLogic.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/WorldLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/TimerHelper.h"

#include <algorithm>
#include <cmath>

namespace logic {
namespace {

constexpr double kGroupFightWaitMs = 10 * kMsPerSecond;
/// Even a party without EXP is seen to scratch the boss.
constexpr double kLeastShownDamage = 10;
constexpr double kWholePercent = 100;

struct Contribution {
    int attacks = 0;
    int kills = 0;
    double damage = 0;
};

// The list may mix bosses and members, so both ids have to match. The damage is not capped here:
// overkill can lift the sum above the boss's hit points.
Contribution sumAttacks(int bossId, const std::vector<OnlineAttack>& attacks, const std::string& memberId) {
    Contribution sum;
    for (const OnlineAttack& attack : attacks) {
        if (attack.boss_id != bossId || attack.attack_member != memberId)
            continue;
        DebugLog("Decrease hp : %f", attack.decrease_hp);
        ++sum.attacks;
        sum.kills += attack.boss_defeated ? 1 : 0;
        sum.damage += attack.decrease_hp;
    }
    return sum;
}

/// Each percent of damage earns the boss's whole reward. Beyond that a cap holds: twice the reward without a killing
/// attack, halved by each one.
double rewardFor(const Boss& boss, double percent, int kills) {
    // With a reward of 1000, 0.5 percent pays 500. At 1.5 percent the product of 1500 passes 1000,
    // so the cap replaces it: 2000 without a kill, 1000 with one, 500 with two.
    const double reward = std::max(1.0, boss.reward * percent);
    return std::floor(reward > boss.reward ? std::ldexp(boss.reward, 1 - kills) : reward);
}

} // namespace

double beginBattleWithBoss(UserGameData& state) {
    state.last_boss_begin_time = TimerHelper::getTimeInSecond();
    return state.last_boss_begin_time;
}

void endBattleWithBoss(UserGameData& state, Boss::Mode mode) {
    // A second call finds no open battle and changes nothing.
    if (state.last_boss_begin_time <= 0)
        return;
    const double nowSeconds = TimerHelper::getTimeInSecond();
    // Moving both times forward by the battle's length takes it out of the play time and the dead
    // time. The minimum keeps the death from landing in the future. If the clock was set back
    // during the battle, nothing is shifted.
    if (const double length = nowSeconds - state.last_boss_begin_time; length > 0) {
        state.start_time += length;
        if (!state.alive) {
            state.last_dead_time =
                std::min(state.last_dead_time + length * kMsPerSecond, TimerHelper::getTimeMilliSeconds());
        }
    }
    state.last_boss_begin_time = 0;
    if (mode == Boss::Mode::Multi)
        state.last_boss_end_time = nowSeconds;
}

float getBossDecreasePercent(const UserGameData& state, const Boss& boss) {
    const double damage = std::max(getEXP(state), kLeastShownDamage);
    if (damage >= boss.hp)
        return kWholePercent;
    // With 1000 EXP against 1000000 hit points a group boss loses 0.1 percent, a world's boss 3 /
    // 6 or 50 percent. The damage is at least 10 and the hit points are above it here, so both
    // logarithms are at least 1 and the division is sound.
    const double share = boss.mode == Boss::Mode::Multi ? damage / boss.hp : std::log10(damage) / std::log10(boss.hp);
    return static_cast<float>(share * kWholePercent);
}

double getBossBattleTime(float decreasePercent) {
    constexpr float kShortestSeconds = 2;
    constexpr float kSecondsPerPercent = 0.1F;
    // 50 percent takes 5 seconds and 100 percent takes 10; anything up to 20 percent takes the
    // shortest time.
    return std::max(kShortestSeconds, decreasePercent * kSecondsPerPercent);
}

int getNextSingleModeBossID(const UserGameData& state) {
    // This relies on single-mode boss ids running from 1 without gaps: with two worlds finished,
    // boss 3 is next.
    return static_cast<int>(state.finished_world.size()) + 1;
}

bool requireSingleModeBoss(const UserGameData& state) {
    return require(state.current_world != GameWorldID::NoWhere &&
                       ModelManager::getInstance()->haveSingleModeBoss(getNextSingleModeBossID(state)),
                   "ERROR, no boss in that world");
}

bool playWithSingleModeBoss(UserGameData& state) {
    // The check has to come first, since it keeps the lookup from asking for a boss that does not
    // exist.
    return requireSingleModeBoss(state) &&
           playWithBoss(state, ModelManager::getInstance()->getSingleModeBoss(getNextSingleModeBossID(state)));
}

bool playWithBoss(UserGameData& state, const Boss& boss) {
    // EXP equal to the hit points is enough to win.
    if (getEXP(state) < boss.hp) {
        dieNow(state);
        return false;
    }
    addEXP(state, boss.reward);
    if (boss.mode == Boss::Mode::Single)
        finishWorld(state, state.current_world);
    return true;
}

bool didKillFinalSingleModeBoss(const UserGameData& state) {
    return state.finished_world.size() >= ModelManager::getInstance()->getSingleModeBoss().size();
}

bool canBattleWithBossInMultiMode(const UserGameData& state, int bossId) {
    return bossId == state.boss_online.id;
}

void calculateMultiBossInfoAfterBattle(const UserGameData& state, OnlineBoss& boss) {
    // The status is decided before the clamp, because a clamped 0 could no longer tell a dead boss
    // from one at exactly 0. bf_bt_hp keeps its value.
    const double left = boss.bf_bt_hp - getEXP(state);
    boss.af_bt_stt = left < 0 ? OnlineBoss::Status::Dead : OnlineBoss::Status::Alive;
    boss.af_bt_hp = std::max(left, 0.0);
}

bool playWithMultiModeBoss(const UserGameData& state, OnlineBoss& boss) {
    calculateMultiBossInfoAfterBattle(state, boss);
    return boss.af_bt_stt == OnlineBoss::Status::Dead;
}

double getWaitForBattleRemainingTime(const UserGameData& state, double nowMs) {
    // A fight that ended 4 seconds ago leaves 6. A last_boss_end_time of 0 gives a large negative
    // number, so no wait.
    return (kGroupFightWaitMs - (nowMs - state.last_boss_end_time * kMsPerSecond)) / kMsPerSecond;
}

bool isWaitingForBattle(const UserGameData& state, double nowMs) {
    return getWaitForBattleRemainingTime(state, nowMs) > 0;
}

bool getRewardFromMultiBoss(int bossId, const std::vector<OnlineAttack>& attacks, const OnlineMember& member,
                            VariantMap& report) {
    const Boss& boss = ModelManager::getInstance()->getMultiModeBoss(bossId);
    const Contribution own = sumAttacks(bossId, attacks, member.id);
    double damage = 0;
    double percent = 0;
    double reward = 0;
    if (own.attacks > 0 && boss.hp > 0) {
        // The shown percent is clamped to between 1 and 100, but the reward uses the exact one. A
        // member who did 0.2 percent sees 1 percent and is paid for 0.2.
        const double exactPercent = own.damage / boss.hp * kWholePercent;
        damage = std::min(own.damage, boss.hp);
        percent = std::clamp(exactPercent, 1.0, kWholePercent);
        reward = rewardFor(boss, exactPercent, own.kills);
    }

    report.emplace("boss_id", bossId);
    report.emplace("last_player_id", attacks.empty() ? std::string() : attacks.back().attack_member);
    report.emplace("decrease_hp", damage);
    report.emplace("decrease_percent", percent);
    report.emplace("reward", reward);
    DebugLog("==========Total decrease hp : %f", damage);
    DebugLog("==========Receive reward : %f (%.0f%%)", reward, std::floor(percent));
    return true;
}

} // namespace logic
