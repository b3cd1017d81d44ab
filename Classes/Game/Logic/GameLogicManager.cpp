// The manager's life cycle, clock, saves and EXP. Its other concerns are in Manager/.

#include "Game/Logic/GameLogicManager.h"

#include "Game/Logic/BossLogic.h"
#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/PlayTimeLogic.h"
#include "Game/Logic/RareLogic.h"
#include "Game/Logic/StoneLogic.h"
#include "Game/Model/EventValueCustom.h"
#include "Utils/TimerHelper.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/events/EventBus.h"

#include <cmath>

namespace {

constexpr std::string_view kTickTimer = "tick";
constexpr std::string_view kSaveTimer = "save";
constexpr float kTickSeconds = 1.0F / 24;
constexpr float kSaveSeconds = 20;
constexpr float kSaveAfterImmediateSeconds = 10;
constexpr double kRareCheckSeconds = 1;
constexpr double kCountDownStepSeconds = 1;

} // namespace

GameLogicManager::~GameLogicManager() {
    // The scheduled callbacks capture this object and must not outlive it.
    FrameScheduler::getInstance()->unscheduleAll(this);
}

// The life cycle

void GameLogicManager::startGameLogic() {
    // A second start would credit the absence again and schedule the timers twice.
    if (clockRunning)
        return;
    clockRunning = true;

    const double nowMs = TimerHelper::getTimeMilliSeconds();
    if (isGameStarted()) {
        // This must precede the first tick. It brings last_calculate_time up to now; otherwise
        // tickAlive would pay the whole absence at the online speed.
        creditTimeAway(nowMs);
        checkCleanNotification(TimerHelper::getTimeInSecond(), nowMs);
    }
    if (logic::checkEscapeAllRare(*gameData, nowMs))
        reportData(game_event::kEnemyRareEnd);
    // Reported only now, because crediting the absence may have revived the party.
    reportData(game_event::kAliveStatus, gameData->alive);
    endBattleWithBoss(Boss::Mode::Single);

    FrameScheduler::getInstance()->schedule(this, kTickTimer, kTickSeconds,
                                            [this](float seconds) { clockTick(seconds); });
    scheduleSave(kSaveSeconds);
}

void GameLogicManager::creditTimeAway(double nowMs) {
    // The item refresh comes last: it removes an Offline item that ended meanwhile, and that still has to pay.
    const std::map<int, UserItem> itemsBefore = gameData->items;
    // The offline speed is a fraction of base_exp_speed, so that has to be current first.
    logic::updateBaseIncreaseEXPSpeed(*gameData);
    logic::updateEXPOffline(*gameData, nowMs);
    // updateEXPOffline does not say which items it removed, so they are found by comparison with
    // the copy. The refresh below reports its own removals, and doing this before it keeps an item
    // from being reported twice.
    for (const auto& [id, item] : itemsBefore) {
        if (!haveItem(id))
            reportData(game_event::kUpdateItemInfo, id);
    }
    updateEXPSpeedFromItem(0, nowMs, true);
}

void GameLogicManager::stopGameLogic() {
    FrameScheduler::getInstance()->unscheduleAll(this);
    endBattleWithBoss(Boss::Mode::Single);
    if (isGameStarted()) {
        checkScheduleNotification();
        checkScheduleSpecialNotification();
        // Saving after the other steps puts their changes into the file as well.
        saveUserData(false);
    }
    clockRunning = false;
}

bool GameLogicManager::startNewGame() {
    if (isGameStarted()) {
        DebugLog("game start at %s", TimerHelper::logTime(gameData->start_time * kMsPerSecond).c_str());
        return false;
    }
    startCalculate(TimerHelper::getTimeInSecond(), TimerHelper::getTimeMilliSeconds());
    reportCoin();
    reportEXP();
    reportEXPSpeed();
    // The clock may already be running from before the game began. Then this returns at once, and
    // the ticks, which had been returning early, start to work.
    startGameLogic();
    return true;
}

void GameLogicManager::startCalculate(double startSeconds, double nowMs) {
    gameData->start_time = startSeconds;
    gameData->last_calculate_time = nowMs;
    // The party has to be alive before the speeds are refreshed, since the refresh reports a speed
    // that is 0 for a dead one.
    gameData->alive = true;
    updateEXPSpeedFromBase(nowMs);
    logic::checkAndUpdateRareSchedule(*gameData);
    logic::checkAndFillCoin(*gameData, nowMs);
}

