/*
 * Runs the form that creates a group. The name typed goes to CreateGroupManager, and the answer
 * comes back as an event that init subscribed to. An id in the event turns the form into a display
 * of the new group, while an empty one leads to a question: retry sends the same request again,
 * cancel drops the manager and returns to single mode. The spinner covers the time between request
 * and answer.
 */
#include "Game/Layer/Online/Group/CreateGroupLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr float kFrameHeight = 250;
constexpr float kBoxWidthShare = 0.8F;
constexpr float kFieldGap = 30;
constexpr std::size_t kShortestNameBytes = 6;

/// The frame makes room for a keyboard.
constexpr Vec2 kEditingLift{0, 50};
constexpr float kLiftSeconds = 0.1F;
// Together with the lift's duration, the frame is back in place 0.35 s after the editing ends.
constexpr float kDropDelaySeconds = 0.25F;

} // namespace

bool CreateGroupLayer::init() {
    if (!initWithFrame({kFormWidth, kFrameHeight}))
        return false;
    // The form is built from the bottom up: each field is placed by the top of what is below it,
    // so the buttons come first.
    buttons = addFormButtons(std::bind_front(&CreateGroupLayer::onBtnCreateCallback, this),
                             std::bind_front(&CreateGroupLayer::onBtnCancelCallback, this));

    const Field idField = addField("グループ ID", kBoxWidthShare, topOf(*buttons) + kFieldGap);
    idBox = idField.box;
    // Hidden but already in the layout, so that nothing has to move when the id appears. It stays
    // disabled, since the id is for reading.
    idBox->setVisible(false);
    idBox->setEnabled(false);

    nameBox = addField("グループ名を入力してください。", kBoxWidthShare, idField.top + kFieldGap).box;
    nameBox->setMode(TextInputBox::Mode::Words);
    nameBox->setPlaceholder("<groupname>");
    nameBox->setListener(this);

    listen(online_event::kCreateGroupDone, std::bind_front(&CreateGroupLayer::onEventCreateGroupDone, this));
    return true;
}

void CreateGroupLayer::onEditingBegan(TextInputBox&) {
    // A relative move, so every lift needs the matching drop in onEditingEnded to bring the frame
    // back to its height.
    frame->runAction(act::moveBy(kLiftSeconds, kEditingLift));
}

// The touch that ends the editing may be meant for a button, which must not slip away from under it.
void CreateGroupLayer::onEditingEnded(TextInputBox&) {
    frame->runAction(act::sequence(act::delay(kDropDelaySeconds), act::moveBy(kLiftSeconds, -kEditingLift)));
}

// The name is fixed while the manager holds one.
void CreateGroupLayer::onTextChanged(TextInputBox& box) {
    // A held name of no more than one byte does not count, and the box then keeps what was typed.
    if (const std::string& heldName = CreateGroupManager::getInstance()->getGroupName(); heldName.size() > 1)
        box.setText(heldName);
}

void CreateGroupLayer::onBtnCreateCallback(ButtonItem*) {
    playButtonSound();
    if (nameBox->getText().size() >= kShortestNameBytes)
        requestGroup();
    else
        hub().showPopUp("グループの名前は６文字以上でお願いします。");
}

void CreateGroupLayer::onBtnCancelCallback(ButtonItem*) {
    clickAndHide();
    hub().showGroupOption();
}

// The way in for the first try and for each retry. The spinner started here is stopped by
// onEventCreateGroupDone.
void CreateGroupLayer::requestGroup() {
    hub().startSpiner();
    CreateGroupManager::getInstance()->createGroup(nameBox->getText());
}

void CreateGroupLayer::onEventCreateGroupDone(const NamedEvent& event) {
    // An empty id is the sign of failure.
    if (const std::string id = EventValueCustom::valueOf(event).toString(); !id.empty()) {
        showCreatedGroup(id);
    } else {
        // The handler for cancel is passed before the one for OK.
        hub().showPopUp("グループの作成に失敗しました。\n リトライしますか？",
                        std::bind_front(&CreateGroupLayer::onPopUpConfirmRetryCancelCallback, this),
                        std::bind_front(&CreateGroupLayer::onPopUpConfirmRetryOKCallback, this));
    }
    // Reached on both outcomes, so the spinner never outlasts the answer.
    hub().stopSpiner();
}

void CreateGroupLayer::showCreatedGroup(const std::string& id) {
    idBox->setText(id);
    idBox->setVisible(true);
    // The group now exists under this name, so typing is switched off.
    nameBox->setEnableKeyBoard(false);
    buttons->removeFromParent();
    // Assigned at once, because the old row has just been removed and its pointer must not be used
    // again. The new button merely closes the form.
    buttons =
        addButtonRow({{"main_btn_yes.png", std::bind_front(&CreateGroupLayer::onBtnOKCallback, this)}}, kMargin, 0);
}

void CreateGroupLayer::onPopUpConfirmRetryOKCallback(PopUpLayer* question) {
    question->remove();
    // The text is read from the box again, so nothing needs to be kept from the failed try.
    requestGroup();
}

void CreateGroupLayer::onPopUpConfirmRetryCancelCallback(PopUpLayer* question) {
    question->remove();
    // It still holds the name, to which every later form would snap back.
    CreateGroupManager::destroyInstance();
    hub().backToSingleMode();
}
