/*
 * Runs the online steps of a group fight as pairs of request and reply, each closed by an event.
 * The fight is worked out before the server is asked: startBattle applies the attack to a copy of
 * the stored boss and sends that copy with the lock request. The reply then decides whether the
 * copy is stored. bossBeforeRequest and fightBoss carry the state from request to reply, so they
 * belong to one attempt at a time.
 */
#include "Game/Online/BossBattleManager.h"

#include "Game/Logic/GameShorthand.h"
#include "Game/Model/ModelManager.h"
#include "Game/Online/FightReports.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Log.h"

namespace {

/// The lock also covers the show before and after the timed fight.
constexpr double kLockMarginSeconds = 10;

/// Deals the player's damage to the boss and records it in its history.
void applyAttack(OnlineBoss& boss) {
    // A fight of 30 s locks the boss for 40 s.
    const double lockSeconds =
        game().getBossBattleTime(ModelManager::getInstance()->getMultiModeBoss(boss.id)) + kLockMarginSeconds;
    // Has to run before the record is made, which takes the damage from the hit points before and
    // after: 1000 and 700 give 300.
    const bool win = game().playWithMultiModeBoss(boss);
    const double now = TimerHelper::getGlobalTimeInSecond();
    ++boss.version;
    boss.history.push_back({.boss_id = boss.id,
                            .attack_member = game().getOnlinePlayerInfo().id,
                            .start_time = now,
                            .end_time = now + lockSeconds,
                            .decrease_hp = boss.bf_bt_hp - boss.af_bt_hp,
                            .boss_defeated = win});
    DebugLog("Start battle at %s with time lock %s", TimerHelper::formatTimeToSecondAndMinuteAndHour(now).c_str(),
             TimerHelper::formatTimeToSecondAndMinuteAndHour(lockSeconds).c_str());
}

/// The last boss is followed by itself.
void bringNextBoss(OnlineBoss& boss) {
    const ModelManager& model = *ModelManager::getInstance();
    if (boss.id < model.getMultiBossMaxID()) {
        ++boss.id;
        ++boss.max_boss_level;
    }
    // Equal values before and after mean that the new boss has taken no damage yet. The history is
    // kept, so the winning attack stays its last entry.
    boss.bf_bt_hp = boss.af_bt_hp = model.getMultiModeBoss(boss.id).hp;
    boss.bf_bt_stt = boss.af_bt_stt = OnlineBoss::Status::Alive;
}

void addHitPoints(const OnlineBoss& boss, VariantMap& report) {
    report.emplace("before_hp", boss.bf_bt_hp);
    report.emplace("after_hp", boss.af_bt_hp);
}

/// The report on the known boss, naming the member whose fight holds the server's.
VariantMap lockReport(const OnlineBoss& known, const OnlineBoss& locked) {
    VariantMap report = online::reportSince(known, locked);
    report.emplace("remain_time", online::getFightRemainTime(locked));
    // An empty history has no last entry to read. The assignment replaces a player id that is
    // already in the report.
    if (!locked.history.empty())
        report["last_player_id"] = locked.history.back().attack_member;
    return report;
}

} // namespace

void BossBattleManager::getGroupInfo() {
    groupInfoService.sendRequest(game().getOnlineGroupInfo().id);
}

void BossBattleManager::onGetGroupInfoServiceDone(const OnlineGroup* group) {
    // Without a group the stored one stays as it is, but the event is still posted, so listeners
    // learn that the request has ended.
    if (group)
        game().updateOnlineGroup(*group);
    online_event::post(online_event::kGetGroupInfo);
}

void BossBattleManager::getBossStatus() {
    bossStatusService.sendRequest(game().getOnlineGroupInfo());
}

void BossBattleManager::didServiceGetBossStatusFinish(const OnlineBoss* boss, OnlineResultCode code) {
    VariantMap report;
    // The order matters: a locked boss is reported before the comparison, so it is never adopted
    // in the middle of a fight. A boss in step with the stored one keeps the service's code, and a
    // missing boss gives an empty report with that code.
    if (boss && checkLocked(*boss, report)) {
        // The merge adds only keys that are not there yet, so what checkLocked has written stays.
        report.merge(lockReport(game().getOnlineBoss(), *boss));
        code = OnlineResultCode::Locked;
    } else if (boss && data::isOnlineBossSynced(*boss, game().getOnlineBoss())) {
        report.emplace("boss_id", boss->id);
    } else if (boss) {
        report = OnlineDataManager::getInstance()->adoptBoss(*boss);
        code = OnlineResultCode::BossChanged;
    }
    online_event::post(online_event::kGetOnlineBossInfo, code, std::move(report));
}

bool BossBattleManager::checkLocked(const OnlineBoss& boss, VariantMap& report) {
    OnlineAttack last;
    if (!data::getOnlineLastAttack(boss, last))
        return false;
    const double now = TimerHelper::getGlobalTimeInSecond();
    DebugLog("==========");
    DebugLog("Current time : %f - Start time : %f", now, last.start_time);
    DebugLog("==========");
    // An attack that starts later than the present clock does not count as a lock: a start at 120
    // is ignored when it is 100 now.
    if (last.start_time > now) {
        DebugLog("Invalid attack start time");
        return false;
    }
    const double remainSeconds = online::getFightRemainTime(boss);
    if (remainSeconds <= 0)
        return false;
    // The report is filled only after all the checks, so a false result leaves it untouched.
    report.emplace("attack_history", valueAt(data::convertOnlineBossToMap(boss), "history"));
    report.emplace("last_player_id", last.attack_member);
    report.emplace("remain_time", remainSeconds);
    addHitPoints(boss, report);
    return true;
}

void BossBattleManager::startBattle() {
    // Two copies are needed: one takes the attack, the other stays as it was for the comparison
    // when the reply comes.
    bossBeforeRequest = fightBoss = game().cloneOnlineBoss();
    applyAttack(fightBoss);
    // applyAttack has just added a record, so there is a last one to read. After a win the request
    // carries the next boss with full hit points.
    if (fightBoss.history.back().boss_defeated)
        bringNextBoss(fightBoss);
    lockService.sendRequest(fightBoss, game().getOnlineGroupInfo(), game().getOnlineData());
    startTimeMs = TimerHelper::getTimeMilliSeconds();
    DebugLog("==========START TIME : %f", startTimeMs);
}

void BossBattleManager::didServiceAdquireLockFinish(const OnlineBoss* boss, OnlineResultCode code) {
    const double nowMs = TimerHelper::getTimeMilliSeconds();
    DebugLog("==========END TIME : %f - DELAY : %f", nowMs, nowMs - startTimeMs);
    // Stores the copy that was sent, not the boss in the reply, and does so before the event, so
    // listeners find the new state.
    if (code == OnlineResultCode::Success)
        game().updateBossData(fightBoss);

    VariantMap report;
    if (boss) {
        // Compares with the earlier copy, because the stored boss may just have been replaced
        // above.
        report = lockReport(bossBeforeRequest, *boss);
        // After a win bringNextBoss has already refilled the hit points, so they would not
        // describe the fight that was won.
        if (!valueAt(report, "win").toBool())
            addHitPoints(*boss, report);
    }
    online_event::post(online_event::kOnlineBossStart, code, std::move(report));
}
