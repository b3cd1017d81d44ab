/*
 * Gives the hub's pop-ups their way to the hub, a close button and the reports to the host about
 * which screen is in front.
 */
#include "Game/Layer/Local/PopUp/HubPopUp.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr int kCloseButtonZ = 100;

} // namespace

LocalRootScene& HubPopUp::hub() {
    return *LocalRootScene::getInstance();
}

void HubPopUp::showInfoDialog(const std::string& text) {
    hub().showPopUp(text);
}

// The menu in the frame keeps the button alive. The pointer returned is for adjusting it and owns
// nothing.
ButtonItem* HubPopUp::addCloseButton(float scale) {
    const auto button = MenuItemSpriteFrame::createTinted("main_btn_continue_cancel.png",
                                                          std::bind_front(&HubPopUp::onBtnCloseCallback, this));
    button->setPosition(frame->getContentRect().at(anchor::kTopRight));
    button->setScale(scale);
    frame->addChild(ButtonMenu::create({button}), kCloseButtonZ);
    return button.get();
}

void HubPopUp::onEnter() {
    if (reportsScreenCode())
        onSceneEnter(ScreenCode::Popup);
    FramedPopUp::onEnter();
}

// Mirrors onEnter(). reportsScreenCode() must answer alike both times, or the host would be left
// believing that a pop-up is still in front.
void HubPopUp::onExit() {
    if (reportsScreenCode())
        onSceneEnter(ScreenCode::Main);
    BasePopUpLayer::onExit();
}