void GameLogicManager::resetGame() {
    stopGameLogic();
    FrameScheduler::getInstance()->unscheduleAll(this);
    // The stop has just announced a rare enemy of the old schedule, which will now never come.
    checkCleanNotification(TimerHelper::getTimeInSecond(), TimerHelper::getTimeMilliSeconds());
    data::resetGameData(*gameData);
    // Saved directly, because the periodic save skips a game that has not started and the file
    // would go on holding the old one.
    saveUserData(false);
    lastWaitForBattle = 0;
    lastDeadCountDown = 0;
    startGameLogic();
}

bool GameLogicManager::isGameStarted() const {
    return logic::isGameStart(*gameData);
}

// The tick

void GameLogicManager::clockTick(float elapsedSeconds) {
    if (!isGameStarted() || gameData->last_boss_begin_time > 0)
        return;
    const double nowMs = TimerHelper::getTimeMilliSeconds();

    tickBattleWait(nowMs);
    secondCounter += elapsedSeconds;
    if (secondCounter >= kRareCheckSeconds) {
        // Subtracting keeps the remainder, so the checks stay about a second apart on average:
        // 1.02 leaves 0.02 for the next round.
        secondCounter -= kRareCheckSeconds;
        tickRareEnemy(nowMs);
    }

    // Expired items and faded taps leave the speed before tickAlive multiplies by it.
    updateEXPSpeedFromItem(nowMs - gameData->last_calculate_time, nowMs, false);
    if (logic::tryDecreaseTapCount(*gameData, nowMs))
        updateEXPSpeedFromTap(false);

    if (gameData->alive)
        tickAlive(nowMs);
    else
        tickDead(nowMs);

    if (Currency dropped; logic::tryCreateStone(*gameData, nowMs, dropped))
        reportData(game_event::kCoinAppear, data::convertCurrencyToMap(dropped));
}

void GameLogicManager::tickBattleWait(double nowMs) {
    const double wait = logic::getWaitForBattleRemainingTime(*gameData, nowMs);
    if (wait == lastWaitForBattle)
        return;
    lastWaitForBattle = wait;
    reportData(game_event::kBattleWaitCountdown, wait);
}

void GameLogicManager::tickRareEnemy(double nowMs) {
    // While a rare enemy is present only its escape is checked; the schedule moves on once there
    // is none or a new one has just appeared.
    if (gameData->having_rare) {
        if (logic::checkEscapeAllRare(*gameData, nowMs))
            reportData(game_event::kEnemyRareEnd);
        return;
    }
    if (double dueSeconds = 0; logic::checkAppearRareEnemy(*gameData, nowMs, dueSeconds)) {
        reportData(game_event::kEnemyRareBegin);
        cancelNotificationAt(dueSeconds);
    }
    logic::checkAndUpdateRareSchedule(*gameData);
}

void GameLogicManager::tickAlive(double nowMs) {
    const double speed = getExpSpeedOnline();
    const double before = getEXP();
    logic::updateEXP(*gameData, gameData->last_calculate_time, nowMs, speed);
    // A gain too small to change a huge total stays on the clock, for a later tick to credit.
    if (const double credited = getEXP() - before; credited > 0)
        gameData->last_calculate_time += credited * kMsPerSecond / speed;
    reportEXP();
}

void GameLogicManager::tickDead(double nowMs) {
    // The clock follows the present while the party is dead, so that the first tick after the
    // revival does not pay for the dead time.
    gameData->last_calculate_time = nowMs;
    if (logic::tryReviveByTime(*gameData, nowMs)) {
        reportLifeChange();
        return;
    }
    const double remaining = logic::getDeadRemainingTime_millies(*gameData, nowMs);
    // Compared with the last reported value, not the last tick's. The absolute value also catches
    // a new death, where the remaining time jumps up.
    if (std::abs(remaining - lastDeadCountDown) >= kCountDownStepSeconds) {
        lastDeadCountDown = remaining;
        reportCountDown(remaining);
    }
}

// Saving

