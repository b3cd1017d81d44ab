// OnlineRootScene: from a portal to the group fight, the wait for another member's, and the result.

#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Online/Boss/BossInfoLayer.h"
#include "Game/Layer/Online/Boss/BossResultLayer.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Model/ModelManager.h"
#include "Game/Online/BossBattleManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Utils/DataTypeHelper.h"
#include "Utils/Format.h"
#include "Utils/SoundManager.h"
#include "Utils/TimerHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/widgets/ButtonItem.h"

#include <utility>

namespace {

/// Waited beyond the end of a lock, since the members' clocks differ.
constexpr double kLockMarginSeconds = 3;

// The id and bf_bt_hp come from the boss as it was before the request, while the last attack is
// read from the boss stored now.
void openFight() {
    const OnlineBoss& before = BossBattleManager::getInstance()->getBossBeforeRequest();
    GroupFight fight{before.bf_bt_hp, {}};
    data::getOnlineLastAttack(GameLogicManager::getInstance()->getOnlineBoss(), fight.attack);
    BattleBossScene::open(ModelManager::getInstance()->getMultiModeBoss(before.id), fight);
}

} // namespace

// Each handler is bound to this hub, so onEnter sets them up and onExit drops them.
void OnlineRootScene::listenToServer() {
    listen(online_event::kOnlineBossStart, std::bind_front(&OnlineRootScene::onEventStartBattleCallback, this));
    listen(online_event::kGetOnlineBossInfo, std::bind_front(&OnlineRootScene::onEventGetBossInfoCallback, this));
    listen(online_event::kSyncStatusDone, std::bind_front(&OnlineRootScene::onEventSyncBossInfoCallback, this));
    listen(online_event::kGetGroupInfo, std::bind_front(&OnlineRootScene::onEventGetGroupInfoCallback, this));
}

void OnlineRootScene::onBtnGroupCallback(ButtonItem*) {
    // Each check opens its own form and returns true, so the first thing missing ends the chain:
    // without a name the group isn't looked at.
    if (!checkOnlineName() && !checkGroupInfo())
        showGroupInfo();
}

void OnlineRootScene::onBtnBossCallback(ButtonItem* portal) {
    if (checkOnlineName() || checkGroupInfo())
        return;
    const GameLogicManager& game = *GameLogicManager::getInstance();
    if (game.isWaitingForBattle()) {
        const std::string wait = format::formatTime(game.getWaitForBattleRemainTime());
        // Given its own tag instead of going through showPopUp, so that stopTimer can remove it
        // when the wait ends.
        addTagged(PopUpLayer::create(formatText("次の挑戦までの待機時間: \n あと %s", wait.c_str())), kWaitMessageTag);
        return;
    }
    // Stored before the request, because the tapped portal is out of reach when the answer comes.
    selectedBoss = portal->getTag();
    syncGroupInfo();
}

void OnlineRootScene::syncGroupInfo() {
    startSpiner();
    BossBattleManager::getInstance()->getGroupInfo();
}

void OnlineRootScene::onEventGetGroupInfoCallback(const NamedEvent&) {
    stopSpiner();
    // Asked again, since the fresh read may show that the player no longer belongs to a group.
    if (checkOnlineName() || checkGroupInfo())
        return;
    const int bossId = std::exchange(selectedBoss, kNoBoss);
    // One member gets the message, two or more go on.
    if (GameLogicManager::getInstance()->getOnlineMembers().size() > 1)
        getBossStatus(bossId);
    else
        showPopUp("グループにもう１名招待しないと戦えません。");
}

bool OnlineRootScene::beginBossRequest(int bossId) {
    // The spinner starts only when a request will follow: both callers send theirs on true, and
    // the handler of the answer stops it.
    const bool exists = ModelManager::getInstance()->haveMultiModeBoss(bossId);
    if (exists)
        startSpiner();
    else
        showPopUp("ボスがいない。");
    return exists;
}

void OnlineRootScene::getBossStatus(int bossId) {
    if (beginBossRequest(bossId))
        BossBattleManager::getInstance()->getBossStatus();
}

