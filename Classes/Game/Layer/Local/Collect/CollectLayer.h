#pragma once

#include "Game/Layer/Base/BaseRootChildLayer.h"
#include "Game/Model/CurrencyModel.h"
#include "Game/Object/Coin/CollectorSprite.h"

class ButtonMenu;
class CoinSprite;
class FloatLabelManager;

namespace tile_base {
class PositionManager;
}

/// The coin page: a collector fetches the coins and stones that the player taps. The game state knows what lies
/// here; the page builds its sprites anew from that each time it is shown.
class CollectLayer : public BaseRootChildLayer, private CollectorDelegate {
public:
    static Ref<CollectLayer> create() { return createNode<CollectLayer>(); }
    CollectLayer();
    ~CollectLayer() override;
    bool init();

    void enable() override;
    void disable() override;

private:
    void initBackground();
    void initButtons();
    void initObjects();
    void onEnter() override;
    void updateCheckEffectPosition(float);
    void enableTouch() { setTakesTouches(true); }
    void disableTouch() { setTakesTouches(false); }
    void setTakesTouches(bool enabled);

    CoinSprite* addFreeCoin();
    void createCoin(const Currency& treasure);
    /// Frees its tile and pools it, showing or not.
    void retire(CoinSprite& coin);
    void clearCoins();
    void onEventCreateObjectCallback(const NamedEvent& event);
    void onEventDisappearObjectCallback(const NamedEvent& event);
    bool onTouchBegan(Vec2 location);
    void collectorAfterMove(int index) override;

    static void onBtnItemCallback();
    static void onBtnAdsCallback();
    static void onBtnCoinShopCallback();

    Rect area; ///< The hub's drawable rectangle.
    /// Every coin sprite is in one of the two. The collector knows its target as an index into the first.
    std::vector<CoinSprite*> activeCoins;
    std::vector<CoinSprite*> freeCoins;
    std::vector<ImageNode*> effectStrips;
    CollectorSprite* collector = nullptr;
    ButtonMenu* buttonMenu = nullptr;
    std::unique_ptr<FloatLabelManager> floatLabels;
    std::unique_ptr<tile_base::PositionManager> coinGrid;
};