void GameLogicManager::lazyLoadUserData() {
    // Repeated calls keep the loaded state. The methods that use gameData do not check it for
    // null, so this has to run before them.
    if (gameData)
        return;
    gameData = std::make_unique<UserGameData>();
    if (auto saved = saveFile.load()) {
        *gameData = std::move(*saved);
        // A battle that is still open ended with its process. The absence since then was no battle time.
        gameData->last_boss_begin_time = 0;
    } else {
        data::initDefaultGameData(*gameData);
    }
}

void GameLogicManager::saveUserData(bool) {
    saveFile.store(*gameData);
}

void GameLogicManager::saveDataImmediately() {
    saveUserData(true);
    // Restarting the timer puts the next periodic save a full interval away. The shorter interval
    // then stays in force until the timer is scheduled anew.
    FrameScheduler::getInstance()->unschedule(this, kSaveTimer);
    scheduleSave(kSaveAfterImmediateSeconds);
}

void GameLogicManager::scheduleSave(float intervalSeconds) {
    FrameScheduler::getInstance()->schedule(this, kSaveTimer, intervalSeconds,
                                            [this](float seconds) { updateSave(seconds); });
}

void GameLogicManager::updateSave(float) {
    if (isGameStarted())
        saveUserData(true);
}

std::string GameLogicManager::fullPathForSaveData() const {
    return SaveFile::path();
}

// Events

void GameLogicManager::reportData(std::string_view name, const Variant& payload) {
    EventBus::getInstance()->post(EventValueCustom(name, payload));
}

void GameLogicManager::reportEXP() {
    reportData(game_event::kUpdateExp, getEXP());
}

void GameLogicManager::reportEXPSpeed() {
    reportData(game_event::kUpdateExpSpeed, getExpSpeedOnline());
}

void GameLogicManager::reportCountDown(const Variant& seconds) {
    reportData(game_event::kCountDown, seconds);
}

void GameLogicManager::reportCoin() {
    reportData(game_event::kUpdateCoin, getCoin());
}

void GameLogicManager::reportLifeChange() {
    reportData(game_event::kAliveStatus, gameData->alive);
    // The online speed depends on whether the party lives, so both events go out together.
    reportEXPSpeed();
}

// EXP

double GameLogicManager::handleUserTap() {
    if (!isGameStarted() || !gameData->alive)
        return 0;
    // The tap is counted first, so the returned bonus is the one this tap earned.
    logic::countTap(*gameData, TimerHelper::getTimeMilliSeconds());
    return updateEXPSpeedFromTap(true);
}

void GameLogicManager::increaseEXP(double amount) {
    // No event is posted here; while the party lives, a tick reports the new total.
    logic::addEXP(*gameData, amount);
}

double GameLogicManager::getEXP() const {
    return logic::getEXP(*gameData);
}

double GameLogicManager::getExpSpeedOnline() const {
    return logic::getExpSpeedOnline(*gameData);
}

double GameLogicManager::getBaseEXPSpeed() const {
    return gameData->base_exp_speed;
}

void GameLogicManager::refreshSpeeds() {
    // Needed after a change to the soldiers, the field or the world, none of which a tick feeds
    // into the base speed.
    updateEXPSpeedFromBase(TimerHelper::getTimeMilliSeconds());
}

void GameLogicManager::updateEXPSpeedFromBase(double nowMs) {
    logic::updateBaseIncreaseEXPSpeed(*gameData);
    updateEXPSpeedFromItem(0, nowMs, true);
}

void GameLogicManager::updateEXPSpeedFromItem(double, double nowMs, bool refreshTap) {
    std::vector<int> expired;
    const bool anyExpired = logic::updateIncreaseEXPSpeedWithItemOnline(*gameData, 0, expired, nowMs);
    for (const int id : expired)
        reportData(game_event::kUpdateItemInfo, id);
    // Without an expired item a tick leaves the item speed as it was, so the tap stage and its
    // event are skipped. A caller that has changed the base speed or the items must pass true, or
    // online_exp_speed stays stale.
    if (refreshTap || anyExpired)
        updateEXPSpeedFromTap(false);
}

double GameLogicManager::updateEXPSpeedFromTap(bool isTap) {
    double bonus = 0;
    logic::updateEXPSpeedByTap(*gameData, isTap, bonus);
    reportEXPSpeed();
    return bonus;
}