void OnlineRootScene::onEventGetBossInfoCallback(const NamedEvent& event) {
    removeAllPopUp();
    stopSpiner();
    const VariantMap reply = EventValueCustom::valueOf(event).map();
    switch (online_event::codeOf(reply)) {
    case OnlineResultCode::Success:
        // After BossChanged the next status can arrive while the result is still open. No question
        // is put then, and the player taps a portal again.
        if (!getChildByTag(kResultTag))
            askToFight(valueAt(reply, "boss_id").toInt());
        break;
    case OnlineResultCode::BossChanged:
        showBossResult(reply);
        updateMap(true);
        // The boss has changed, so the id is taken from the stored one, and the answer comes back
        // to this handler.
        getBossStatus(GameLogicManager::getInstance()->getOnlineBoss().id);
        break;
    case OnlineResultCode::Locked:
        handleBossLocked(reply);
        break;
    default:
        showPopUp("ボスのステータス取得に失敗しました。");
    }
}

void OnlineRootScene::askToFight(int bossId) {
    const auto question = BossInfoLayer::create(GameLogicManager::getInstance()->getOnlineBoss(),
                                                std::bind_front(&OnlineRootScene::onPopUpConfirmBattleCallback, this));
    // The id travels with the question, as selectedBoss was already cleared when the group was
    // read.
    question->setAdditionalData(bossId);
    addTagged(question, kBossInfoTag);
}

void OnlineRootScene::onPopUpConfirmBattleCallback(BossInfoLayer* question) {
    question->remove();
    playButtonSound();
    startBattle(question->getAdditionalData().toInt());
}

void OnlineRootScene::startBattle(int bossId) {
    if (beginBossRequest(bossId))
        BossBattleManager::getInstance()->startBattle();
}

void OnlineRootScene::onEventStartBattleCallback(const NamedEvent& event) {
    stopSpiner();
    const VariantMap reply = EventValueCustom::valueOf(event).map();
    switch (const OnlineResultCode code = online_event::codeOf(reply)) {
    case OnlineResultCode::Success:
        openFight();
        break;
    case OnlineResultCode::Locked:
        handleBossLocked(reply);
        break;
    case OnlineResultCode::NoValidResponse:
        showPopUp("通信に失敗しました。時間をおいてリトライしてください。");
        break;
    default:
        // Other codes have no text of their own and show their number.
        showPopUp(formatText("Error code : %d", static_cast<int>(code)));
    }
}

void OnlineRootScene::handleBossLocked(const VariantMap& lock) {
    // A remain_time of 60 gives 63, both in the message and for the timer.
    const double waitSeconds = valueAt(lock, "remain_time").toDouble() + kLockMarginSeconds;
    showPopUp(formatText("プレイヤー %s が現在戦闘中です。 \n %s 秒間お待ちください。",
                         BossResultLayer::lastAttackerName(lock).c_str(),
                         TimerHelper::formatTimeToSecondAndMinuteAndHour(waitSeconds).c_str()));
    // Ends the wait of an earlier lock, so only the latest one is announced; other actions running
    // on the hub stop with it.
    stopAllActions();
    // The lock is captured by value, since the reply is gone by then.
    runAction(act::after(static_cast<float>(waitSeconds), [this, lock] { notifyAfterLocked(lock); }));
}

void OnlineRootScene::notifyAfterLocked(const VariantMap& lock) {
    // Needed for a victory, where no new message replaces the one about the wait.
    removeAllPopUp();
    // A victory is left to the read below, which stores it and then reports it.
    if (!valueAt(lock, "win").toBool()) {
        const double left = valueAt(lock, "after_hp").toDouble();
        // With before_hp 1000 and after_hp 400 the message tells of 600 taken and 400 left.
        const double taken = valueAt(lock, "before_hp").toDouble() - left;
        showPopUp(formatText("このボスに対し、プレイヤー %s はこれまで HP を %s だけ削ってきました。\n 残り HP は %s "
                             "です。 \n さあ、戦いを始めましょう！！",
                             BossResultLayer::lastAttackerName(lock).c_str(),
                             DataTypeHelper::formatNumber(taken, ',').c_str(),
                             DataTypeHelper::formatNumber(left, ',').c_str()));
    }
    OnlineDataManager::getInstance()->syncBossDataInBackground();
}

// This read raises no busy indicator. One that is showing belongs to another request, and stays.
void OnlineRootScene::onEventSyncBossInfoCallback(const NamedEvent& event) {
    // The map is brought up to date whatever the answer holds. After that only a filled map counts
    // as a result: an empty one shows nothing, and other values are just logged.
    updateMap(true);
    const Variant result = EventValueCustom::valueOf(event);
    if (!result.isMap())
        DebugLog("WARNING: data report is null");
    else if (!result.map().empty())
        showBossResult(result.map());
}
