/*
 * Runs the hub screen of online play: it lays out the map, buttons and countdown, opens forms and
 * messages as tagged children, and shows fight results one at a time. The tags do the bookkeeping,
 * since a child is found or removed by its tag. Server listeners live from onEnter to onExit. Once
 * the transition is over, a winning report handed to init and any kept victory are shown, and a
 * background read follows, whose answer lands in a listener that has to be there already.
 */
#include "Game/Layer/Online/OnlineRootScene.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Base/SpinnerLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Online/Boss/BossMapContainer.h"
#include "Game/Layer/Online/Boss/BossResultLayer.h"
#include "Game/Layer/Online/Group/CreateGroupLayer.h"
#include "Game/Layer/Online/Group/InGroupOptionLayer.h"
#include "Game/Layer/Online/Group/InputNameLayer.h"
#include "Game/Layer/Online/Group/JoinGroupLayer.h"
#include "Game/Layer/Online/Group/OutGroupOptionLayer.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/StatsNode.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/GameViewHelper.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kButtonMarginPoints = 10;
constexpr float kScrollSeconds = 0.5F;
constexpr float kFadeSeconds = 0.5F;
constexpr int kOnlineHelpPage = 3;

OnlineRootScene* liveHub = nullptr;

} // namespace

Ref<OnlineRootScene> OnlineRootScene::create(const Variant& fightReport) {
    return createNode<OnlineRootScene>(fightReport);
}

OnlineRootScene* OnlineRootScene::getInstance() {
    return liveHub;
}

OnlineRootScene::OnlineRootScene() {
    AssertLog(!liveHub, "Already have another instance, please check");
    liveHub = this;
}

OnlineRootScene::~OnlineRootScene() {
    // Guards the case in which a later hub has already taken over the pointer; the older one must
    // not clear it.
    if (liveHub == this)
        liveHub = nullptr;
}

bool OnlineRootScene::init(const Variant& fightReport) {
    report = fightReport;
    // Set before anything is added, because the map, the buttons and later pop-ups are placed by
    // it. With a band of 50 in a window 800 high it starts 50 up and is 700 high.
    drawableRect = VisibleArea::rect();
    drawableRect.y += GameViewHelper::getAdHeight();
    drawableRect.height -= 2 * GameViewHelper::getAdHeight();

    addBands();
    addMap();
    addButtons();
    if (GameLogicManager::getInstance()->isWaitingForBattle())
        addWaitCountdown();
    return true;
}

void OnlineRootScene::addBands() {
    // A host without banners would leave both bands black. The foot of the hub's plate shows in them.
    for (const float bottom : {0.0F, drawableRect.maxY()}) {
        // One below the map's z-order, so the map is drawn over whatever of a plate reaches into
        // its area.
        ImageNode* plate = addChild(ImageNode::create("main_btn_plate.png"), kMapTag - 1);
        plate->place(anchor::kBottom, {drawableRect.midX(), bottom});
        theme::stretchToWindowWidth(*plate);
    }
}

void OnlineRootScene::addMap() {
    const auto map =
        BossMapContainer::create(drawableRect.width, std::bind_front(&OnlineRootScene::onBtnBossCallback, this));
    // A plain pointer that doesn't hold the map; it relies on the pane to keep it alive.
    bossMap = map.get();
    ScrollPane* pane = addTagged(ScrollPane::create(drawableRect.size(), map), kMapTag);
    pane->setPosition(drawableRect.origin());
    pane->setPaneListener(this);
}

void OnlineRootScene::addButtons() {
    const auto back = MenuItemSpriteFrame::createTinted(
        "main_btn_back.png", std::bind_front(&OnlineRootScene::onBtnSingleModeCallback, this));
    const auto group = MenuItemSpriteFrame::createTinted("main_btn_invitation.png",
                                                         std::bind_front(&OnlineRootScene::onBtnGroupCallback, this));
    const float y = drawableRect.y + kButtonMarginPoints;
    back->place(anchor::kBottomLeft, {drawableRect.x + kButtonMarginPoints, y});
    group->place(anchor::kBottomRight, {drawableRect.maxX() - kButtonMarginPoints, y});
    addTagged(ButtonMenu::create({back, group}), kMenuTag);
}

void OnlineRootScene::addWaitCountdown() {
    StatsNode* countdown = addTagged(StatsNode::create({StatsNode::Type::WaitCountdown}), kCountdownTag);
    countdown->place(anchor::kTop, drawableRect.at(anchor::kTop));
    countdown->setOnWaitOver([this] { stopTimer(); });
}

void OnlineRootScene::onEnter() {
    onSceneEnter(ScreenCode::Main);
    SoundManager::getInstance()->playBackgroundMusic("BGM_Summon.mp3");
    listenToServer();
    updateMap(false);
}

void OnlineRootScene::onTransitionFinished() {
    // The flag is set only once the help has been added, so if that gives nothing the help is
    // tried again on the next visit.
    if (!PrivateUserDefault::getFirstMultiHelp() && addTagged(HelpLayer::create(kOnlineHelpPage), kHelpTag))
        PrivateUserDefault::setFirstMultiHelp(true);
    // The player's own kill is in the stored history already, so no read of the server will ever report it.
    if (valueAt(report.map(), "win").toBool())
        checkShowBossResult();
    // A victory may also have become known while no hub was open, or in an earlier run of the game.
    showNextResult();
    OnlineDataManager::getInstance()->syncBossDataInBackground();
}

