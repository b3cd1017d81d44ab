// GameLogicManager: life and death, the tower trial, boss battles and the worlds.

#include "Game/Logic/BossLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/PlayTimeLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/TrialLogic.h"
#include "Game/Logic/WorldLogic.h"
#include "Game/Model/ModelManager.h"
#include "Utils/TimerHelper.h"

#include <algorithm>

bool GameLogicManager::isAlive() const {
    return gameData->alive;
}

double GameLogicManager::getDeadRemainingTime() const {
    return logic::getDeadRemainingTime(*gameData);
}

double GameLogicManager::getLastDeadTime() const {
    return gameData->last_dead_time;
}

double GameLogicManager::getCostReviveByCoin() const {
    return logic::kReviveCost;
}

bool GameLogicManager::canReviveByCoin() const {
    return logic::canReviveByCoin(*gameData);
}

// Reviving by gold changes both the wallet and the life, so each gets its own event, and only
// after the rule has accepted. Nothing is saved here.
bool GameLogicManager::reviveByCoin() {
    if (!logic::reviveByCoin(*gameData))
        return false;
    reportCoin();
    reportLifeChange();
    return true;
}

bool GameLogicManager::didRevivedByTwitter() const {
    return gameData->twitt_for_revived;
}

bool GameLogicManager::reviveByTwitter() {
    if (didRevivedByTwitter())
        return false;
    // The flag is set before the save below, so the file can't show a revived party that still has
    // its one chance.
    gameData->twitt_for_revived = true;
    logic::reviveNow(*gameData);
    reportLifeChange();
    saveDataImmediately();
    return true;
}

// The tower trial

int GameLogicManager::getTrialLevel() const {
    return logic::getTrialLevel(*gameData);
}

// Uses the base speed, so that active items and taps have no influence on the chance.
float GameLogicManager::getChangeToWinTrial() const {
    return logic::getChangeToWinTrial(*gameData, getBaseEXPSpeed());
}

bool GameLogicManager::canUpgradeTrial() const {
    return logic::canUpgradeTrial(*gameData);
}

bool GameLogicManager::upgradeTrial() {
    if (!logic::upgradeTrial(*gameData))
        return false;
    refreshSpeeds();
    return true;
}

bool GameLogicManager::playGamble(double& award) {
    // The rule returns true for a loss, the opposite of this method, hence the negation at the
    // end. It works from the base speed, as the displayed chance does.
    const bool lost = logic::playTrial(*gameData, getBaseEXPSpeed(), award);
    if (lost) {
        reportLifeChange();
        // Written at once, so that restarting the game does not undo the death. A win only posts
        // the new EXP and waits for a later save.
        saveDataImmediately();
    } else {
        reportEXP();
    }
    return !lost;
}

// Boss battles

void GameLogicManager::beginBattleWithBoss() {
    logic::beginBattleWithBoss(*gameData);
}

void GameLogicManager::endBattleWithBoss(Boss::Mode mode) {
    // The battle is closed before saving, so that the file holds the state after it.
    logic::endBattleWithBoss(*gameData, mode);
    saveDataImmediately();
}

float GameLogicManager::getBossHPDecreasePercent(const Boss& boss) const {
    return logic::getBossDecreasePercent(*gameData, boss);
}

double GameLogicManager::getBossBattleTime(const Boss& boss) const {
    // The length depends on the boss only through the percentage, so two bosses that would lose
    // the same share of their hit points take equally long.
    return logic::getBossBattleTime(getBossHPDecreasePercent(boss));
}

bool GameLogicManager::playWithSingleModeBoss() {
    // Tested apart from the fight, so that a refusal returns before the life event and the save.
    // The caller gets false for a refusal as well as for a loss.
    if (!logic::requireSingleModeBoss(*gameData))
        return false;
    const bool won = logic::playWithSingleModeBoss(*gameData);
    if (!won)
        reportLifeChange();
    saveDataImmediately();
    return won;
}

bool GameLogicManager::didKillBossInWorld(GameWorldID world) const {
    return logic::didFinishWorld(*gameData, world);
}

