// The row of buttons, and the developer's panel.

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Local/Attack/AttackLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/Review/ConfirmReviewPopUp.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/StatsNode.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/DataTypeHelper.h"
#include "Utils/SoundManager.h"
#include "engine/widgets/ButtonMenu.h"
#include "engine/widgets/TextInputBox.h"

namespace {

// Lays out the page's buttons and answers their taps. Buttons are placed inward from both edges
// when the layer is set up; afterwards only their visibility and availability change. Taps lead to
// the hub, which opens the page or pop-up, except for the advertising button, which shows its wall
// directly. The boss and review buttons act only after a confirmation, which comes back through a
// static callback or an event. The developer's panel is separate: its buttons carry the kind of
// row in their tag, and the typed amount is read from the matching box.
enum ButtonTag { kSoldiers = 15, kFormation, kTower, kSettings, kBossFight = kSettings, kAds, kReview };

constexpr float kGapPoints = 10;
constexpr float kReviewGapPoints = 5;
constexpr float kHackBoxHeightPoints = 30;

LocalRootScene& hub() {
    return *LocalRootScene::getInstance();
}

/// Centres a button on the row, so that its edge keeps the gap from x. The direction is 1 for rightward, -1 for
/// leftward.
float lineUp(ButtonItem& button, float x, float direction, float rowY) {
    // The bounding box includes the scale, so the button must be scaled before it is lined up. A
    // button 60 wide, going right from 0, is centred at 40 and returns 70; a second one is then
    // centred at 110.
    const float width = button.getBoundingBox().width;
    button.setPosition({x + direction * (kGapPoints + width / 2), rowY});
    return x + direction * (kGapPoints + width);
}

} // namespace

void AttackLayer::initButtons() {
    buttonMenu = addChild(ButtonMenu::create(), kButtonMenu, kButtonMenu);
    ButtonItem* soldiers = addButton("main_btn_shop.png", kSoldiers, &AttackLayer::onBtnSoldierCallback);
    formationButton = addButton("main_btn_editing.png", kFormation, &AttackLayer::onBtnFormationCallback);
    ButtonItem* settings = addButton("main_btn_setup.png", kSettings, &AttackLayer::onBtnSettingCallback);
    reviewButton = addButton("main_btn_present.png", kReview, &AttackLayer::onBtnReviewCallback);
    ButtonItem* boss = addButton("main_btn_boss.png", kBossFight, &AttackLayer::onBtnBossCallback);
    ButtonItem* tower = addButton("main_btn_tower.png", kTower, &AttackLayer::onBtnGambleCallback);
    ButtonItem* ads = addButton("main_btn_ad.png", kAds, &AttackLayer::onBtnAdsCallback);

    // The first button's height sets the centre line for the whole row. With area.y at 50 and a
    // height of 60, the line is at 90.
    const float rowY = area.y + kGapPoints + soldiers->getBoundingBox().height / 2;
    float x = area.x;
    for (ButtonItem* button : {soldiers, formationButton})
        x = lineUp(*button, x, 1, rowY);
    x = area.maxX();
    // The list runs from the right edge inward, so the settings button is outermost and the
    // advertising button is nearest the middle.
    for (ButtonItem* button : {settings, boss, tower, ads})
        x = lineUp(*button, x, -1, rowY);
    // Starts from the edge again, which puts this button above the settings button. With the row
    // at 90 and a height of 60, its centre is at 155.
    lineUp(*reviewButton, area.maxX(), -1, rowY + reviewButton->getBoundingBox().height + kReviewGapPoints);
    checkDisPlayOfFomation();
}

// The handler is a pointer to a member, called on the captured layer after the button sound. The
// scale is set here because initButtons measures the buttons right afterwards.
ButtonItem* AttackLayer::addButton(const char* picture, int buttonTag, void (AttackLayer::*handler)()) {
    const auto onTap = [this, handler](ButtonItem*) {
        playButtonSound();
        (this->*handler)();
    };
    ButtonItem* button = buttonMenu->addChild(MenuItemSpriteFrame::createTinted(picture, onTap), 0, buttonTag);
    button->setScale(theme::lowWindowScale());
    return button;
}

// Taps on the field and taps on the buttons are switched together. The loop includes the review
// button, so enable calls checkReviewBtnVisible later to settle that one by its own rule.
void AttackLayer::setTakesTouches(bool enabled) {
    multiTouchListener().enabled = enabled;
    buttonMenu->setEnabled(enabled);
    for (ButtonItem* button : buttonMenu->getItems())
        theme::setAvailable(*button, enabled);
}

