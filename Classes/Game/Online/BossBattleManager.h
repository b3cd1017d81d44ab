#pragma once

#include "Game/Model/Online/OnlineBoss.h"
#include "Game/Online/Services/AdquireLockService.h"
#include "Game/Online/Services/GetBossStatusService.h"
#include "Game/Online/Services/GetGroupInfoService.h"
#include "engine/base/Singleton.h"

/// The three steps on the way to a group fight. Each ends in an event of OnlineEvents.h. What they store is left to
/// the next save.
class BossBattleManager final : public Singleton<BossBattleManager>,
                                GetBossStatusServiceDelegate,
                                AdquireLockServiceDelegate,
                                GetGroupInfoServiceDelegate {
public:
    /// Reads the stored group again; ends in kGetGroupInfo.
    void getGroupInfo();
    /// Reads the boss, and stores it when it has changed and nobody is fighting it; ends in kGetOnlineBossInfo.
    void getBossStatus();
    /// Works out the player's attack and asks for the lock; ends in kOnlineBossStart. The attacked boss is stored
    /// only when the lock is granted.
    void startBattle();

    /// The stored boss as the last startBattle found it.
    [[nodiscard]] const OnlineBoss& getBossBeforeRequest() const { return bossBeforeRequest; }
    /// Whether the boss's last attack still holds the lock. If so, that fight's figures are added to the report.
    [[nodiscard]] static bool checkLocked(const OnlineBoss& boss, VariantMap& report);

private:
    void onGetGroupInfoServiceDone(const OnlineGroup* group) override;
    void didServiceGetBossStatusFinish(const OnlineBoss* boss, OnlineResultCode code) override;
    void didServiceAdquireLockFinish(const OnlineBoss* boss, OnlineResultCode code) override;

    GetGroupInfoService groupInfoService{this};
    GetBossStatusService bossStatusService{this};
    AdquireLockService lockService{this};
    OnlineBoss bossBeforeRequest;
    OnlineBoss fightBoss; ///< With the player's attack applied.
    double startTimeMs = 0;
};
