#pragma once

#include "Game/Logic/SaveFile.h"
#include "Game/Model/Balance/Boss.h"
#include "Game/Model/Balance/ItemEffect.h"
#include "Game/Model/Player/UserGameData.h"
#include "engine/base/Singleton.h"

#include <memory>
#include <string_view>

/// Owns the player's state and runs the game: the one door through which screens read and change it.
///
/// An action asks a rule of namespace logic, then posts the events of GameEvents.h. One that is refused returns false,
/// changes nothing and posts nothing; where it has a can... test, skipping that also reports an assertion.
/// An action saves only where its comment says so. After the others a screen calls saveDataImmediately, or leaves
/// the change to the periodic save. Main thread only.
///
/// The first getInstance reads the save file, and must wait until ModelManager has been loaded.
/// destroyInstance does not save.
class GameLogicManager : public Singleton<GameLogicManager> {
public:
    // The clock

    /// Credits the time away, saves and starts ticking. Does nothing while the clock runs.
    void startGameLogic();
    /// Stops ticking, closes an open boss battle, has the host announce the next rare enemy, and saves.
    void stopGameLogic();
    /// Begins play. False, with nothing changed, when it has begun before.
    bool startNewGame();
    void startCalculate(double startSeconds, double nowMs);
    /// Starts over (data::resetGameData says what stays) and saves. Nothing is earned until startNewGame.
    void resetGame();
    /// Whether play has begun. The clock also runs before that, but its ticks do nothing.
    [[nodiscard]] bool isGameStarted() const;
    [[nodiscard]] UserGameData* getUserGameData() const { return gameData.get(); }

    // Saving

    /// Saves now, and from now on every 10 s.
    void saveDataImmediately();
    /// The flag makes no difference.
    void saveUserData(bool);
    [[nodiscard]] std::string fullPathForSaveData() const;

    // Events

    void reportData(std::string_view name, const Variant& payload = {});
    void reportEXP();
    void reportEXPSpeed();
    void reportCountDown(const Variant& seconds);

    // EXP. Speeds are in EXP per second.

    /// Counts a tap and returns what it adds to the speed: 0 before play has begun and while the party is dead.
    double handleUserTap();
    /// Posts no event.
    void increaseEXP(double amount);
    [[nodiscard]] double getEXP() const;
    [[nodiscard]] double getExpSpeedOnline() const;
    [[nodiscard]] double getBaseEXPSpeed() const;
    /// Each speed builds on the one before: base, then items, then taps. These recompute from the given one on.
    void updateEXPSpeedFromBase(double nowMs);
    /// The tap boost is refreshed when that is asked for or an item has expired.
    void updateEXPSpeedFromItem(double elapsedMs, double nowMs, bool refreshTap);
    /// Returns the bonus of the last counted tap.
    double updateEXPSpeedFromTap(bool isTap);

    // Gold and stones

    [[nodiscard]] double getCoin() const;
    [[nodiscard]] double getCurrency(CurrencyType type) const;
    [[nodiscard]] const CostMap& getCurrency() const;
    [[nodiscard]] int getStone(CurrencyType type) const;
    /// Saves, since this gold may have been paid for.
    void increaseCoin(double amount);
    /// Saves. The caller tests isAlreadySharedTwitterToday.
    void increaseCoinByShareTwitter(double amount);
    [[nodiscard]] bool isAlreadySharedTwitterToday() const;

    [[nodiscard]] int getCoinLevel() const;
    [[nodiscard]] bool isMaxCoinLevel(int level) const;
    [[nodiscard]] std::vector<Currency> getCoinsInScreen() const;
    /// False when no such coin or stone lies on the coin page.
    bool collectTreasure(Currency treasure);

    /// In gold, for one stone.
    [[nodiscard]] double getCostForStone(CurrencyType type) const;
    [[nodiscard]] bool canBuyStone(CurrencyType type, int count) const;
    /// Buys one.
    bool buyStone(CurrencyType type);

    // Fellows

    [[nodiscard]] bool haveSoldier(int id) const;
    /// These three are for owned soldiers only.
    [[nodiscard]] const UserSoldier& getSoldier(int id) const;
    [[nodiscard]] bool isSoldierMaxLevel(int id) const;
    [[nodiscard]] double getSoldierEXPSpeed(int id) const;
    /// Whether the soldier can be hired or, once owned, levelled up.
    [[nodiscard]] bool canBuySoldier(int id) const;
    bool buySoldier(int id);
    bool upgradeSoldier(int id);