// A choice exists only when more soldiers can attack than there are places. With 5 places the
// button is hidden for 5 soldiers and shown for 6.
void AttackLayer::checkDisPlayOfFomation() {
    formationButton->setVisible(std::ssize(game().getListAttackableSoldier(false)) > game().getMaxAttackingSoldier());
}

void AttackLayer::checkReviewBtnVisible() {
    const bool offered = getIsNeedToDisplay() && !game().didReviewedAppStore();
    reviewButton->setVisible(offered);
    reviewButton->setEnabled(offered);
}

void AttackLayer::onBtnSoldierCallback() {
    hub().showFellow();
}

void AttackLayer::onBtnFormationCallback() {
    hub().showFormation();
}

void AttackLayer::onBtnSettingCallback() {
    hub().showSetting();
}

void AttackLayer::onBtnGambleCallback() {
    // The hits stop before the other page opens; setEnemyType or alive starts them again.
    stopEnemyEffect();
    hub().showGamble();
}

void AttackLayer::onBtnAdsCallback() {
    showWallAd();
}

void AttackLayer::onBtnReviewCallback() {
    // Listening starts before the pop-up opens, so the agreement cannot come too early to be
    // heard.
    listen(ConfirmReviewPopUp::kAgreedEvent, std::bind_front(&AttackLayer::onEventReviewedBtnClick, this));
    hub().showConfirmReview();
}

void AttackLayer::onEventReviewedBtnClick(const NamedEvent&) {
    // Stored first, because checkReviewBtnVisible reads it to hide the button.
    game().setReviewedAppStore();
    checkReviewBtnVisible();
}

// Once the boss of the current world has been beaten, the same button offers to leave the world
// instead of a fight.
void AttackLayer::onBtnBossCallback() {
    if (game().didKillBossInWorld(game().getCurrentWorld()))
        hub().showPopUp("この世界を離脱しますか？", {}, onPopUpConfirmQuitWorld);
    else
        hub().showPopUp("ボスへの挑戦\n\nボスの城に乗り込む？", {}, confirmFightBossOK);
}

void AttackLayer::confirmFightBossOK(PopUpLayer* dialog) {
    dialog->removeFromParent();
    hub().showBoss();
}

void AttackLayer::onPopUpConfirmQuitWorld(PopUpLayer*) {
    // The current world is cleared before the selection scene is created, so that scene already
    // starts without one.
    game().setWorldToNoWhere();
    fadeToScene(0.5F, SelectWorldScene::create());
}

void AttackLayer::addHack(const std::vector<HackType>& rows) {
    ButtonMenu* menu = addChild(ButtonMenu::create(), kHackMenu, kHackMenu);
    const Size boxSize{hub().getDrawableRectWithIconAds().width / 2, kHackBoxHeightPoints};
    Vec2 top{area.midX(), statsNode->getBoundingBox().y - kGapPoints};
    for (const HackType row : rows) {
        const int layer = row == HackType::Coin ? kHackCoinBox : kHackExpBox;
        TextInputBox* box =
            addChild(TextInputBox::create(boxSize, theme::makePanel(theme::kHudPanel, boxSize), theme::kRegularFont),
                     layer, layer);
        box->place(anchor::kTop, top);
        box->setPlaceholder(row == HackType::Coin ? "<fill_the_coin_you_want>" : "<fill_the_exp_you_want>");

        const auto ok = MenuItemSpriteFrame::createTinted("main_btn_yes.png",
                                                          std::bind_front(&AttackLayer::onBtnHackCallback, this));
        // Fits the picture to the height of the box: one that is 60 high is scaled by 0.5 to reach
        // 30.
        ok->setScale(boxSize.height / ok->getContentSize().height);
        ok->place(anchor::kLeft, box->getBoundingBox().at(anchor::kRight) + Vec2{kGapPoints, 0});
        // onBtnHackCallback turns this tag back into a HackType to know which box to read.
        menu->addChild(ok, 0, static_cast<int>(row));
        top.y -= boxSize.height + kGapPoints;
    }
}

void AttackLayer::onBtnHackCallback(ButtonItem* sender) {
    const bool isGold = HackType{sender->getTag()} == HackType::Coin;
    const double typed =
        DataTypeHelper::doubleFromString(getChildByTag<TextInputBox>(isGold ? kHackCoinBox : kHackExpBox)->getText());
    // Adding infinity or NaN would spoil the total for good, so such a value counts as 0.
    const double amount = std::isfinite(typed) ? typed : 0;
    isGold ? game().increaseCoin(amount) : game().increaseEXP(amount);
}
