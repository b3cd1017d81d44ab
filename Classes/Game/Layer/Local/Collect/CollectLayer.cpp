/*
 * Runs the coin page around a pool of sprites. A treasure takes a sprite from freeCoins, puts it
 * in activeCoins and gives it a tile; when the treasure is fetched or withdrawn, or the page
 * closes, retire() undoes this. A tap only sends the collector to a sprite. The collector answers
 * with a call to collectorAfterMove(), and there the treasure is credited to the game state.
 * enable() lays the sprites out anew from that state and disable() empties the page, so the
 * sprites hold nothing that must outlast a visit.
 */
#include "Game/Layer/Local/Collect/CollectLayer.h"

#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/Local/Collect/StoneCollectLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/Model/EventValueCustom.h"
#include "Game/Object/Coin/CoinSprite.h"
#include "Game/Object/Placement/TilePositionManager.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Pool/FloatLabelManager.h"
#include "Game/UI_Node/StatsNode.h"
#include "Game/UI_Node/Theme.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/DataTypeHelper.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>
#include <climits>

namespace {

// The children that get two of these values use the same one as z-order and as tag. Strips count
// up from kFirstStrip, which equals kCollector: they take 2, 3 and, if there is a third, 4. That
// is why kHud starts at 5; a fourth strip would run into it.
enum Child {
    kBackground,
    kCoin,
    kCollector,
    kFirstStrip = kCollector,
    kHud = 5,
    kButtonMenu,
    kItemButton,
    kAdsButton,
    kShopButton,
    kStonePopUp = INT_MAX,
};

/// Where coins can lie on the background, from its top.
constexpr std::string_view kTileMap = "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "x........x"
                                      "........xx"
                                      "........xx"
                                      "x........."
                                      "x......x.."
                                      "xx.....xx."
                                      "xx........"
                                      ".........."
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx"
                                      "xxxxxxxxxx";
constexpr int kTileColumns = 10;
// Derived from the length of the map, 180 / 10 = 18. The division drops a remainder, so an
// incomplete last row would not be counted.
constexpr int kTileRows = kTileMap.size() / kTileColumns;
constexpr float kTilePoints = 32;
constexpr int kPooledCoins = 30;
constexpr float kGapPoints = 10;
constexpr float kHudGapPoints = 2;
constexpr int kAmountFontSize = 20;

Currency treasureOf(const NamedEvent& event) {
    return data::getCurrencyFromMap(EventValueCustom::valueOf(event).map());
}

} // namespace

CollectLayer::CollectLayer() = default;
CollectLayer::~CollectLayer() = default;

// The area has to be read before initButtons(), which places the HUD and the buttons by it.
// initBackground() also makes coinGrid, which createCoin() needs.
bool CollectLayer::init() {
    area = LocalRootScene::getInstance()->getDrawableRect();
    initBackground();
    initButtons();
    initObjects();
    floatLabels = FloatLabelManager::create(this);
    touchListener().began = [this](const Touch& touch) { return onTouchBegan(touch.location); };
    return true;
}

void CollectLayer::initBackground() {
    const ImageNode* background = addChild(theme::makeBackdrop("main_back_coin.png"), kBackground, kBackground);
    // How far the backdrop is stretched upwards. Above 1 a third strip is added, and the tiles
    // grow by the same factor to stay on the picture: at 1.25 a tile is 32 * 1.25 = 40 points
    // high.
    const float stretch = background->getScale().y;
    Vec2 place = VisibleArea::at(anchor::kTop);
    for (int index = 0; index < (stretch > 1 ? 3 : 2); ++index) {
        ImageNode* strip =
            addChild(ImageNode::create("main_back_coin_ef.png"), kFirstStrip + index, kFirstStrip + index);
        strip->setPosition(place);
        // All strips run the same action, 300 points down in 10 seconds, so the distances set here
        // between them last until one is moved back up.
        strip->runAction(act::repeatForever(act::moveBy(10, {0, -300})));
        place.y += strip->getBoundingBox().height;
        effectStrips.push_back(strip);
    }
    schedule("strips", FrameScheduler::kEveryFrame, [this](float seconds) { updateCheckEffectPosition(seconds); });

    std::vector<int> tiles;
    // A dot becomes 0, a tile where a coin may lie, and any other character becomes 1. The order
    // stays that of the map, row by row from the top.
    for (const char tile : kTileMap)
        tiles.push_back(tile == '.' ? 0 : 1);
    coinGrid = std::make_unique<tile_base::PositionManager>(Size{kTilePoints, kTilePoints * stretch}, kTileColumns,
                                                            kTileRows, std::move(tiles));
}