    [[nodiscard]] int getMaxAttackingSoldier() const;
    /// The owned soldiers that may join the party, slowest first if sorted.
    [[nodiscard]] std::vector<int> getListAttackableSoldier(bool sorted) const;
    /// In the party, or of a kind that works without a place in it.
    [[nodiscard]] bool isSoldierAttacking(int id) const;
    /// 0 for an empty position.
    [[nodiscard]] int getSoldierIDAtPosition(int position) const;
    /// Replaces whoever holds the position. The party then sorts itself by speed.
    bool setFormation(int position, int id);

    /// Whether the fellows have gained enough levels for the monster, and how many are missing.
    [[nodiscard]] bool isUnlockedMonster(int id, int& missing) const;
    /// Whether the wallet covers the monster and, if not, whether gold is short.
    [[nodiscard]] bool canBuyMonster(int id, bool& coinsShort) const;
    [[nodiscard]] bool canUpgradeMonster(int id) const;
    bool unlockMonster(int id);
    [[nodiscard]] bool haveNewMonsterMark() const;
    void setHaveNoNewMonsterMark();

    /// Soldier ids in the order of display: the two tabs of the soldier list, and the monsters still to be summoned.
    [[nodiscard]] std::vector<int> getSoldierTableViewList() const;
    [[nodiscard]] std::vector<int> getSoldierTableViewList2() const;
    [[nodiscard]] std::vector<int> getAlchemyTableViewList() const;

    // Items, the field and the review

    [[nodiscard]] bool haveItem(int id) const;
    [[nodiscard]] const UserItem& getItem(int id) const;
    [[nodiscard]] bool canBuyItem(int id) const;
    /// Whether no item of the kind is active. The price is not looked at.
    [[nodiscard]] bool canBuyItemType(ItemEffect::Type type) const;
    bool buyItem(int id);

    [[nodiscard]] int getFieldLevel() const;
    [[nodiscard]] bool isMaxLevelField() const;
    [[nodiscard]] bool canUpgradeField() const;
    bool upgradeFieldItem();

    [[nodiscard]] bool didReviewedAppStore() const;
    /// Doubles the base speed for good, saves, and leaves word for the hub to say thank you.
    void setReviewedAppStore();

    // Life

    [[nodiscard]] bool isAlive() const;
    /// Seconds; 0 while alive.
    [[nodiscard]] double getDeadRemainingTime() const;
    /// In ms since 1970.
    [[nodiscard]] double getLastDeadTime() const;
    [[nodiscard]] double getCostReviveByCoin() const;
    /// Looks at the wallet only.
    [[nodiscard]] bool canReviveByCoin() const;
    /// Takes nothing from a party that has revived in the meantime.
    bool reviveByCoin();
    [[nodiscard]] bool didRevivedByTwitter() const;
    /// Works once for a player. Saves.
    bool reviveByTwitter();

    // The tower trial

    [[nodiscard]] int getTrialLevel() const;
    /// The chance of winning, from 0.2 to 0.7.
    [[nodiscard]] float getChangeToWinTrial() const;
    [[nodiscard]] bool canUpgradeTrial() const;
    bool upgradeTrial();
    /// True when won, with the EXP in the award. A loss kills the party and saves.
    bool playGamble(double& award);

    // Boss battles

    /// Ticks pause from the beginning of a battle to its end. The end saves.
    void beginBattleWithBoss();
    void endBattleWithBoss(Boss::Mode mode);
    /// From 0 to 100.
    [[nodiscard]] float getBossHPDecreasePercent(const Boss& boss) const;
    /// Seconds.
    [[nodiscard]] double getBossBattleTime(const Boss& boss) const;

    /// True when won, which finishes the world; a loss kills the party. Saves.
    bool playWithSingleModeBoss();
    [[nodiscard]] bool didKillBossInWorld(GameWorldID world) const;
    [[nodiscard]] bool didKillFinalSingleModeBoss() const;

