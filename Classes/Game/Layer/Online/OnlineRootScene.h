#pragma once

#include "Game/Layer/Base/PopUpLayer.h"
#include "Game/Layer/Base/SceneSheets.h"
#include "engine/scene/SceneRoot.h"
#include "engine/widgets/ScrollPane.h"

#include <deque>

class BossInfoLayer;
class BossMapContainer;

/// The screen of online play: the boss map, and the parent of every online form and pop-up.
/// OnlineRootSceneFlow.cpp holds the road from a portal to the fight and its result.
class OnlineRootScene : public SceneRoot, private ScrollPaneListener {
public:
    /// Each is also the child's z-order.
    enum Tag {
        kMapTag,
        kMenuTag,
        kCountdownTag,
        kInGroupMenuTag,
        kCreateFormTag,
        kJoinFormTag,
        kOutGroupMenuTag,
        kResultTag,
        kNameFormTag,
        kBossInfoTag,
        kMessageTag,
        kWaitMessageTag,
        kSpinnerTag = 13,
        kHelpTag,
    };

    /// The report is that of the player's own fight when he returns from it, and otherwise none.
    static Ref<OnlineRootScene> create(const Variant& fightReport = {});
    /// Null while no hub exists.
    [[nodiscard]] static OnlineRootScene* getInstance();

    OnlineRootScene();
    ~OnlineRootScene() override;
    bool init(const Variant& fightReport);

    /// The window less the advertising bands at its top and bottom.
    [[nodiscard]] Rect getDrawableRect() const { return drawableRect; }

    /// Opens the name form when the player has no name yet, and says whether it did.
    bool checkOnlineName();
    /// Opens the menu for making or joining a group when the player is in none, and says whether it did.
    bool checkGroupInfo();
    void showGroupOption();
    void showGroupInfo();
    void showCreateGroupForm();
    void showJoinGroupForm();

    /// Shows a fight report, which pays a victory's reward. It waits its turn while another result is open.
    void showBossResult(const VariantMap& result);
    /// Shows the report that the hub was made with, once. False when there is none.
    bool checkShowBossResult();

    /// Replaces the message that is up. Without a back action that button clicks and closes it.
    void showPopUp(const std::string& text, PopUpLayer::Callback onBack = {}, PopUpLayer::Callback onYes = {});
    void removeAllPopUp() { removeChildByTag(kMessageTag); }

    /// The busy indicator takes every touch while it shows.
    void startSpiner();
    void stopSpiner();

    /// The wait after the player's last fight is over.
    void stopTimer();
    void removePopUpTimer() { removeChildByTag(kWaitMessageTag); }

    /// Marks the map for the stored boss and scrolls to the player's marker.
    void updateMap(bool animated);
    /// Is passed over while an animated scroll is just setting off. The callback runs half a second later either way.
    void scrollMap(Vec2 offset, std::function<void()> done, bool animated);

    void backToSingleMode();

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override { stopListening(); }

private:
    static constexpr int kNoBoss = -1;

    template <class Node>
    Node* addTagged(const Ref<Node>& child, Tag childTag) {
        return addChild(child, childTag, childTag);
    }
    void addBands();
    void addMap();
    void addButtons();
    void addWaitCountdown();
    void showNextResult();
    void onPopUpCancelCallback(PopUpLayer* dialog);
    void onBtnSingleModeCallback(ButtonItem*) { backToSingleMode(); }
    void onPaneScrolled(ScrollPane&) override { scrolling = false; }

    // The road to a fight, in the order in which it is walked.
    void listenToServer();
    void onBtnGroupCallback(ButtonItem* sender);
    void onBtnBossCallback(ButtonItem* portal);
    void syncGroupInfo();
    void onEventGetGroupInfoCallback(const NamedEvent& event);
    /// False, with a message, for a boss that the tables lack.
    bool beginBossRequest(int bossId);
    void getBossStatus(int bossId);
    void onEventGetBossInfoCallback(const NamedEvent& event);
    void askToFight(int bossId);
    void onPopUpConfirmBattleCallback(BossInfoLayer* question);
    void startBattle(int bossId);
    void onEventStartBattleCallback(const NamedEvent& event);
    void handleBossLocked(const VariantMap& lock);
    void notifyAfterLocked(const VariantMap& lock);
    void onEventSyncBossInfoCallback(const NamedEvent& event);

    SceneSheets sheets{{"main_multi_1", "main_multi_map_1", "main_select_world_1"}};
    Rect drawableRect;
    Variant report;
    bool scrolling = false;
    BossMapContainer* bossMap = nullptr;
    int selectedBoss = kNoBoss;            ///< From the tap on a portal until the group has been read.
    std::deque<VariantMap> waitingResults; ///< Apart from the victories that OnlineDataManager keeps.
};
