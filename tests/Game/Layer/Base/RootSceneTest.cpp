/*
 * Checks the scene that holds tabs, their pages, dialogs and the loading overlay. TabScene
 * supplies as many buttons and pages as a test asks for, and a button and its page share the tab's
 * number as their tag. The tests switch tabs by tapping or by calling changeToTab, then compare
 * the current tab, the pages and the sounds played. The window is 320 × 480 points here, which the
 * expected rectangles depend on.
 */
#include "Game/Layer/Base/BaseRootScene.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "support/game/StageTest.h"

namespace {

struct CountingPage : BaseRootChildLayer {
    void enable() override {
        BaseRootChildLayer::enable();
        ++timesEnabled;
    }

    int timesEnabled = 0;
};

/// Its tab buttons are 80 × 40.
class TabScene : public BaseRootScene {
public:
    bool init(int tabCount) {
        // The count is stored before the base class sets itself up, so that it is there when the
        // buttons and pages are generated.
        tabs = tabCount;
        return BaseRootScene::init();
    }

private:
    std::vector<Ref<ButtonItem>> generateButtons() override {
        std::vector<Ref<ButtonItem>> buttons;
        for (int tab = 0; tab < tabs; ++tab) {
            const auto button =
                MenuItemSpriteFrame::create("main_btn_yes.png", "", [this](ButtonItem* b) { onBtnChangeTabClick(b); });
            // The scale is worked out from the picture's own size, so the buttons measure 80 × 40
            // whatever the picture.
            button->setScale(80 / button->getContentSize().width, 40 / button->getContentSize().height);
            button->setTag(tab);
            buttons.push_back(button);
        }
        return buttons;
    }

    std::vector<Ref<BaseRootChildLayer>> generateLayers() override {
        std::vector<Ref<BaseRootChildLayer>> pages;
        for (int tab = 0; tab < tabs; ++tab)
            pages.emplace_back(std::make_shared<CountingPage>())->setTag(tab);
        return pages;
    }

    int tabs = 0;
};

class RootSceneTest : public StageTest {
protected:
    RootSceneTest() { windowPoints = {320, 480}; }

    TabScene& showTabs(int count) {
        const auto root = createNode<TabScene>(count);
        show(root);
        return *root;
    }
};

TEST_F(RootSceneTest, LaysTheTabsOutEvenlyAboveTheAdvertisingBand) {
    const TabScene& root = showTabs(3);
    // The room runs from 50 to 430, which leaves 50 points free at the bottom and at the top. Icon
    // advertising takes 80 more from the top, down to 350.
    EXPECT_EQ(root.getRootRect(), (Rect{0, 50, 320, 380}));
    EXPECT_EQ(root.getRootRectWithIconAds(), (Rect{0, 50, 320, 300}));
    // The pages begin 45 points above the room's lower edge, which clears the 40-point buttons.
    EXPECT_NEAR(root.getDrawableRect().y, 95, 0.01);
    EXPECT_NEAR(root.getDrawableRectWithIconAds().maxY(), 350, 0.01);
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_NEAR(root.getTabWorldRect(tab).midX(), 60 + 100 * tab, 0.01);
    EXPECT_EQ(root.getTabWorldRect(3), Rect{});
    EXPECT_EQ(root.getTabWorldRect(-1), Rect{});
}

TEST_F(RootSceneTest, WithoutTabsThePagesGetTheWholeRoom) {
    TabScene& root = showTabs(0);
    root.changeToTab(0);
    EXPECT_EQ(root.getDrawableRect(), root.getRootRect());
    EXPECT_EQ(root.getTabWorldRect(0), Rect{});
}

TEST_F(RootSceneTest, TappedTabShowsItsPageAlone) {
    TabScene& root = showTabs(3);
    root.changeToTab(0);
    tap(root.getTabButton(1));
    // This tab is already showing, so the call must not enable its page a second time.
    root.changeToTab(1);

    EXPECT_EQ(root.getCurrentTab(), 1);
    EXPECT_EQ(root.getChildByTag<CountingPage>(1)->timesEnabled, 1);
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(root.getTabLayer(tab)->isEnable(), tab == 1);
        EXPECT_EQ(root.getTabButton(tab)->isEnabled(), tab != 1);
    }
    // Only the tap makes a sound; the two switches made by code are silent.
    EXPECT_EQ(audio.effects, std::vector<std::string>{"SE_Button.mp3"});
}

TEST_F(RootSceneTest, DialogCoversTheTabsAndCancelsWithAClick) {
    TabScene& root = showTabs(3);
    // The last callback belongs to the yes button, so the test fails if cancelling runs it.
    root.showPopUp("10,000 Gで\n復活しますか？", {}, [](PopUpLayer*) { ADD_FAILURE(); });
    tap(root.getTabButton(2));
    EXPECT_EQ(root.getCurrentTab(), BaseRootScene::kNoTab);
    shoot("dialog");

    tapFrame("main_btn_no.png");
    EXPECT_FALSE(find<PopUpLayer>());
    // The one sound is that of the no button. The tap on the covered tab made none.
    EXPECT_EQ(audio.effects, std::vector<std::string>{"SE_Button.mp3"});
}

TEST_F(RootSceneTest, DialogsWorkWithoutTheSetUpAndCloseOldestFirst) {
    // The scene is made without calling init, so dialogs have to work with no tabs or pages.
    // Removing one when none is open must do no harm either.
    const auto root = std::make_shared<TabScene>();
    show(root);
    root->removePopUp();
    root->showPopUp("first");
    root->showPopUp("second");
    root->removePopUp();
    wait(1);
    // The first dialog has closed after the wait, and the one opened later remains.
    EXPECT_EQ(texts(), std::vector<std::string>{"second"});
}

TEST_F(RootSceneTest, LoadingOverlayFillsTheWindowAndBlocksTheTabs) {
    TabScene& root = showTabs(3);
    root.showStaticLoadingLayer();
    ASSERT_TRUE(findFrame("back_loading.png"));
    EXPECT_EQ(findFrame("back_loading.png")->getWorldBox(), (Rect{0, 0, 320, 480}));
    tap(root.getTabButton(2));
    EXPECT_EQ(root.getCurrentTab(), BaseRootScene::kNoTab);

    root.hideStaticLoadingLayer();
    tap(root.getTabButton(2));
    EXPECT_EQ(root.getCurrentTab(), 2);
}

} // namespace
