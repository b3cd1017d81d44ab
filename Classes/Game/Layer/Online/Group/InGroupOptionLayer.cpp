/*
 * Offers a group member the group's details and the way out of it. Leaving first syncs the group,
 * so that the question and the request rest on fresh data. After consent, the last member deletes
 * the group, while anyone else sends an updated copy without changing the stored one. The outcomes
 * meet in finishLeaving, which clears the stored group and boss on success alone.
 */
#include "Game/Layer/Online/Group/InGroupOptionLayer.h"

#include "Game/Layer/Online/Group/GroupInfoLayer.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/Online/GroupRoles.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Utils/SoundManager.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

namespace {

constexpr float kFrameHeight = 280;
constexpr float kTitleFontSize = 20;
constexpr int kGroupInfoTag = 5;

bool isLastMember() {
    // An empty member list counts as well.
    return game().getOnlineGroupInfo().members.size() <= 1;
}

bool isOwner() {
    return game().getOnlineRole() == OnlineMember::Role::Owner;
}

/// The member who owns the group once the player has left it.
OnlineMember heir() {
    OnlineMember member;
    // The call returns the id and fills in the name through its last argument.
    member.id = online::getElderMember(game().getOnlineGroupInfo(), game().getOnlinePlayerInfo().id, member.name);
    return member;
}

std::string leaveQuestion() {
    // Asked before the ownership, since an owner who is alone has nobody to pass the group on to.
    if (isLastMember())
        return "このグループを脱退しますか。\n同時に、このグループは削除されます。";
    if (isOwner())
        return formatText("このグループを脱退しますか？\nグループオーナーは %s へと引き継がれます。",
                          heir().name.c_str());
    return "このグループを脱退しますか？";
}

OnlineGroup groupWithoutPlayer() {
    // A copy: the stored group must stay as it is until the server has accepted the change.
    OnlineGroup group = game().getOnlineGroupInfo();
    if (isOwner())
        online::changeOwnerToElder(group, heir().id);
    else
        online::removeSelfOutOfGroup(group, game().getOnlinePlayerInfo().id);
    // A stored version 7 is sent as 8.
    ++group.version;
    return group;
}

} // namespace

bool InGroupOptionLayer::init() {
    if (!initWithFrame({kFormWidth, kFrameHeight}))
        return false;
    const TextNode* title =
        addText(game().getOnlineGroupInfo().name, kTitleFontSize, anchor::kTop, middleAt(kFrameHeight - kMargin));
    // The column is placed at half the height of the title's lower edge, the middle of the space
    // beneath it.
    addButtonColumn({{"main_btn_aboutgroup.png", std::bind_front(&InGroupOptionLayer::onBtnGroupInfoCallback, this)},
                     {"main_btn_withdraw.png", std::bind_front(&InGroupOptionLayer::onBtnLeaveGroupCallback, this)},
                     {"main_btn_backgroup.png", std::bind_front(&InGroupOptionLayer::onBtnCloseCallback, this)}},
                    title->getBoundingBox().y / 2);
    return true;
}

void InGroupOptionLayer::onBtnGroupInfoCallback(ButtonItem*) {
    playButtonSound();
    // The pop-up reads the group, too, and that must not bring up the question of leaving.
    stopListening(online_event::kSyncGroupInfoDone);
    addChild(GroupInfoLayer::create(), kGroupInfoTag, kGroupInfoTag);
}

// The menu keeps listening: a write that the server finds stale starts another read, which then asks again.
void InGroupOptionLayer::onBtnLeaveGroupCallback(ButtonItem*) {
    playButtonSound();
    hub().startSpiner();
    // Subscribed here and not in init, so that a sync started for other reasons does not ask about
    // leaving.
    listen(online_event::kSyncGroupInfoDone, std::bind_front(&InGroupOptionLayer::onSyncGroupInfoDone, this));
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
}

void InGroupOptionLayer::onSyncGroupInfoDone(const NamedEvent&) {
    hub().stopSpiner();
    // The sync may show that the player is already out or that the group is gone. There is nothing
    // left to ask or send then, and it counts as a success.
    if (game().getOnlineRole() == OnlineMember::Role::None || game().getOnlineGroupInfo().id.empty())
        finishLeaving(true);
    else
        hub().showPopUp(leaveQuestion(), {}, std::bind_front(&InGroupOptionLayer::onPopUpConfirmLeaveGroupOK, this));
}

void InGroupOptionLayer::onPopUpConfirmLeaveGroupOK(PopUpLayer* question) {
    question->remove();
    hub().startSpiner();
    // Taken as a copy of its own, so the request does not depend on the stored group staying
    // unchanged.
    const std::string groupId = game().getOnlineGroupInfo().id;
    // Decided again from the stored group at this moment, not from the text of the question.
    if (isLastMember())
        deleteService.sendRequest(groupId);
    else
        updateService.sendRequest(groupWithoutPlayer(), groupId);
}

// A group that the server no longer has is as good as left.
void InGroupOptionLayer::onUpdateGroupInfoDone(bool ok, std::uint64_t) {
    finishLeaving(ok || updateService.wasGroupMissing());
}

void InGroupOptionLayer::finishLeaving(bool left) {
    // Comes before the test, so that failure also gives the screen back.
    hub().stopSpiner();
    // The stored group is left alone, so the player is still a member and can try again.
    if (!left) {
        hub().showPopUp("エラーが起こりました。\nグループからの脱退失敗。");
        return;
    }
    // Group and boss are cleared before the map is updated, so that it does not show the progress
    // of the group just left.
    game().clearGroupInfo();
    game().clearBossInfo();
    hub().updateMap(true);
    hub().showPopUp("グループから脱退しました。",
                    std::bind_front(&InGroupOptionLayer::onPopUpLeaveGroupSuccessDone, this));
}

void InGroupOptionLayer::onPopUpLeaveGroupSuccessDone(PopUpLayer* message) {
    message->remove();
    // The hub's group options are shown anew, now for a player without a group, before this menu
    // goes away.
    hub().showGroupOption();
    hide();
}
