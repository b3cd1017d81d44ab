#pragma once

#include "Game/Online/Services/GetBossStatusService.h"
#include "Game/Online/Services/GetGroupInfoService.h"
#include "engine/base/Singleton.h"

/// Brings the stored group and boss up to date in the background, and keeps victories until they have been shown.
/// An answer about a group that the player has left in the meantime counts as a failed read.
class OnlineDataManager final : public Singleton<OnlineDataManager>,
                                GetGroupInfoServiceDelegate,
                                GetBossStatusServiceDelegate {
public:
    /// Stores and saves the server's group if it is newer. Ends in online_event::kSyncGroupInfoDone, which comes once
    /// for all the calls made while a read is out.
    void syncGroupInfoInBackground();
    /// Stores and saves the server's boss if it has changed. Ends in online_event::kSyncStatusDone, except that
    /// nothing at all happens while the boss's last fight still runs.
    void syncBossDataInBackground();

    /// Stores the server's boss and returns the fight report on the one that it replaces.
    VariantMap adoptBoss(const OnlineBoss& boss);
    /// The report of a victory that has yet to be shown, those with a share to pay first.
    [[nodiscard]] std::optional<VariantMap> getKeptVictory() const;
    /// Call when a winning report is shown. It pays the share that is owed for that boss, if any, so showing one
    /// victory twice pays once.
    void collectVictory(int bossId);

private:
    void onGetGroupInfoServiceDone(const OnlineGroup* group) override;
    void didServiceGetBossStatusFinish(const OnlineBoss* boss, OnlineResultCode code) override;

    GetGroupInfoService groupInfoService{this};
    GetBossStatusService bossStatusService{this};
    std::string groupReadId; ///< The groups that the two services were last asked about.
    std::string bossReadId;
    std::optional<VariantMap> victoryWithoutShare; ///< Those with one follow from the save.
};
