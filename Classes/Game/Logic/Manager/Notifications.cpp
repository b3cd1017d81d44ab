// GameLogicManager: the host's notifications that call the player back for a rare enemy.

#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/RareLogic.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/Saturate.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

// The text tells the player that a rare monster has appeared.
constexpr const char* kRareEnemyMessage = "レアモンスターが出現しました。";

// The planned time is the notification's identity: scheduling and cancelling must pass the same
// value to reach the same tag. 4200 gives "rare_4200".
std::string tagFor(double dueSeconds) {
    return formatText("rare_%.0f", dueSeconds);
}

} // namespace

void GameLogicManager::scheduleNotificationAt(double dueSeconds, double delaySeconds) {
    showFelloLocalNotification(kRareEnemyMessage, saturate<int>(delaySeconds), tagFor(dueSeconds).c_str());
    DebugLog("schedule local notification at %s", TimerHelper::logTime(dueSeconds * kMsPerSecond).c_str());
}

void GameLogicManager::cancelNotificationAt(double dueSeconds) {
    cancelFelloLocalNotification(tagFor(dueSeconds).c_str());
}

// Drops the entries that have passed and schedules the next ones, up to maxCount. With times 900,
// 4200 and 8000, now 1000 and maxCount 1, 900 is erased and cancelled, 4200 is scheduled 3200
// seconds ahead, and 8000 is not reached.
void GameLogicManager::checkScheduleNotification(double nowSeconds, int maxCount) {
    if (!logic::canAppearRareEnemy(*gameData))
        return;
    VariantList& times = gameData->rare_time;
    int scheduled = 0;
    for (auto time = times.begin(); time != times.end();) {
        const double dueSeconds = time->toDouble();
        if (dueSeconds < nowSeconds) {
            // erase gives the next valid iterator, so this branch must not advance it again.
            time = times.erase(time);
            cancelNotificationAt(dueSeconds);
            continue;
        }
        scheduleNotificationAt(dueSeconds, dueSeconds - nowSeconds);
        if (++scheduled >= maxCount)
            return;
        ++time;
    }
}

void GameLogicManager::checkScheduleNotification() {
    checkScheduleNotification(TimerHelper::getTimeInSecond(), 1);
}

void GameLogicManager::checkCleanNotification(double nowSeconds, double) {
    // Cancelling comes first because the tags are built from the entries erased below. Future
    // entries are cancelled but kept, so they can be scheduled again.
    for (const Variant& time : gameData->rare_time)
        cancelNotificationAt(time.toDouble());
    std::erase_if(gameData->rare_time, [nowSeconds](const Variant& time) { return time.toDouble() < nowSeconds; });
}