bool OnlineRootScene::checkOnlineName() {
    const bool nameless = GameLogicManager::getInstance()->getOnlineData().player_info.name.empty();
    if (nameless)
        addTagged(InputNameLayer::create(), kNameFormTag);
    return nameless;
}

bool OnlineRootScene::checkGroupInfo() {
    const bool alone = GameLogicManager::getInstance()->getOnlineRole() == OnlineMember::Role::None;
    if (alone)
        showGroupOption();
    return alone;
}

void OnlineRootScene::showGroupOption() {
    addTagged(OutGroupOptionLayer::create(), kOutGroupMenuTag);
}

void OnlineRootScene::showGroupInfo() {
    addTagged(InGroupOptionLayer::create(), kInGroupMenuTag);
}

void OnlineRootScene::showCreateGroupForm() {
    addTagged(CreateGroupLayer::create(), kCreateFormTag);
}

void OnlineRootScene::showJoinGroupForm() {
    addTagged(JoinGroupLayer::create(), kJoinFormTag);
}

void OnlineRootScene::showBossResult(const VariantMap& result) {
    // A victory that OnlineDataManager keeps isn't queued as well, since showNextResult fetches it
    // from there and it would show twice. Reports without a win, and victories while none is kept,
    // go into the queue.
    if (!valueAt(result, "win").toBool() || !OnlineDataManager::getInstance()->getKeptVictory())
        waitingResults.push_back(result);
    showNextResult();
}

void OnlineRootScene::showNextResult() {
    // An open result blocks the next; its close callback calls this method again, which works
    // through the rest one by one.
    if (getChildByTag(kResultTag))
        return;
    // A kept victory goes ahead of the queue. It is read here and not cleared, so it has to be
    // gone from OnlineDataManager by the time the result closes, or it would open again.
    std::optional<VariantMap> next = OnlineDataManager::getInstance()->getKeptVictory();
    if (!next && !waitingResults.empty()) {
        next = waitingResults.front();
        waitingResults.pop_front();
    }
    if (!next)
        return;
    addTagged(BossResultLayer::create(*next), kResultTag)->setOnClosed([this] { showNextResult(); });
    updateMap(true);
}

bool OnlineRootScene::checkShowBossResult() {
    if (report.isNone())
        return false;
    // Emptying the member makes a second call return false.
    showBossResult(std::exchange(report, {}).map());
    return true;
}

void OnlineRootScene::showPopUp(const std::string& text, PopUpLayer::Callback onBack, PopUpLayer::Callback onYes) {
    // Messages share one tag, so the old one goes first. The wait message has a tag of its own and
    // stays.
    removeAllPopUp();
    if (!onBack)
        onBack = std::bind_front(&OnlineRootScene::onPopUpCancelCallback, this);
    addTagged(PopUpLayer::create(text, std::move(onBack), std::move(onYes)), kMessageTag);
}

void OnlineRootScene::onPopUpCancelCallback(PopUpLayer* dialog) {
    playButtonSound();
    dialog->remove();
}

void OnlineRootScene::startSpiner() {
    auto* spinner = getChildByTag<SpinnerLayer>(kSpinnerTag);
    // Made on first use and afterwards only hidden. Starts aren't counted, so one stop ends
    // however many came before it.
    if (!spinner)
        spinner = addTagged(SpinnerLayer::create(), kSpinnerTag);
    spinner->setTouchEnable(true);
    spinner->setVisible(true);
}

void OnlineRootScene::stopSpiner() {
    if (auto* spinner = getChildByTag<SpinnerLayer>(kSpinnerTag)) {
        spinner->setVisible(false);
        spinner->setTouchEnable(false);
    }
}

void OnlineRootScene::stopTimer() {
    if (GraphNode* countdown = getChildByTag(kCountdownTag))
        countdown->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    // The message opened by a tap during the wait names a remaining time that is now over.
    removePopUpTimer();
}

void OnlineRootScene::updateMap(bool animated) {
    bossMap->updateMap(animated);
}

void OnlineRootScene::scrollMap(Vec2 offset, std::function<void()> done, bool animated) {
    auto* pane = getChildByTag<ScrollPane>(kMapTag);
    if (!pane)
        return;
    // Keeps y between the top offset and 0. With a top offset of -900, 50 becomes 0 and -1200
    // becomes -900; a top offset above 0 wins over both.
    offset.y = std::max(std::min(offset.y, 0.0F), pane->getTopOffset().y);
    DebugLog("%f", offset.y);

    // An earlier call's pending callback is an action on the pane too, so a new scroll drops it.
    pane->stopAllActions();
    if (!scrolling && animated) {
        // A scroll that goes nowhere is never reported, and would shut out all later ones.
        scrolling = offset != pane->getContentOffset();
        pane->scrollTo(offset, kScrollSeconds);
    } else if (!scrolling) {
        pane->setContentOffset(offset);
    }
    pane->runAction(act::after(kScrollSeconds, std::move(done)));
}

void OnlineRootScene::backToSingleMode() {
    fadeToScene(kFadeSeconds, LocalRootScene::create(), color::kWhite);
}
