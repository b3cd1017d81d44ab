/*
 * Two background reads, one for the group and one for the boss, compare the server's record with
 * the stored one and adopt what is new. The id asked about is remembered, so an answer that
 * arrives after the player changed groups is not stored. Adopting a boss also yields a fight
 * report. A victory with a share can be found again in the stored history, while one without is
 * held in memory until collectVictory clears it.
 */
#include "Game/Online/OnlineDataManager.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/FightReports.h"
#include "Game/Online/OnlineEvents.h"
#include "engine/base/Log.h"

namespace {

bool isAbout(const std::optional<VariantMap>& report, int bossId) {
    return report && valueAt(*report, "boss_id").toInt() == bossId;
}

} // namespace

void OnlineDataManager::syncGroupInfoInBackground() {
    const std::string& id = GameLogicManager::getInstance()->getOnlineGroupInfo().id;
    // A read already out for this group serves this call too. After a change of group a new one is
    // needed, since the old answer would be about the wrong id.
    if (groupInfoService.getStatus() == GetGroupInfoService::Status::Pending && id == groupReadId)
        return;
    groupReadId = id;
    groupInfoService.sendRequest(id);
}

void OnlineDataManager::onGetGroupInfoServiceDone(const OnlineGroup* group) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    if (group && groupReadId == game.getOnlineGroupInfo().id && group->version > game.getOnlineGroupVersion()) {
        OnlineGroup newer = *group;
        // The id comes from the request, so the stored group keeps the one it had whatever the
        // reply held.
        newer.id = groupReadId;
        game.updateOnlineGroup(newer);
        game.saveDataImmediately();
    }
    online_event::post(online_event::kSyncGroupInfoDone);
}

void OnlineDataManager::syncBossDataInBackground() {
    const OnlineGroup& group = GameLogicManager::getInstance()->getOnlineGroupInfo();
    bossReadId = group.id;
    bossStatusService.sendRequest(group);
}

void OnlineDataManager::didServiceGetBossStatusFinish(const OnlineBoss* boss, OnlineResultCode /*code*/) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    const bool usable = boss && bossReadId == game.getOnlineGroupInfo().id;
    // The fight's outcome is still open, so nothing is stored and no event is posted; a later sync
    // has to pick it up.
    if (usable && online::getFightRemainTime(*boss) > 0)
        return;

    Variant outcome;
    if (usable && !data::isOnlineBossSynced(*boss, game.getOnlineBoss())) {
        const VariantMap report = adoptBoss(*boss);
        // An empty map tells listeners that the boss changed without a win, while none, the
        // initial value, means that nothing was adopted.
        outcome = valueAt(report, "win").toBool() ? report : VariantMap();
        game.saveDataImmediately();
    }
    online_event::post(online_event::kSyncStatusDone, outcome);
    DebugLog("Sync boss status: DONE!");
}

VariantMap OnlineDataManager::adoptBoss(const OnlineBoss& boss) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    // The report compares the stored boss with the new one, so it must be made before
    // updateBossData replaces the former.
    VariantMap report = online::reportSince(game.getOnlineBoss(), boss);
    game.updateBossData(boss);
    // findUnpaidVictory skips victories with a reward of 0 or less, so this one would be lost if
    // it were not kept here. A later one takes its place.
    if (valueAt(report, "win").toBool() && valueAt(report, "reward").toDouble() <= 0)
        victoryWithoutShare = report;
    return report;
}

std::optional<VariantMap> OnlineDataManager::getKeptVictory() const {
    const auto unpaid = online::findUnpaidVictory();
    return unpaid ? unpaid : victoryWithoutShare;
}

void OnlineDataManager::collectVictory(int bossId) {
    // The share is worked out afresh from the save, not taken from the report shown. An unpaid
    // victory over this boss goes first; the kept one is then cleared by a further call.
    if (const auto unpaid = online::findUnpaidVictory(); isAbout(unpaid, bossId))
        GameLogicManager::getInstance()->receiveReward(bossId, valueAt(*unpaid, "reward").toDouble());
    else if (isAbout(victoryWithoutShare, bossId))
        victoryWithoutShare.reset();
}
