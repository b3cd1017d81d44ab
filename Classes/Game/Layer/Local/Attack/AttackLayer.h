#pragma once

#include "Game/Layer/Base/BaseRootChildLayer.h"
#include "Game/Object/Battle/EnemySprite.h"
#include "Game/Object/Placement/PartyArc.h"

#include <map>

class ButtonItem;
class ButtonMenu;
class DeadLayer;
class FellowSprite;
class FireBeatSprite;
class FloatLabelManager;
class PlayerSprite;
class PopUpLayer;
class PositionManager;
class StatsNode;

/// The battle page: the party fights a crowd of enemies by itself, and taps speed it up. It only shows the game state.
/// It is made by the hub, whose rectangles it lays itself out in.
class AttackLayer : public BaseRootChildLayer, private EnemyDelegate {
public:
    enum class HackType { EXP, Coin };

    static Ref<AttackLayer> create() { return createNode<AttackLayer>(); }
    AttackLayer();
    ~AttackLayer() override;
    bool init();

    void enable() override;
    void disable() override;

    /// Show the party fighting, or fallen until the game reports its revival.
    void alive();
    void dead();
    /// Shows the wiped-out pop-up, unless the party lives or it is up already.
    void showDeadLayer();
    void hideDeadLayer() { removeChildByTag(kDeadPopUp); }
    /// The hits that the enemies take without taps.
    void startEnemyEffect();
    void stopEnemyEffect();

    /// An index without an icon does nothing.
    void showItemIconWithIndex(int index);
    void hideItemIconWithIndex(int index);
    /// The developer's panel for adding gold and EXP. Nothing opens it.
    void addHack(const std::vector<HackType>& rows);

private:
    /// Each is a z-order and a tag.
    enum Child {
        kBackground,
        kHud,
        kEnemy,
        kFellow = 9,
        kPlayer,
        kGauge,
        kTapEffect,
        kButtonMenu,
        kItemMenu,
        kDeadPopUp = 21,
        kHackCoinBox = 25,
        kHackExpBox,
        kHackMenu = 100,
    };
    static constexpr int kEnemyCount = 8;

    // Set-up, party, enemies and item icons
    void initBackground();
    void initParty();
    void initEnemy();
    void initItemIcon();
    void onEnter() override;
    void rebuildParty();
    void createNewSoldier(const UserSoldier& soldier, int position);
    EnemySprite* addFreeEnemy();
    void createNewEnemy();
    void putAway(EnemySprite& enemy);
    void putAllEnemiesAway();
    void setEnemyType(EnemySprite::Type type);
    /// Faded enemies are found by the frame's step.
    void enemyAfterDisappear(int) override {}
    void rebuildItemIcons();
    void reLayoutItemIcon();
    void onEventChangePartyInfoCallback(const NamedEvent&) { rebuildParty(); }
    void onEventUpgradeSoldierCallback(const NamedEvent& event);
    void onEventBeginRareTimeCallback(const NamedEvent&) { setEnemyType(EnemySprite::Type::Rare); }
    void onEventEndRareTimeCallback(const NamedEvent&) { setEnemyType(EnemySprite::Type::Normal); }
    void onEventChangeItemInfoCallback(const NamedEvent&) { rebuildItemIcons(); }
    void onEventNumberOfFellowChange(const NamedEvent&) { checkDisPlayOfFomation(); }

    // Buttons
    void initButtons();
    ButtonItem* addButton(const char* picture, int buttonTag, void (AttackLayer::*handler)());
    void enableTouch() { setTakesTouches(true); }
    void disableTouch() { setTakesTouches(false); }
    void setTakesTouches(bool enabled);
    void checkDisPlayOfFomation();
    void checkReviewBtnVisible();
    void onBtnSoldierCallback();
    void onBtnFormationCallback();
    void onBtnSettingCallback();
    void onBtnGambleCallback();
    void onBtnAdsCallback();
    void onBtnReviewCallback();
    void onEventReviewedBtnClick(const NamedEvent&);
    void onBtnBossCallback();
    static void confirmFightBossOK(PopUpLayer* dialog);
    static void onPopUpConfirmQuitWorld(PopUpLayer*);
    void onBtnHackCallback(ButtonItem* sender);

    // Life and death
    void onEventChangeAliveStatusCallback(const NamedEvent& event);
    void showAdsSplashDeadSoon();
    static void showAdsSplashDead();
    void deadShouldRemoveByClickOK(DeadLayer*);
    static void confirmBuyCoinOK(PopUpLayer* dialog);
    static void confirmBuyCoinCancel(PopUpLayer* dialog);

    // Taps and the fire gauge
    void initTaps();
    void update(float seconds);
    void onTap(Vec2 location);
    void createTapEffectAt(Vec2 location);
    /// Keeps it between its floor and its ceiling.
    void moveGauge(float points);
    void floatBonus(double bonus);
    void hitEnemies();

    Rect area; ///< The hub's drawable rectangle.
    PartyArc arc;
    PlayerSprite* playerSprite = nullptr;
    std::map<int, FellowSprite*> fellowSprites; ///< By soldier id.
    /// Every enemy is in one of the two: hidden, oldest first, or on a cell of the grid.
    std::vector<EnemySprite*> freeEnemies;
    std::vector<EnemySprite*> shownEnemies;
    std::vector<std::size_t> enemySlots; ///< Indices of shown enemies, in the order in which a tap hits them.
    std::unique_ptr<PositionManager> enemyGrid;
    std::unique_ptr<FloatLabelManager> floatLabels;
    StatsNode* statsNode = nullptr;
    FireBeatSprite* fireBeat = nullptr;
    ButtonMenu* buttonMenu = nullptr;
    ButtonItem* formationButton = nullptr;
    ButtonItem* reviewButton = nullptr;
    ButtonMenu* itemMenu = nullptr;
};