bool GameLogicManager::didKillFinalSingleModeBoss() const {
    return logic::didKillFinalSingleModeBoss(*gameData);
}

// The player's state is only read. The outcome stays in the caller's record until it is stored by
// other means, and nothing is posted or saved.
bool GameLogicManager::playWithMultiModeBoss(OnlineBoss& boss) const {
    return logic::playWithMultiModeBoss(*gameData, boss);
}

bool GameLogicManager::canBattleWithBossInMultiMode(int bossId) const {
    return logic::canBattleWithBossInMultiMode(*gameData, bossId);
}

bool GameLogicManager::didKillFinalMultiModeBoss() const {
    // Relies on the last group boss having an id equal to the number of group bosses: with five of
    // them, it must be boss 5. receiveReward counts on the same rule.
    return getLastBossIDInMultiMode() == ModelManager::getInstance()->getMultiBossCount();
}

int GameLogicManager::getLastBossIDInMultiMode() const {
    OnlineAttack last; // Without any attack it names the first boss.
    data::getOnlineLastAttack(gameData->boss_online, last);
    return last.boss_id;
}

double GameLogicManager::getWaitForBattleRemainTime() const {
    // The current time goes in as milliseconds, though the result is in seconds.
    return logic::getWaitForBattleRemainingTime(*gameData, TimerHelper::getTimeMilliSeconds());
}

bool GameLogicManager::isWaitingForBattle() const {
    return logic::isWaitingForBattle(*gameData, TimerHelper::getTimeMilliSeconds());
}

bool GameLogicManager::receiveReward(int bossId, double amount) {
    std::vector<int>& rewarded = gameData->user_online.boss_reward;
    // With five group bosses, a second reward for boss 3 is refused, while boss 5 is paid every
    // time. Its id is then appended again, so the list may hold duplicates.
    if (std::ranges::count(rewarded, bossId) > 0 && bossId != ModelManager::getInstance()->getMultiBossCount()) {
        DebugLog("Player has receive reward of this boss!");
        return false;
    }
    // Recorded first, so that the one save holds both the gold and the fact that it was paid.
    rewarded.push_back(bossId);
    // This also saves and posts the new gold, so neither is repeated here.
    increaseCoin(amount);
    return true;
}

// Worlds and play time

bool GameLogicManager::isValidWorld(GameWorldID world) const {
    // Checks the fixed list of ids. moveToWorld asks ModelManager instead, which tells whether the
    // world is in the balance data.
    return std::ranges::count(kGameWorldIds, world) > 0;
}

GameWorldID GameLogicManager::getCurrentWorld() const {
    return gameData->current_world;
}

std::vector<GameWorldID> GameLogicManager::getFinishedWorld() const {
    return gameData->finished_world;
}

bool GameLogicManager::canMoveToWorld(GameWorldID world) const {
    return logic::canMoveToWorld(*gameData, world);
}

bool GameLogicManager::moveToWorld(GameWorldID world) {
    DebugLog("move to world %d", static_cast<int>(world));
    // The order matters: an unknown world is reported and stops here, before the rule can touch
    // the state.
    if (!logic::require(ModelManager::getInstance()->haveWorld(world), "World not found") ||
        !logic::moveToWorld(*gameData, world))
        return false;
    // The move can change what the speeds are built from, so they are recomputed before the save.
    refreshSpeeds();
    saveDataImmediately();
    return true;
}

void GameLogicManager::setWorldToNoWhere() {
    logic::leaveWorld(*gameData);
    saveDataImmediately();
}

double GameLogicManager::getRemainingTime() const {
    return logic::getRemainingTime(*gameData);
}

double GameLogicManager::getRemainingTimeCurrentlyInBoss() const {
    return logic::getRemainingTimeCurrentlyInBoss(*gameData);
}

double GameLogicManager::getRealPlayedTime() const {
    return logic::getRealPlayedTime(*gameData);
}

double GameLogicManager::getPlayedTimeFromStartTo(double seconds) const {
    return logic::getPlayedTimeFromStartTo(*gameData, seconds);
}
