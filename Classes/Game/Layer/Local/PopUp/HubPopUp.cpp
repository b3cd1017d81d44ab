#include "Game/Layer/Local/PopUp/HubPopUp.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "engine/widgets/ButtonMenu.h"

#include <utility>

namespace {

constexpr int kFrameTag = 0;
constexpr int kCloseButtonZ = 100;

} // namespace

LocalRootScene& HubPopUp::hub() {
    return *LocalRootScene::getInstance();
}

void HubPopUp::showInfoDialog(const std::string& text) {
    hub().showPopUp(text);
}

void HubPopUp::addFrame(Size size, Vec2 center) {
    frame = addChild(theme::makePanel(theme::kDialogPanel, size), kFrameTag, kFrameTag);
    frame->setPosition(center);
}

ButtonItem* HubPopUp::addCloseButton(float scale) {
    const auto button = MenuItemSpriteFrame::createTinted("main_btn_continue_cancel.png",
                                                          std::bind_front(&HubPopUp::onBtnCloseCallback, this));
    button->setPosition(frame->getContentRect().at(anchor::kTopRight));
    button->setScale(scale);
    frame->addChild(ButtonMenu::create({button}), kCloseButtonZ);
    return button.get();
}

void HubPopUp::onBtnCloseCallback(ButtonItem*) {
    playButtonSound();
    hide();
}

void HubPopUp::hide() {
    if (std::exchange(closing, true))
        return;
    onHide();
    // The shrinking frame takes no more taps.
    addChild(BasePopUpLayer::create({0, 0, 0, 0}), kCloseButtonZ);
    frame->stopAllActions();
    animateOut(frame, [this] {
        removeFromParent();
        onHideDoneCallback();
    });
}

void HubPopUp::onEnter() {
    if (reportsScreenCode())
        onSceneEnter(ScreenCode::Popup);
    animateIn(frame);
}

void HubPopUp::onExit() {
    if (reportsScreenCode())
        onSceneEnter(ScreenCode::Main);
    BasePopUpLayer::onExit();
}
