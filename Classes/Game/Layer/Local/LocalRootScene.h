#pragma once

#include "Game/Layer/Base/BaseRootScene.h"

#include <map>

class AttackLayer;

/// The home of play alone: the battle, coin and summoning pages, and the parent of their pop-ups, which reach each
/// other through it.
class LocalRootScene : public BaseRootScene {
public:
    enum Tab { kBattleTab, kCoinTab, kSummonTab, kOnlineTab };
    /// What getTableContentOffset gives for a table that has stored nothing.
    static constexpr Vec2 kNoOffset{-1, -1};

    static Ref<LocalRootScene> create() { return createNode<LocalRootScene>(); }
    /// Null while there is no hub.
    [[nodiscard]] static LocalRootScene* getInstance();
    LocalRootScene();
    ~LocalRootScene() override;
    bool init();

    void changeToTab(int tab) override;
    /// Restarts the music of the current tab.
    void checkSound();
    /// Says thank you for a review or a share.
    void processCheckAfterComeFromBackground();

    // Each opens a pop-up.

    void showFellow();
    void showItem();
    void showSetting();
    void showHelp();
    void showGamble();
    void showFormation();
    void showMonsterList();
    void showCoinShop();
    void showConfirmReview();
    /// Leaves for the fight with the current world's boss.
    void showBoss();

    // These reach the battle page.

    /// Shows the wiped-out pop-up exactly while the party is dead.
    void checkAliveStatus();
    void alive();
    void dead();
    void startEnemyEffect();
    void stopEnemyEffect();

    /// Where each list was scrolled to, for as long as this hub lives.
    [[nodiscard]] Vec2 getTableContentOffset(int table) const;
    void setTableContentOffset(int table, Vec2 offset) { tableContentOffsets[table] = offset; }

private:
    std::vector<Ref<ButtonItem>> generateButtons() override;
    std::vector<Ref<BaseRootChildLayer>> generateLayers() override;
    void changeTabMenuBtnStatus(int tab) override;
    void onEnter() override;
    void onTransitionFinished() override;

    [[nodiscard]] AttackLayer& battlePage() const;
    void addPopUp(const Ref<GraphNode>& popUp, int layer) { addChild(popUp, layer, layer); }
    void onBtnOnlineCallback(ButtonItem* sender);
    void onNewMonsterMarkEvent(const NamedEvent&) { checkNewMonsterMark(); }
    void checkNewMonsterMark();
    void setNewMonsterMarkVisible(bool shown);
    static void onFinishReviewedAppstoreCallback(PopUpLayer* dialog);
    static void onFinishShareTwitterForRevive(PopUpLayer* dialog);

    std::map<int, Vec2> tableContentOffsets;
};