// Runs on every frame. A strip is left alone until its upper edge has sunk below 0, so the jump
// upwards doesn't show. With that edge at -5 and a height of 400, the new y is 395.
void CollectLayer::updateCheckEffectPosition(float) {
    for (ImageNode* strip : effectStrips) {
        if (const Rect box = strip->getBoundingBox(); box.maxY() < 0)
            strip->setPositionY(box.maxY() + box.height);
    }
}

// The order follows the layout: the shop button hangs from the lower edge of the HUD, and the ads
// button stands to the right of the item button, so those two must be placed first.
void CollectLayer::initButtons() {
    StatsNode* hud = addChild(StatsNode::create({StatsNode::Type::Coin, StatsNode::Type::CoinLevel}), kHud, kHud);
    hud->place(anchor::kTop, {area.midX(), area.maxY() - kHudGapPoints});

    buttonMenu = addChild(ButtonMenu::create(), kButtonMenu, kButtonMenu);
    // The handlers are static, so a plain function pointer is enough and the tap closure doesn't
    // hold the layer. The returned button has its scale already, which the bounding boxes used
    // below depend on.
    const auto addButton = [this](const char* picture, int buttonTag, void (*handler)()) {
        const auto onTap = [handler](ButtonItem*) {
            playButtonSound();
            handler();
        };
        ButtonItem* button = buttonMenu->addChild(MenuItemSpriteFrame::createTinted(picture, onTap), 0, buttonTag);
        button->setScale(theme::lowWindowScale());
        return button;
    };
    ButtonItem* items = addButton("main_btn_item.png", kItemButton, onBtnItemCallback);
    items->place(anchor::kBottomLeft, area.origin() + Vec2{kGapPoints, kGapPoints});
    addButton("main_btn_ad.png", kAdsButton, onBtnAdsCallback)
        ->place(anchor::kBottomLeft, items->getBoundingBox().at(anchor::kBottomRight) + Vec2{kGapPoints, 0});
    addButton("main_btn_pay.png", kShopButton, onBtnCoinShopCallback)
        ->place(anchor::kTop, hud->getBoundingBox().at(anchor::kBottom));
}

void CollectLayer::initObjects() {
    for (int count = 0; count < kPooledCoins; ++count)
        addFreeCoin();
    collector = addChild(createOrBlank<CollectorSprite>(LocalRootScene::getInstance()->getDrawableRectWithIconAds()),
                         kCollector, kCollector);
    collector->setPosition(VisibleArea::center());
    // Makes the collector report its arrival to collectorAfterMove().
    collector->setDelegate(this);
}

// While the page is disabled neither event has an effect: the creation callback checks isEnable(),
// and the other one finds activeCoins empty.
void CollectLayer::onEnter() {
    onSceneEnter(ScreenCode::Main);
    listen(game_event::kCoinAppear, std::bind_front(&CollectLayer::onEventCreateObjectCallback, this));
    listen(game_event::kStoneDisappear, std::bind_front(&CollectLayer::onEventDisappearObjectCallback, this));
}

void CollectLayer::enable() {
    BaseRootChildLayer::enable();
    enableTouch();
    onSceneEnter(ScreenCode::Main);
    SoundManager::getInstance()->playBackgroundMusic("BGM_Coin_Get.mp3");
    collector->animate();
    collector->randomMove();
    // Treasures that appeared while the page was disabled got no sprite, so everything is laid out
    // again from the game state. Without the clearing, a second enable() in a row would show each
    // treasure twice.
    clearCoins();
    for (const Currency& treasure : game().getCoinsInScreen())
        createCoin(treasure);
    SceneManager::getInstance()->setSceneIndex(SceneManager::SceneIndex::Collect);
}

void CollectLayer::disable() {
    BaseRootChildLayer::disable();
    disableTouch();
    // The collector's target is an index into activeCoins, so it is reset before that list is
    // emptied.
    collector->reset();
    clearCoins();
    // Hidden, it would still swallow the touches of the battle page.
    removeChildByTag(kStonePopUp);
}

// The taps on coins come through the layer's own listener and those on buttons through the menu,
// so both have to be switched together.
void CollectLayer::setTakesTouches(bool enabled) {
    touchListener().enabled = enabled;
    buttonMenu->setEnabled(enabled);
}

// Adds one hidden sprite to the pool. The single coin it is created with is a placeholder that
// createCoin() replaces. Returns null if no sprite could be made.
CoinSprite* CollectLayer::addFreeCoin() {
    CoinSprite* coin = addChild(CoinSprite::create({CurrencyType::Coin, 1}), kCoin);
    if (coin) {
        coin->setScale(theme::mapScale());
        coin->invisible();
        freeCoins.push_back(coin);
    }
    return coin;
}

