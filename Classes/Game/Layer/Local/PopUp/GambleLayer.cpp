/*
 * Plays one tower trial as a chain of timed actions, where each step starts the next. The yes
 * button begins it: the hero walks to the door and vanishes, dots appear one by one, and
 * showResult() asks the game logic for the outcome. The members survived and award carry that
 * outcome on to showEndPopup() and onExit(). On leaving, onExit() sends the hub back to the fight
 * or to the mourning of the party.
 */
#include "Game/Layer/Local/PopUp/GambleLayer.h"

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/Format.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFrameShare = 0.8F; ///< Of the window's width, for both sides.
constexpr Vec2 kTowerPlace{0.5F, 0.75F};
constexpr float kMessageFontSize = 13;
constexpr float kMessageGap = 26;
constexpr float kMessageWidthShare = 0.8F;
constexpr float kButtonMargin = 10;

// In a picture drawn 189 wide and 74 high, the door lies 96.5 from the left and 10 from the foot.
constexpr Vec2 kDoorPlace{193.0F / 378, 20.0F / 148}; ///< In the tower's picture.
constexpr float kHeroScale = 0.5F;
constexpr float kWalkSeconds = 1;
constexpr Vec2 kStepOutOfDoor{-10, 0};

constexpr float kDotsFontSize = 40;
constexpr float kDotsDropShare = 1.0F / 6; ///< Of the window's height, below the frame's centre.
constexpr float kDotSeconds = 0.5F;
constexpr int kAddedDots = 5;
constexpr float kGreyingSeconds = 1;
constexpr float kResultSeconds = 1;
constexpr int kSuccessDialogTag = 100;

} // namespace

bool GambleLayer::init(const std::string& towerPicture) {
    if (!BasePopUpLayer::init())
        return false;
    // The frame is square and must fit both ways: a window of 320 x 480 gives min(256, 480) = 256,
    // one of 800 x 400 gives min(640, 400) = 400.
    const float side = std::min(VisibleArea::size().width * kFrameShare, VisibleArea::size().height);
    addFrame({side, side}, VisibleArea::center());
    tower = frame->addChild(ImageNode::create(towerPicture));
    tower->setPosition(frame->getContentRect().at(kTowerPlace));
    // The buttons must stand before the offer is added, because addOffer() measures the room
    // between them and the tower.
    addButtons();
    addOffer();
    return true;
}

void GambleLayer::addOffer() {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    // This is only the promise shown in the text. The member award stays 0 until playGamble() is
    // called.
    const double offered = ModelManager::getInstance()->getTrialLevel(game.getTrialLevel()).award;
    const std::string text = formatText(
        "塔の試練：成功確率 %s%%\n成功すると\n%s EXP、\n失敗すると全滅する。\n挑戦する？",
        format::formatEXPSpeed(game.getChangeToWinTrial() * 100).c_str(), format::formatEXP(offered).c_str());
    message = frame->addChild(TextNode::create(text, theme::kRegularFont, kMessageFontSize));
    message->setAlignment(TextAlign::Center);
    message->setMaxLineWidth(frameSize().width * kMessageWidthShare);

    // The gap under the tower gives way before the text runs into the buttons.
    const float buttonsTop = buttons->getPosition().y + buttons->getItems().front()->getContentSize().height / 2;
    // With the buttons' top at 60 and a text 90 high, the text's top may not go below 60 + 10 + 90
    // = 160. A tower foot at 170 would put it at 170 - 26 = 144, so 160 is taken.
    const float lowestTop = buttonsTop + kButtonMargin + message->getContentSize().height;
    const Vec2 towerFoot = tower->getBoundingBox().at(anchor::kBottom);
    message->place(anchor::kTop, {towerFoot.x, std::max(towerFoot.y - kMessageGap, lowestTop)});
}

void GambleLayer::addButtons() {
    const auto yes =
        MenuItemSpriteFrame::createTinted("main_btn_yes.png", std::bind_front(&GambleLayer::btnOKCallback, this));
    const auto no =
        MenuItemSpriteFrame::createTinted("main_btn_no.png", std::bind_front(&GambleLayer::btnCancelCallback, this));
    const float width = frameSize().width;
    buttons = frame->addChild(ButtonMenu::create({yes, no}));
    buttons->setPosition({width / 2, yes->getContentSize().height + kButtonMargin});
    // Leaves the same space left, right and between: a frame 256 wide with buttons of 80 gives
    // (256 - 160) / 3 = 32.
    buttons->alignInRow((width - 2 * yes->getContentSize().width) / 3);
}

