/*
 * Builds the pop-up for a wiped-out party, which counts down to the revival and offers a quicker
 * one. Count-down events rewrite the message while the layer is on stage. The OK button hands over
 * to the callback given by the opener, while the share button starts a share and revives the party
 * once an event says it was sent. Whether sharing is offered is settled once in init, and both the
 * buttons and the message depend on it.
 */
#include "Game/Layer/Local/PopUp/DeadLayer.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/Sharing.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/Format.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>

namespace {

// With a width of 400 the frame is 320 by 260.
constexpr Size kFrameShare{0.8F, 0.65F}; ///< Both of the drawable area's width.
constexpr float kRaiseShare = 0.2F;      ///< Of its height, above its centre.
constexpr float kMargin = 15;
constexpr float kButtonGap = 10;
constexpr float kFontSize = 14;
constexpr const char* kShareHint = "初回のみシェアすれば復活します。";

} // namespace

bool DeadLayer::init(Callback onOk) {
    if (!BasePopUpLayer::init())
        return false;
    okCallback = std::move(onOk);
    // Has to be known before addButtons and addMessage, which both read it.
    offersShare = !GameLogicManager::getInstance()->didRevivedByTwitter();

    const Rect room = LocalRootScene::getInstance()->getDrawableRectWithIconAds();
    // The window's height caps the width, as the frame's height is derived from it too. A room 960
    // wide in a window 640 high gives a frame of 512 by 416.
    const float width = std::min(room.width, VisibleArea::size().height);
    frame = addChild(theme::makePanel(theme::kDialogPanel, kFrameShare * width));
    frame->setPosition(room.center() + Vec2{0, room.height * kRaiseShare});
    // The buttons come first, because their top edge decides where the message may begin.
    addMessage(addButtons() + kMargin);
    fitInto(room);
    return true;
}

float DeadLayer::addButtons() {
    ButtonMenu* row = frame->addChild(ButtonMenu::create());
    const ButtonItem* ok = row->addChild(
        MenuItemSpriteFrame::createTinted("main_btn_yes.png", std::bind_front(&DeadLayer::btnOKCallback, this)));
    if (offersShare) {
        row->addChild(MenuItemSpriteFrame::createTinted("main_btn_share.png",
                                                        std::bind_front(&DeadLayer::onBtnTwitterCallback, this)));
    }
    const float height = ok->getContentSize().height;
    row->setPosition({frame->getContentSize().width / 2, kMargin + height / 2});
    row->alignInRow(kButtonGap);
    // The top edge of the buttons: 55 for a button 40 high, so the message starts at 70.
    return kMargin + height;
}

void DeadLayer::addMessage(float bottom) {
    const Size size = frame->getContentSize();
    message = frame->addChild(TextNode::create("", theme::kRegularFont, kFontSize));
    message->setAlignment(TextAlign::Center, VerticalAlign::Center);
    message->setMaxLineWidth(size.width - 2 * kMargin);
    // Centred between the buttons and the top margin. In a frame 260 high with a bottom of 70,
    // that is 157.5.
    message->setPosition({size.width / 2, (size.height - kMargin + bottom) / 2});
    // Fills in the text at once, without waiting for the first count-down event.
    updateCountDown(GameLogicManager::getInstance()->getDeadRemainingTime());
}

void DeadLayer::fitInto(const Rect& room) {
    // In a wide window the frame is higher than the room. It rises, or the tabs would cover its buttons.
    if (const Rect box = frame->getBoundingBox(); box.y < room.y)
        frame->setPosition({room.midX(), room.y + box.height / 2});
    else if (box.maxY() > room.maxY())
        frame->setScale((room.maxY() - box.y) / box.height);
}

void DeadLayer::updateCountDown(double seconds) {
    // The price is asked for again at each update, so the message follows it if it changes while
    // the layer is open.
    const std::string text =
        formatText("全滅した...。\n復活まで、あと %s \n\n %s G ですぐに復活できます。\n今すぐ復活しますか？",
                   TimerHelper::formatTimeToSecondAndMinuteAndHour(seconds).c_str(),
                   format::formatCoin(GameLogicManager::getInstance()->getCostReviveByCoin()).c_str());
    message->setText(offersShare ? text + "\n\n" + kShareHint : text);
}

void DeadLayer::onEnter() {
    listen(game_event::kCountDown, std::bind_front(&DeadLayer::onEventCountDownCallback, this));
}

void DeadLayer::onExit() {
    // The listeners hold a plain pointer to this layer, so they must not outlast its time on
    // stage.
    stopListening();
    BasePopUpLayer::onExit();
}

void DeadLayer::onEventCountDownCallback(const NamedEvent& event) {
    updateCountDown(EventValueCustom::valueOf(event).toDouble());
}

void DeadLayer::btnOKCallback(ButtonItem* sender) {
    playButtonSound();
    // Disabled before the callback runs, so that a second tap cannot ask for the revival twice.
    sender->setEnabled(false);
    // With a callback, closing the layer is left to it; without one, the layer removes itself.
    if (okCallback)
        okCallback(this);
    else
        removeFromParent();
}

void DeadLayer::onBtnAdsCallback(ButtonItem*) {
    playButtonSound();
    showTapJoyWall();
}

void DeadLayer::onBtnTwitterCallback(ButtonItem*) {
    playButtonSound();
    // Asked again at the tap, because the one revival by sharing may have been used since init.
    if (GameLogicManager::getInstance()->didRevivedByTwitter()) {
        LocalRootScene::getInstance()->showPopUp(kShareHint);
        return;
    }
    // Flag and listener are set before sharing starts, so a result that arrives at once is not
    // missed.
    hearsShares = true;
    listen(sharing::kSentEvent, std::bind_front(&DeadLayer::onEventTwitterDoneCallback, this));
    sharing::shareExp(*this);
}

void DeadLayer::onEventTwitterDoneCallback(const NamedEvent& event) {
    // A share that was not sent revives nobody.
    if (!hearsShares || !sharing::wasSent(event))
        return;
    // Stored rather than shown here: the hub says thanks in processCheckAfterComeFromBackground
    // and clears the flag when the player answers.
    PrivateUserDefault::setValue(PrivateUserDefault::kNeedThankTwitter, true);
    GameLogicManager::getInstance()->reviveByTwitter();
}