void CollectLayer::createCoin(const Currency& treasure) {
    DebugLog("Create object type : %d - value : %f", static_cast<int>(treasure.type), treasure.value);
    AssertLog(treasure.type != CurrencyType::EXP, "Type invalid!");
    // EXP never gets a sprite. collectorAfterMove() relies on this when it takes everything other
    // than Coin for a stone.
    if (treasure.type == CurrencyType::EXP)
        return;
    // The pool grows by one sprite when all are in use, so the 31st treasure on the page still
    // gets one.
    if (freeCoins.empty()) {
        DebugLog("Add more coin to array coin inactive");
        if (!addFreeCoin())
            return;
    }
    // The sprite goes to the end of the list, so the index of a coin that the collector is already
    // heading for stays the same.
    CoinSprite* coin = activeCoins.emplace_back(freeCoins.front());
    freeCoins.erase(freeCoins.begin());
    // A sprite is pooled as soon as its disappearance starts, so that animation may still be
    // running when the sprite is used again. It must stop before the new treasure appears.
    coin->stopAllActions();
    coin->appear();
    coin->setModel(treasure);
    coin->changeType(treasure.type);
    coinGrid->randomPositionForObject(coin);
}

void CollectLayer::retire(CoinSprite& coin) {
    std::erase(activeCoins, &coin);
    freeCoins.push_back(&coin);
    coinGrid->releaseTile(&coin);
}

void CollectLayer::clearCoins() {
    // retire() erases from the list being emptied, so the loop takes the first element until none
    // is left instead of iterating.
    while (!activeCoins.empty()) {
        activeCoins.front()->invisible();
        retire(*activeCoins.front());
    }
}

void CollectLayer::onEventCreateObjectCallback(const NamedEvent& event) {
    if (isEnable())
        createCoin(treasureOf(event));
}

void CollectLayer::onEventDisappearObjectCallback(const NamedEvent& event) {
    const Currency stone = treasureOf(event);
    // The event names a currency and not a sprite, so any equal treasure will do; the search from
    // the back picks the one shown last. No match means there is nothing to remove.
    const auto found = std::find_if(activeCoins.rbegin(), activeCoins.rend(),
                                    [&](const CoinSprite* coin) { return coin->getModel() == stone; });
    if (found != activeCoins.rend()) {
        (*found)->disappear();
        retire(**found);
    }
}

bool CollectLayer::onTouchBegan(Vec2 location) {
    // Refuses touches below the hub's area, and all touches while the collector is under way, so
    // it has one target at a time.
    if (location.y < area.y || collector->isMoving())
        return false;
    const auto hit = std::find_if(activeCoins.begin(), activeCoins.end(), [location](const CoinSprite* coin) {
        const Rect box = coin->getBoundingBox();
        // Doubles the box around its centre to make small coins easier to hit: a box from x 100
        // with width 40 reaches from 80 to 160. Where two reaches overlap, the coin that has been
        // active longer wins.
        const Rect reach{box.x - box.width / 2, box.y - box.height / 2, box.width * 2, box.height * 2};
        return coin->IsCanPicked() && reach.contains(location);
    });
    if (hit != activeCoins.end())
        collector->moveTo(static_cast<int>(hit - activeCoins.begin()), (*hit)->getPosition(), kCoin);
    return true;
}

void CollectLayer::collectorAfterMove(int index) {
    AssertLog(index < std::ssize(activeCoins), "Coin index out of range");
    if (index >= std::ssize(activeCoins))
        return;
    CoinSprite& coin = *activeCoins[index];
    // A copy, because the sprite goes back to the pool before the treasure has been credited and
    // shown.
    const Currency treasure = coin.getModel();
    coin.disappear();
    retire(coin);
    game().collectTreasure(treasure);

    const bool isStone = treasure.type != CurrencyType::Coin;
    SoundManager::getInstance()->playSound("SE_Coin.mp3");
    // A stone counts as one piece, whatever its value. The position can still be read because
    // retiring a sprite doesn't destroy it.
    floatLabels->start(DataTypeHelper::stringFrom(isStone ? 1 : treasure.value), coin.getPosition(), kAmountFontSize);
    collector->setZOrder(kCollector);
    collector->randomMove();
    if (isStone)
        addChild(StoneCollectLayer::create(treasure.type), kStonePopUp, kStonePopUp);
    // Reached only when the collector has fetched the last treasure; clearing the page or a
    // withdrawn stone doesn't bring up the ad.
    if (activeCoins.empty())
        showPopAdInterstitialWithTag("Coin_Screen");
}

void CollectLayer::onBtnItemCallback() {
    LocalRootScene::getInstance()->showItem();
}

void CollectLayer::onBtnAdsCallback() {
    showWallAd();
}

void CollectLayer::onBtnCoinShopCallback() {
    LocalRootScene::getInstance()->showCoinShop();
}
