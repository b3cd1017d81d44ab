/*
 * Puts up a one-field form, refuses a name that is too short, stores a good one through
 * GameLogicManager and moves on to the menu for making or joining a group.
 */
#include "Game/Layer/Online/Group/InputNameLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "Utils/SoundManager.h"

namespace {

constexpr std::size_t kShortestNameBytes = 4;

} // namespace

bool InputNameLayer::init() {
    nameBox = initWithOneField("名前を決めてください。", std::bind_front(&InputNameLayer::onBtnOKCallback, this),
                               std::bind_front(&InputNameLayer::onBtnCancelCallback, this));
    if (!nameBox)
        return false;
    nameBox->setMode(TextInputBox::Mode::Capitals);
    nameBox->setPlaceholder("<name>");
    return true;
}

void InputNameLayer::onBtnOKCallback(ButtonItem*) {
    playButtonSound();
    // Length is the string's size, so 3 is refused and 4 passes; a refusal leaves the form open.
    if (nameBox->getText().size() < kShortestNameBytes) {
        hub().showPopUp("名前が短すぎます。");
        return;
    }
    GameLogicManager::getInstance()->updateOnlinePlayerName(nameBox->getText());
    hide();
    hub().showGroupOption();
}
