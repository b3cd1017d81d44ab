/*
 * Runs the single-player hub: it supplies the tab buttons and the three pages, switches between
 * them with their music and advertisements, and opens the pop-ups above them. The hub registers
 * itself in a file-wide pointer, through which pop-ups find it, and passes calls about the party's
 * state on to the battle page. The page shown last is kept in SceneManager, outside the hub, so
 * that a new hub can open on it. Going online fades to another scene instead of showing a page
 * here.
 */
#include "Game/Layer/Local/LocalRootScene.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/Attack/AttackLayer.h"
#include "Game/Layer/Local/Collect/CollectLayer.h"
#include "Game/Layer/Local/Fellows/FormationTableView.h"
#include "Game/Layer/Local/Fellows/SoldierTableView.h"
#include "Game/Layer/Local/PopUp/GambleLayer.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Local/PopUp/SettingLayer.h"
#include "Game/Layer/Local/Review/ConfirmReviewPopUp.h"
#include "Game/Layer/Local/Shop/CoinShopLayer.h"
#include "Game/Layer/Local/Shop/ItemTableView.h"
#include "Game/Layer/Local/Summon/AlchemyLayer.h"
#include "Game/Layer/Local/Summon/AlchemyTableView.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextureStore.h"

#include <array>

namespace {

using SceneIndex = SceneManager::SceneIndex;

// Each value serves as both tag and drawing order. The plate lies just under the tab bar and the
// pop-ups above it, a later one in this list over an earlier one.
enum Child {
    kTabPlate = BaseRootScene::kTabBarTag - 1,
    kSoldierList = BaseRootScene::kTabBarTag + 1,
    kItemShop,
    kSettings,
    kHelp,
    kTower,
    kFormation,
    kMonsterList,
    kCoinShop,
    kReviewRequest,
};

// Indexed by Tab, so the order must match that enum.
constexpr std::array kTabPictures{"main_btn_battle.png", "main_btn_coin.png", "main_btn_summons.png",
                                  "main_btn_fight.png"};
// Also indexed by Tab, but the online tab has no entry.
constexpr std::array kTabMusic{"BGM_Filed.mp3", "BGM_Coin.mp3", "BGM_Summon.mp3"};
constexpr float kPlateLiftPoints = 5;
constexpr int kNewMonsterBadge = 1001;
constexpr Vec2 kBadgePlace{0.8F, 0.9F};
constexpr int kAllHelpPages = -1;

LocalRootScene* instance = nullptr;

} // namespace

LocalRootScene* LocalRootScene::getInstance() {
    return instance;
}

LocalRootScene::LocalRootScene() {
    TextureStore::getInstance()->remove("main_select_world_1.png");
    AssertLog(!instance, "Already have another instance, please check");
    // Set in the constructor, so getInstance already answers while init builds the pages.
    instance = this;
}

LocalRootScene::~LocalRootScene() {
    // Only the registered hub clears the pointer; the end of any other leaves it alone.
    if (instance == this)
        instance = nullptr;
}

bool LocalRootScene::init() {
    if (!BaseRootScene::init())
        return false;
    ImageNode* plate = addChild(ImageNode::create("main_btn_plate.png"), kTabPlate, kTabPlate);
    plate->setPosition({getDrawableRect().midX(), getTabWorldRect(kCoinTab).midY() + kPlateLiftPoints});
    theme::stretchToWindowWidth(*plate);
    // Shows a mark that was already waiting. Later changes arrive through the event below, and
    // both read the state from the game logic.
    checkNewMonsterMark();
    listen(game_event::kNewMonster, [this](const NamedEvent& event) { onNewMonsterMarkEvent(event); });
    return true;
}

std::vector<Ref<ButtonItem>> LocalRootScene::generateButtons() {
    std::vector<Ref<ButtonItem>> buttons;
    for (int tab = kBattleTab; tab <= kOnlineTab; ++tab) {
        const auto onTap = [this, tab](ButtonItem* sender) {
            // The online tab has no page to change to. It leaves at once, and hands over its
            // button to be disabled.
            tab == kOnlineTab ? onBtnOnlineCallback(sender) : onBtnChangeTabClick(sender);
        };
        buttons.push_back(MenuItemSpriteFrame::createTinted(kTabPictures.at(tab), onTap));
        buttons.back()->setTag(tab);
        // A badge stays bright on the grey button of the current tab.
        buttons.back()->setCascadeColor(false);
    }
    return buttons;
}

