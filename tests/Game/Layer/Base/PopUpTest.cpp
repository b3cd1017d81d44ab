/*
 * Checks how pop-ups block touches, lay themselves out and close. The fixture puts a listener on
 * the scene itself that counts the touches no layer above has taken, and reachesTheScreen compares
 * that count before and after a tap. The dialog tests use open, which waits until the opening
 * animation is over, so that the buttons are in place when they are tapped.
 */
#include "Game/Layer/Base/ModalLayer.h"
#include "Game/Layer/Base/PopUpLayer.h"
#include "Game/Layer/Base/SpinnerLayer.h"
#include "engine/scene/VisibleArea.h"
#include "support/game/StageTest.h"

namespace {

class PopUpTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The comparison holds after every increment, so the listener counts the touch and claims
        // it in one expression.
        scene().touchListener().began = [this](const Touch&) { return ++touchesBelow > 0; };
    }

    bool reachesTheScreen(Vec2 point) {
        const int before = touchesBelow;
        tap(point);
        return touchesBelow > before;
    }

    PopUpLayer* open(const std::string& text, PopUpLayer::Callback onCancel = {}, PopUpLayer::Callback onOk = {}) {
        PopUpLayer* dialog = add(PopUpLayer::create(text, std::move(onCancel), std::move(onOk)));
        wait(BasePopUpLayer::kAnimationSeconds);
        return dialog;
    }

    static Rect frameBox(const PopUpLayer* dialog) {
        return dialog->getChildByTag(PopUpLayer::kFrameTag)->getWorldBox();
    }
    static Vec2 yesButton() { return findFrame("main_btn_yes.png")->getWorldBox().center(); }
    static Vec2 noButton() { return findFrame("main_btn_no.png")->getWorldBox().center(); }

    int touchesBelow = 0;
};

TEST_F(PopUpTest, TakesTouchesOnItsRectangleUntilItHasLeftTheScene) {
    const auto popUp = BasePopUpLayer::create(BasePopUpLayer::kDimColor, 100, 50);
    add(popUp);
    EXPECT_FALSE(reachesTheScreen({0, 0}));
    // The far corner still belongs to the 100 × 50 rectangle; half a point beyond it the touch
    // goes through.
    EXPECT_FALSE(reachesTheScreen({100, 50}));
    EXPECT_TRUE(reachesTheScreen({100.5F, 10}));

    popUp->removeFromParent();
    add(popUp);
    // Once the pop-up has left the scene, neither adding it again nor switching its touches on
    // makes it block.
    popUp->setTouchEnable(true);
    EXPECT_TRUE(reachesTheScreen({10, 10}));
}

TEST_F(PopUpTest, DimsWhatLiesBelow) {
    add(ColorQuad::create({}));
    add(BasePopUpLayer::create());
    EXPECT_NEAR(colorAt({5, 5}).r, 155, 2);
}

TEST_F(PopUpTest, SpinnerBlocksUntilItsTouchesAreSwitchedOff) {
    SpinnerLayer* spinner = add(SpinnerLayer::create());
    wait(1.2 + 0.25);
    EXPECT_TRUE(findFrame("indicator-3.png"));
    EXPECT_FALSE(reachesTheScreen({1, 1}));
    spinner->setTouchEnable(false);
    EXPECT_TRUE(reachesTheScreen({1, 1}));
}

TEST_F(PopUpTest, ModalLayerTakesTouchesBeyondItsRectangleUntilClosed) {
    ModalLayer* layer = add(std::make_shared<ModalLayer>());
    layer->setContentSize({10, 10});
    // The layer is only 10 × 10, yet it takes a touch far outside that.
    EXPECT_FALSE(reachesTheScreen({200, 200}));
    layer->menuCloseCallBack(nullptr);
    EXPECT_TRUE(reachesTheScreen({200, 200}));
}

TEST_F(PopUpTest, MessageHasOneButtonThatClosesIt) {
    const PopUpLayer* dialog = open("一\n二");
    // The frame takes 70% of the width and half of the height: 224 × 284 in a window of 320 × 568.
    EXPECT_NEAR(frameBox(dialog).width, 0.7 * 320, 0.01);
    EXPECT_NEAR(frameBox(dialog).height, 0.5 * 568, 0.01);
    EXPECT_FALSE(findFrame("main_btn_no.png"));

    tap(yesButton());
    // The tap only starts the closing; the dialog is in the scene until the animation has run.
    EXPECT_TRUE(find<PopUpLayer>());
    wait(BasePopUpLayer::kAnimationSeconds);
    EXPECT_FALSE(find<PopUpLayer>());
}

TEST_F(PopUpTest, LongMessageWrapsAndStaysClearOfTheButtons) {
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "勇者よ、よくぞ戻った。";
    const PopUpLayer* dialog = open(text);
    const Rect message = findText(text)->getWorldBox();
    EXPECT_LE(message.width, 0.6 * 320);
    // The text has 275 characters. It must wrap within 192 points and make the frame higher than
    // the usual 284, while staying inside the frame and above the button.
    EXPECT_GT(frameBox(dialog).height, 0.5 * 568);
    EXPECT_LT(message.maxY(), frameBox(dialog).maxY());
    EXPECT_GT(message.y, findFrame("main_btn_yes.png")->getWorldBox().maxY());
}

TEST_F(PopUpTest, YesCannotFollowNoWhileTheDialogCloses) {
    bool bought = false;
    open("買いますか？", {}, [&](PopUpLayer*) { bought = true; });
    EXPECT_LT(yesButton().x, noButton().x);
    tap(noButton());
    // No time passes between the two taps, so the button is hit while the dialog is still closing.
    tap(yesButton());
    EXPECT_FALSE(bought);
}

TEST_F(PopUpTest, YesThatKeepsTheDialogOpenLeavesOnlyNo) {
    std::vector<Variant> answers;
    open("買いますか？", {}, [&](PopUpLayer* dialog) {
        answers.push_back(dialog->getAdditionalData());
    })->setAdditionalData(7);
    tap(yesButton());
    // The callback did not remove the dialog, so it is still there, but a second tap must not give
    // a second answer.
    tap(yesButton());
    EXPECT_EQ(answers, std::vector<Variant>{7});
    tapFrame("main_btn_no.png");
    EXPECT_FALSE(find<PopUpLayer>());
}

TEST_F(PopUpTest, OnlyTheFirstRemoveCountsAndItsCallbackOwnsTheRemoval) {
    PopUpLayer* dialog = open("text");
    int calls = 0;
    dialog->remove([&] { ++calls; });
    dialog->remove([&] { ++calls; });
    dialog->remove();
    wait(1);
    EXPECT_EQ(calls, 1);
    // The first call handed the removal over to its callback, which only counts. So even after a
    // second, and after a remove without a callback, the dialog is still there and takes touches.
    EXPECT_FALSE(reachesTheScreen(VisibleArea::center()));
}

} // namespace
