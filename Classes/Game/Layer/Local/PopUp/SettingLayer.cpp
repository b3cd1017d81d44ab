/*
 * Builds a column of three buttons in a frame that starts as large as the window and is then
 * shrunk around them. The sound switch writes both flags of the SoundManager at once, while the
 * help is left to the hub and the web page to the host. The reset stops the game logic, clears the
 * game and fades to the opening story.
 */
#include "Game/Layer/Local/PopUp/SettingLayer.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/Sharing.h"
#include "Game/Layer/Story/BeginGameScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/Codec/GameSettings.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "Utils/TimerHelper.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"
#include "engine/widgets/ToggleButton.h"

#include <algorithm>

namespace {

constexpr float kGap = 10;
constexpr int kExpLeaderBoard = 1;
constexpr float kResetFadeSeconds = 3;
// The order must match that of the two pictures handed to the ToggleButton, since these values are
// its indices.
enum SwitchIndex : std::size_t { kSoundOn, kSoundOff };

/// The maker has a page of apps for each store. Every host of this library speaks for the Android one.
enum class Store { Android, Apple };
constexpr Store kStore = Store::Android;
constexpr const char* kMoreAppsPath =
    kStore == Store::Android ? "/appinfo/appinfo_A_ending.html" : "/appinfo/appinfo_ending.html";

} // namespace

bool SettingLayer::init() {
    if (!BasePopUpLayer::init())
        return false;
    initBackground();
    initMenu();
    return true;
}

void SettingLayer::initBackground() {
    // The window's size is only a start: fitFrameTo() reads it as the room there is, then sets the
    // final size.
    addFrame(VisibleArea::size(), VisibleArea::center());
}

void SettingLayer::initMenu() {
    fitFrameTo(*frame->addChild(ButtonMenu::create({
        MenuItemSpriteFrame::createTinted("title_btn_help.png", std::bind_front(&SettingLayer::onClickHelp, this)),
        createSoundSwitch(),
        MenuItemSpriteFrame::createTinted("title_btn_moreapps.png",
                                          std::bind_front(&SettingLayer::onClickVelmar, this)),
    })));
    // Has to follow fitFrameTo(). The button takes its place from the frame's corner, which until
    // then is the window's.
    addCloseButton();
}

Ref<ButtonItem> SettingLayer::createSoundSwitch() {
    auto toggle = ToggleButton::create(std::bind_front(&SettingLayer::onClickSound, this),
                                       {MenuItemSpriteFrame::createTinted("title_btn_speaker_on.png", {}),
                                        MenuItemSpriteFrame::createTinted("title_btn_speaker_off.png", {})});
    const SoundManager& sound = *SoundManager::getInstance();
    // Shows "on" only if effects and music are both on. If just one is, the switch shows "off",
    // and the next tap turns on both.
    toggle->setIndex(sound.isSoundEnable() && sound.isBackgroundMusicEnable() ? kSoundOn : kSoundOff);
    return toggle;
}

void SettingLayer::fitFrameTo(ButtonMenu& column) {
    const std::vector<ButtonItem*> items = column.getItems();
    float height = 0;
    for (const ButtonItem* item : items)
        height += item->getContentSize().height + kGap;

    // Three buttons of 100 make a height of 330. In a window 320 high the scale is (320 - 20) /
    // 330, about 0.91, and the frame becomes 300 + 20 = 320 high. A window of 480 leaves the scale
    // at 1 and the frame at 350.
    const float scale = std::min(1.0F, (frameSize().height - 2 * kGap) / height);
    for (ButtonItem* item : items)
        item->setScale(scale);
    column.alignInColumn(kGap * scale);
    // The width follows the first button, whose bounding box already includes the scale, so the
    // other buttons should be no wider.
    frame->setContentSize({items.front()->getBoundingBox().width + 4 * kGap, height * scale + 2 * kGap});
    // frameSize() is read anew here, so the column is centred in the shrunken frame and not in the
    // window.
    column.setPosition(frameSize().center());
}

void SettingLayer::onClickHelp(ButtonItem*) {
    playButtonSound();
    hub().showHelp();
}

// The flags are set before the hub checks its sound, so that it finds them on. The click comes
// last and so falls under the new setting.
void SettingLayer::onClickSound(ButtonItem* sender) {
    SoundManager& sound = *SoundManager::getInstance();
    const bool on = static_cast<ToggleButton*>(sender)->getIndex() == kSoundOn;
    if (!on)
        sound.stopAll();
    sound.setSoundEnable(on);
    sound.setBackgroundMusicEnable(on);
    if (on)
        hub().checkSound();
    playButtonSound();
}

void SettingLayer::onClickVelmar(ButtonItem*) {
    playButtonSound();
    // The joined string is a temporary that lives until the call returns, so the host must not
    // keep the pointer.
    launchWebView((GameSettings::current().appInfoHost + kMoreAppsPath).c_str());
    PrivateUserDefault::setLastViewDateMoreApps(TimerHelper::getTimeInSecond());
}

void SettingLayer::onClickRanking(ButtonItem*) {
    playButtonSound();
    rankingReportScore(sharing::expForHost(), kExpLeaderBoard);
    rankingShowLeaderBoard(kExpLeaderBoard);
}

// The dialog takes the cancel callback first and the confirming one second. Both are static and
// hold no pointer to this layer.
void SettingLayer::onClickReset(ButtonItem*) {
    hub().showPopUp("データをリセットします。", onPopUpCancelCallback, onPopUpOKCallback);
}

void SettingLayer::onPopUpOKCallback(PopUpLayer*) {
    // The logic is stopped before the reset, so that it does not go on working with data that is
    // being cleared.
    GameLogicManager::getInstance()->stopGameLogic();
    GameLogicManager::getInstance()->resetGame();
    fadeToScene(kResetFadeSeconds, BeginGameScene::create(), color::kWhite);
}
