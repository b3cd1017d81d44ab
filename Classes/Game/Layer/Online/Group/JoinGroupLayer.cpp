/*
 * Sends a typed group id to JoinGroupManager and reports how the join went. The length check turns
 * away short ids, and the outcome comes back as a named event rather than as a return value. A
 * failure leaves the form up for another try, while success closes it once the player dismisses
 * the message.
 */
#include "Game/Layer/Online/Group/JoinGroupLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Game/Online/OnlineResultCode.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "Utils/SoundManager.h"

namespace {

constexpr std::size_t kShortestIdBytes = 12;
constexpr const char* kJoinFailed = "グループへの加入に失敗しました。";

} // namespace

bool JoinGroupLayer::init() {
    idBox = initWithOneField("GROUP ID", std::bind_front(&JoinGroupLayer::onBtnJoinCallback, this),
                             std::bind_front(&JoinGroupLayer::onBtnCancelCallback, this));
    if (!idBox)
        return false;
    idBox->setMode(TextInputBox::Mode::Digits);
    idBox->setPlaceholder("<GROUP ID>");
    return true;
}

void JoinGroupLayer::onBtnJoinCallback(ButtonItem*) {
    playButtonSound();
    if (idBox->getText().size() < kShortestIdBytes) {
        hub().showPopUp("このグループ ID は無効です。");
        return;
    }
    // Listening starts before the request, so that an answer can't slip by unheard.
    listen(online_event::kJoinGroupNoti, std::bind_front(&JoinGroupLayer::onJoinServiceDone, this));
    if (JoinGroupManager::getInstance()->checkJoinGroupID(idBox->getText()))
        hub().startSpiner();
    else
        hub().showPopUp(kJoinFailed);
}

void JoinGroupLayer::onBtnCancelCallback(ButtonItem*) {
    clickAndHide();
    hub().showGroupOption();
}

void JoinGroupLayer::onJoinServiceDone(const NamedEvent& event) {
    if (static_cast<OnlineResultCode>(EventValueCustom::valueOf(event).toInt()) == OnlineResultCode::Success) {
        hub().showPopUp("グループへの加入に成功しました！",
                        std::bind_front(&JoinGroupLayer::onPopUpNotiJoinSuccessDoneCallback, this));
    } else {
        hub().showPopUp(kJoinFailed);
    }
    hub().stopSpiner();
}

void JoinGroupLayer::onPopUpNotiJoinSuccessDoneCallback(PopUpLayer* message) {
    // A callback given to showPopUp replaces the default one that closes the message, so this one
    // has to remove it itself.
    message->remove();
    hide();
}