    /// Deals the player's damage to the given record alone. True when that kills the boss.
    bool playWithMultiModeBoss(OnlineBoss& boss) const;
    [[nodiscard]] bool canBattleWithBossInMultiMode(int bossId) const;
    [[nodiscard]] bool didKillFinalMultiModeBoss() const;
    [[nodiscard]] int getLastBossIDInMultiMode() const;
    /// Seconds until the next group fight; below 0 once the wait is over.
    [[nodiscard]] double getWaitForBattleRemainTime() const;
    [[nodiscard]] bool isWaitingForBattle() const;
    /// Pays a group boss's gold and saves. Each boss pays once, except the last.
    bool receiveReward(int bossId, double amount);

    // Worlds and play time (in seconds)

    [[nodiscard]] bool isValidWorld(GameWorldID world) const;
    [[nodiscard]] GameWorldID getCurrentWorld() const;
    [[nodiscard]] std::vector<GameWorldID> getFinishedWorld() const;
    [[nodiscard]] bool canMoveToWorld(GameWorldID world) const;
    /// Entering another world costs all EXP and the coin level. Saves.
    bool moveToWorld(GameWorldID world);
    /// Leaves the current world. Saves.
    void setWorldToNoWhere();

    [[nodiscard]] double getRemainingTime() const;
    [[nodiscard]] double getRemainingTimeCurrentlyInBoss() const;
    [[nodiscard]] double getRealPlayedTime() const;
    [[nodiscard]] double getPlayedTimeFromStartTo(double seconds) const;

    // Online records. These post nothing and never save. The references last as long as the manager.

    [[nodiscard]] OnlineData& getOnlineData();
    [[nodiscard]] OnlineData cloneOnlineData() const;
    [[nodiscard]] OnlineMember& getOnlinePlayerInfo();
    void updateOnlinePlayer(const OnlineMember& player);
    void updateOnlinePlayerName(const std::string& name);
    void updateOnlinePlayerID(const std::string& id);
    void updateOnlinePassword(const std::string& password);
    /// The player's role among the saved group's members.
    [[nodiscard]] OnlineMember::Role getOnlineRole() const;

    [[nodiscard]] OnlineGroup& getOnlineGroupInfo();
    [[nodiscard]] std::uint64_t getOnlineGroupVersion() const;
    [[nodiscard]] std::vector<OnlineMember> getOnlineMembers() const;
    void updateOnlineGroup(const OnlineGroup& group);
    void clearGroupInfo();

    [[nodiscard]] OnlineBoss& getOnlineBoss();
    [[nodiscard]] OnlineBoss cloneOnlineBoss() const;
    [[nodiscard]] std::uint64_t getOnlineVersion() const;
    /// The hit points left by the last battle become those with which the next one starts.
    void updateBossData(const OnlineBoss& boss);
    /// Back to the first boss, with every reward to be had again.
    void clearBossInfo();

    // The host's notifications of rare enemies. Each is known by its due time, in seconds since 1970.

    void scheduleNotificationAt(double dueSeconds, double delaySeconds);
    void cancelNotificationAt(double dueSeconds);
    /// Announces the next planned times and drops the past ones, unless a rare enemy is present.
    void checkScheduleNotification(double nowSeconds, int maxCount);
    void checkScheduleNotification();
    /// A hook for other notifications at the stop of the clock. The game has none.
    void checkScheduleSpecialNotification() {}
    /// Withdraws every notification and drops the past times.
    void checkCleanNotification(double nowSeconds, double nowMs);

private:
    friend Singleton;
    GameLogicManager() = default;
    ~GameLogicManager();

    void init() { lazyLoadUserData(); }
    void lazyLoadUserData();
    void scheduleSave(float intervalSeconds);
    void updateSave(float);
    void creditTimeAway(double nowMs);

    void clockTick(float elapsedSeconds);
    void tickBattleWait(double nowMs);
    void tickRareEnemy(double nowMs);
    void tickAlive(double nowMs);
    void tickDead(double nowMs);

    void refreshSpeeds();
    void reportCoin();
    void reportLifeChange();
    void reportNewFellow(int id, bool partyChanged, bool newMonster);

    bool clockRunning = false;
    std::unique_ptr<UserGameData> gameData; ///< Never null after init.
    SaveFile saveFile;
    double lastWaitForBattle = 0; ///< s, as last posted.
    double lastDeadCountDown = 0; ///< s, as last posted.
    double secondCounter = 0;     ///< s gathered toward the next check of the rare enemies.
};