// The hero is made first. If there is none, the method leaves before it has changed anything, and
// the offer stays open with its buttons.
void GambleLayer::btnOKCallback(ButtonItem*) {
    hero = frame->addChild(PlayerSprite::create());
    if (!hero)
        return;
    SoundManager::getInstance()->stopBackgroundMusic();
    playButtonSound();
    message->setVisible(false);
    buttons->setVisible(false);

    const Rect picture = tower->getBoundingBox();
    const Vec2 door = picture.at(kDoorPlace);
    hero->setScale(kHeroScale);
    hero->place(anchor::kBottom, {picture.x, door.y});
    // The fade of zero seconds hides the hero at the moment he reaches the door. He stays in the
    // frame, because showResult() brings him back after a success.
    hero->runAction(
        act::sequence(act::moveTo(kWalkSeconds, door), act::fadeOut(0), act::call([this] { showWaitingDots(); })));
}

void GambleLayer::showWaitingDots() {
    dots = frame->addChild(TextNode::create(".", theme::kRegularFont, kDotsFontSize));
    // In a tall window they would lie on the frame's rim.
    const float drop = std::min(VisibleArea::size().height * kDotsDropShare, frameSize().height / 3);
    dots->setPosition(frameSize().center() - Vec2{0, drop});
    // Five dots follow the first at half-second steps, so the text ends with six after 2.5
    // seconds, and the result comes straight after the last.
    dots->runAction(act::sequence(act::repeat(act::after(kDotSeconds, [this] { addDots(); }), kAddedDots),
                                  act::call([this] { showResult(); })));
}

void GambleLayer::addDots() {
    dots->setText(dots->getText() + ".");
}

// The outcome is settled here, not when the player taps yes. After a success the end comes one
// second later. After a failure the tower first takes a second to turn grey, so the end comes
// after two.
void GambleLayer::showResult() {
    DebugLog("Show result");
    survived = GameLogicManager::getInstance()->playGamble(award);
    auto ending = act::after(kResultSeconds, [this] { showEndPopup(); });
    if (survived) {
        hero->setPosition(hero->getPosition() + kStepOutOfDoor);
        // Undoes the fade at the door, without which the hero would step out unseen.
        hero->setOpacity(kOpaque);
        runAction(std::move(ending));
        SoundManager::getInstance()->playSound("Jingle_Success.mp3");
    } else {
        tower->runAction(act::sequence(act::tintTo(kGreyingSeconds, color::kGray), std::move(ending)));
    }
}

void GambleLayer::showEndPopup() {
    // The pointers are cleared as the nodes go, so none is left dangling. The action that leads
    // here runs on the layer or the tower, not on either node removed.
    std::exchange(dots, nullptr)->removeFromParent();
    std::exchange(hero, nullptr)->removeFromParent();
    if (!survived) {
        // A lost trial closes without a dialog. After a won one the layer stays until the player
        // closes the dialog, which then hides both.
        hide();
        SoundManager::getInstance()->playSound("Jingle_Failure.mp3");
        return;
    }
    const std::string text =
        formatText("試練を乗り越えた！\n%s EXP を手に入れた！", format::formatEXP_short(award).c_str());
    addChild(PopUpLayer::create(text, std::bind_front(&GambleLayer::onPopUpSuccessCallback, this)), kSuccessDialogTag,
             kSuccessDialogTag);
}

void GambleLayer::onPopUpSuccessCallback(PopUpLayer* dialog) {
    dialog->remove();
    hide();
}

// survived starts as true, so a player who declines the offer goes back to the fight just like one
// who won.
void GambleLayer::onExit() {
    // The pop-up also exits when the whole hub does, and then there is no battle page to go back to.
    if (isClosing()) {
        // A party that lost may have revived since, if the game was in the background.
        if (survived || GameLogicManager::getInstance()->isAlive())
            hub().startEnemyEffect();
        else
            hub().dead();
    }
    HubPopUp::onExit();
}
