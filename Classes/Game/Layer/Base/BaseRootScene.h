#pragma once

#include "Game/Layer/Base/BaseRootChildLayer.h"
#include "Game/Layer/Base/PopUpLayer.h"
#include "engine/scene/SceneRoot.h"

#include <limits>

/// A scene of pages with a tab bar at the bottom. The dialog and the loading overlay also work without its set-up.
class BaseRootScene : public SceneRoot {
public:
    /// Each is both z-order and tag. A derived scene's own pop-ups go between the tab bar and the dialog.
    static constexpr int kLoadingOverlayTag = std::numeric_limits<int>::max();
    static constexpr int kDialogTag = kLoadingOverlayTag - 1;
    static constexpr int kTabBarTag = kLoadingOverlayTag - 1000;
    static constexpr int kNoTab = -1;

    /// Lays out the tab bar and adds the pages, all of which show until the first changeToTab.
    bool init();

    /// Enables the tab's page and disables the others, in tab order. Does nothing for the tab that is showing.
    virtual void changeToTab(int tab);
    [[nodiscard]] int getCurrentTab() const { return currentTab; }
    [[nodiscard]] const std::vector<BaseRootChildLayer*>& getTabChildsLayers() const { return tabChildsLayers; }
    /// Both are null when there is none with that tag.
    [[nodiscard]] BaseRootChildLayer* getTabLayer(int pageTag) const;
    [[nodiscard]] ButtonItem* getTabButton(int buttonTag) const;
    /// The button at that place in the bar, in the scene's space; empty when there is none.
    [[nodiscard]] Rect getTabWorldRect(int index) const;

    /// The window less the advertising bands at its top and bottom.
    [[nodiscard]] Rect getRootRect() const { return rootRect; }
    /// The part of that above the tab bar.
    [[nodiscard]] Rect getDrawableRect() const { return drawableRect; }
    /// The band at the top of both that is kept for icon advertisements, and what each leaves below it.
    [[nodiscard]] float getIconAdsHeight() const { return iconAdsHeight; }
    [[nodiscard]] Rect getRootRectWithIconAds() const { return belowIconAds(rootRect); }
    [[nodiscard]] Rect getDrawableRectWithIconAds() const { return belowIconAds(drawableRect); }

    /// Shows a dialog, over any that is up. Without a cancel callback that button clicks and closes it.
    PopUpLayer* showPopUp(const std::string& text, PopUpLayer::Callback onCancel = {}, PopUpLayer::Callback onOk = {});
    /// Closes the oldest dialog, if there is one, as PopUpLayer::remove does.
    void removePopUp(std::function<void()> callback = {});
    void showStaticLoadingLayer();
    void hideStaticLoadingLayer();

protected:
    /// In tab order. Each button has its tab's number as tag and calls onBtnChangeTabClick.
    virtual std::vector<Ref<ButtonItem>> generateButtons() = 0;
    /// In tab order. Each keeps its own z-order and tag.
    virtual std::vector<Ref<BaseRootChildLayer>> generateLayers() = 0;

    virtual void initBottomMenu(const std::vector<Ref<ButtonItem>>& buttons);
    virtual void initLayers(const std::vector<Ref<BaseRootChildLayer>>& pages);
    virtual void changeTabMenuBtnStatus(int tab);
    virtual void onBtnChangeTabClick(ButtonItem* sender);
    virtual void onPopUpCancelCallback(PopUpLayer* dialog);

private:
    [[nodiscard]] std::vector<ButtonItem*> tabButtons() const;
    [[nodiscard]] Rect belowIconAds(Rect area) const;

    int currentTab = kNoTab;
    Rect drawableRect;
    Rect rootRect;
    float iconAdsHeight = 0;
    std::vector<BaseRootChildLayer*> tabChildsLayers;
};