std::vector<Ref<BaseRootChildLayer>> LocalRootScene::generateLayers() {
    // The order must follow Tab, because the loop below tags each page by its position and
    // battlePage looks up its page by that tag.
    std::vector<Ref<BaseRootChildLayer>> pages{AttackLayer::create(), CollectLayer::create(), AlchemyLayer::create()};
    for (int tab = kBattleTab; tab < kOnlineTab; ++tab) {
        pages.at(tab)->setTag(tab);
        pages.at(tab)->setZOrder(tab);
    }
    return pages;
}

void LocalRootScene::onEnter() {
    const SceneIndex last = SceneManager::getInstance()->getLastLocalSceneIndex();
    // Whatever is neither Alchemy nor Collect, including None, opens the battle page.
    changeToTab(last == SceneIndex::Alchemy ? kSummonTab : last == SceneIndex::Collect ? kCoinTab : kBattleTab);
    processCheckAfterComeFromBackground();
}

void LocalRootScene::onTransitionFinished() {
    // Waits for the transition to end, so the game does not start behind it.
    GameLogicManager::getInstance()->startNewGame();
}

void LocalRootScene::changeToTab(int tab) {
    BaseRootScene::changeToTab(tab);
    SceneManager& scenes = *SceneManager::getInstance();
    if (tab == kBattleTab) {
        // Read before it is overwritten below. None means that no page was shown before, and then
        // the battle page opens without an advertisement.
        if (scenes.getLastLocalSceneIndex() != SceneIndex::None)
            showPopAdInterstitialWithTag("Main_Screen");
        scenes.setLastLocalSceneIndex(SceneIndex::Attack);
    } else if (tab == kCoinTab) {
        scenes.setLastLocalSceneIndex(SceneIndex::Collect);
    } else if (tab == kSummonTab) {
        // Counted before the call below, which is given the new number. Reopening the hub on this
        // tab counts as well.
        PrivateUserDefault::setPlayCount(PrivateUserDefault::getPlayCount() + 1);
        showInterstitialAdWithCount(PrivateUserDefault::getPlayCount());
        scenes.setLastLocalSceneIndex(SceneIndex::Alchemy);
    } else if (tab == kOnlineTab) {
        onBtnOnlineCallback(nullptr);
    }
    checkSound();
}

void LocalRootScene::changeTabMenuBtnStatus(int tab) {
    BaseRootScene::changeTabMenuBtnStatus(tab);
    for (int other = kBattleTab; other <= kOnlineTab; ++other)
        getTabButton(other)->setColor(other == tab ? color::kGray : color::kWhite);
}

void LocalRootScene::checkSound() {
    const int tab = getCurrentTab();
    // Tabs outside the three pages have no music here, and at() would throw for them.
    if (tab < kBattleTab || tab > kSummonTab)
        return;
    SoundManager::getInstance()->stopBackgroundMusic();
    // On the battle page a dead party gets silence: the old music is stopped and nothing follows.
    if (tab != kBattleTab || GameLogicManager::getInstance()->isAlive())
        SoundManager::getInstance()->playBackgroundMusic(kTabMusic.at(tab));
}

void LocalRootScene::onBtnOnlineCallback(ButtonItem* sender) {
    SoundManager::getInstance()->stopBackgroundMusic();
    // There is a button only when the player tapped it; changeToTab passes null. Disabling it
    // keeps a second tap from starting another fade.
    if (sender)
        theme::setAvailable(*sender, false);
    fadeToScene(0.5F, OnlineRootScene::create(Variant()), color::kWhite);
}

void LocalRootScene::processCheckAfterComeFromBackground() {
    // Both flags are stored values, cleared only when their dialog is answered. If the app closes
    // before that, the thanks appear again the next time this runs. With both set, both dialogs
    // are shown.
    if (PrivateUserDefault::getValue(PrivateUserDefault::kNeedThankReview, false))
        showPopUp("レビューありがとう！\nEXPが2倍になったよ！", onFinishReviewedAppstoreCallback);
    if (PrivateUserDefault::getValue(PrivateUserDefault::kNeedThankTwitter, false))
        showPopUp("シェアありがとう！復活したよ！", onFinishShareTwitterForRevive);
}

void LocalRootScene::onFinishReviewedAppstoreCallback(PopUpLayer* dialog) {
    dialog->remove();
    PrivateUserDefault::setValue(PrivateUserDefault::kNeedThankReview, false);
}

void LocalRootScene::onFinishShareTwitterForRevive(PopUpLayer* dialog) {
    dialog->remove();
    PrivateUserDefault::setValue(PrivateUserDefault::kNeedThankTwitter, false);
}

void LocalRootScene::showFellow() {
    addPopUp(SoldierTableView::create(), kSoldierList);
}

void LocalRootScene::showItem() {
    addPopUp(ItemTableView::create(), kItemShop);
}

void LocalRootScene::showSetting() {
    addPopUp(SettingLayer::create(), kSettings);
}

void LocalRootScene::showHelp() {
    addPopUp(HelpLayer::create(kAllHelpPages), kHelp);
}

void LocalRootScene::showGamble() {
    addPopUp(GambleLayer::create("main_back_tower_1.png"), kTower);
}

void LocalRootScene::showFormation() {
    addPopUp(FormationTableView::create(), kFormation);
}

void LocalRootScene::showMonsterList() {
    addPopUp(AlchemyTableView::create(), kMonsterList);
    // Opening the list is what counts as having seen the new monsters.
    GameLogicManager::getInstance()->setHaveNoNewMonsterMark();
}

void LocalRootScene::showCoinShop() {
    // The callback lets the shop bring the wiped-out pop-up back in line with whether the party is
    // alive.
    addPopUp(CoinShopLayer::create([this] { checkAliveStatus(); }), kCoinShop);
}

void LocalRootScene::showConfirmReview() {
    addPopUp(ConfirmReviewPopUp::create(), kReviewRequest);
}

void LocalRootScene::showBoss() {
    // The boss comes from two lookups: the current world's record gives an ID, and the ID gives
    // the boss to open the fight with.
    const ModelManager& model = *ModelManager::getInstance();
    const int bossId = model.getWorld(GameLogicManager::getInstance()->getCurrentWorld()).bossId;
    // The battle tab's number reads as "no page": the next hub opens on it without an advertisement.
    SceneManager::getInstance()->setLastLocalSceneIndex(static_cast<SceneIndex>(getCurrentTab()));
    BattleBossScene::open(model.getSingleModeBoss(bossId));
}

AttackLayer& LocalRootScene::battlePage() const {
    // The result is used without a null check, so these calls are valid only while the battle page
    // is a child of the hub.
    return *getChildByTag<AttackLayer>(kBattleTab);
}

void LocalRootScene::checkAliveStatus() {
    if (GameLogicManager::getInstance()->isAlive())
        battlePage().hideDeadLayer();
    else
        battlePage().showDeadLayer();
}

void LocalRootScene::alive() {
    battlePage().alive();
}

void LocalRootScene::dead() {
    battlePage().dead();
}

void LocalRootScene::startEnemyEffect() {
    battlePage().startEnemyEffect();
}

void LocalRootScene::stopEnemyEffect() {
    battlePage().stopEnemyEffect();
}

void LocalRootScene::checkNewMonsterMark() {
    setNewMonsterMarkVisible(GameLogicManager::getInstance()->haveNewMonsterMark());
}

void LocalRootScene::setNewMonsterMarkVisible(bool shown) {
    ButtonItem& button = *getTabButton(kSummonTab);
    // The badge is created the first time it has to be shown, and from then on it is only shown or
    // hidden. Hiding a badge that does not exist does nothing.
    if (GraphNode* badge = button.getChildByTag(kNewMonsterBadge))
        badge->setVisible(shown);
    else if (shown)
        button.addChild(ImageNode::create("main_new.png"), kNewMonsterBadge, kNewMonsterBadge)
            ->setPosition(button.getContentRect().at(kBadgePlace));
}

Vec2 LocalRootScene::getTableContentOffset(int table) const {
    // Looks without inserting, so a table that stored nothing gets kNoOffset, which
    // ListPopUp::restoreOffset turns into the top of the list.
    const auto found = tableContentOffsets.find(table);
    return found == tableContentOffsets.end() ? kNoOffset : found->second;
}
