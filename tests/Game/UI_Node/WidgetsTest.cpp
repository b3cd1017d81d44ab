/*
 * Exercises the small widgets one by one on a test stage: button, floating label, pooled effect,
 * item icon, edit box, meter and joystick. Touches are sent through the runner, and frames are
 * advanced by hand, because most of these widgets finish their work in actions or once a frame.
 * Results are read from the nodes themselves, from a counter or from a delegate.
 */
#include "Game/UI_Node/CustomEditBox.h"
#include "Game/UI_Node/ItemIcon.h"
#include "Game/UI_Node/JoyStickLayer.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/MeterSprite.h"
#include "Game/UI_Node/Pool/EffectManager.h"
#include "Game/UI_Node/Pool/FloatLabelManager.h"
#include "Game/UI_Node/Theme.h"
#include "engine/widgets/ButtonMenu.h"
#include "support/game/StageTest.h"

namespace {

using WidgetsTest = StageTest;
constexpr Vec2 kSpot{100, 100};

TEST_F(WidgetsTest, ButtonReturnsToItsLookEvenAfterQuickPresses) {
    int taps = 0;
    const auto button = MenuItemSpriteFrame::createTinted("main_btn_yes.png", [&](ButtonItem*) { ++taps; });
    button->setScale(0.5F);
    button->setSelectedScaleRatio(1.2F);
    add(ButtonMenu::create({button}), kSpot);

    runner().beginTouch({0, kSpot});
    wait(0.1);
    // The selected ratio multiplies the button's own scale: 0.5 * 1.2 is 0.6.
    EXPECT_FLOAT_EQ(button->getScale().x, 0.6F);
    EXPECT_EQ(button->getColor(), color::kGray);

    // Sliding off restores the colour at once, but one step later the scale may still be on its
    // way back. Pressing again at that moment must not take the halfway scale for the button's
    // own, or the final 0.5 would be missed.
    runner().moveTouch({0, {300, 300}});
    EXPECT_EQ(button->getColor(), color::kWhite);
    step();
    runner().moveTouch({0, kSpot});
    wait(0.1);
    runner().endTouch({0, kSpot});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->getScale().x, 0.5F);
    EXPECT_EQ(button->getColor(), color::kWhite);
}

TEST_F(WidgetsTest, LabelRisesFadesAndIsUsedAgainLast) {
    FloatLabelManager labels(scene());
    labels.start("12", kSpot);
    const TextNode* first = findText("+12");
    ASSERT_TRUE(first);
    wait(0.5);
    EXPECT_NEAR(first->getPosition().y, kSpot.y + 10, 0.01);
    EXPECT_FALSE(first->isVisible());

    // The nine other labels are used before the one that was started first, so the tenth start
    // comes back to it. Its opacity must be restored, since the last run faded it out.
    for (int i = 1; i <= 10; ++i)
        labels.start(std::to_string(i), kSpot, 20);
    EXPECT_EQ(first->getText(), "+10");
    EXPECT_EQ(first->getOpacity(), kOpaque);
}

TEST_F(WidgetsTest, ExhaustedPoolGrowsOnItsParentOnce) {
    auto effects = EffectManager::create(&scene());
    // The second round must manage with the nodes of the first. The scene therefore still has
    // eleven children at the end, not twenty-two.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(findAll<ImageNode>().empty());
        for (int i = 0; i < 11; ++i)
            effects->start(kSpot);
        EXPECT_EQ(findAll<ImageNode>().size(), 11U);
        wait(0.5);
    }
    EXPECT_EQ(scene().getChildren().size(), 11U);

    // The manager goes while an effect is running, and the effect must still finish and vanish
    // without it.
    effects->start(kSpot);
    effects.reset();
    wait(1);
    EXPECT_TRUE(findAll<ImageNode>().empty());
}

TEST_F(WidgetsTest, ItemIconBlinksBetweenAppearAndDisappear) {
    ItemIcon* icon = add(ItemIcon::createWithID(1));
    EXPECT_FALSE(icon->isVisible());
    icon->appear();
    wait(1.5 + 0.75);
    EXPECT_EQ(icon->getOpacity(), kOpaque);
    // Disappearing has to end the blinking too, or the opacity would rise again after the icon is
    // hidden.
    icon->disappear();
    wait(1.5);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getOpacity(), 0);
}

TEST_F(WidgetsTest, EditBoxOpensTheKeyboardOnlyWhenAllowed) {
    const Size size{100, 30};
    // Without a background no box is made.
    EXPECT_FALSE(CustomEditBox::create(size, nullptr));
    CustomEditBox* box = add(CustomEditBox::create(size, theme::makePanel(theme::kHudPanel, size)), kSpot);
    box->setEnableKeyBoard(false);
    tap(box);
    EXPECT_FALSE(TextInputBox::focused());
    box->setEnableKeyBoard(true);
    tap(box);
    EXPECT_EQ(TextInputBox::focused(), box);
}

TEST_F(WidgetsTest, MeterStartsFullAndStaysInRange) {
    // Both pictures are needed, so a null name yields no meter.
    EXPECT_FALSE(MeterSprite::create("main_btn_yes.png", nullptr));
    const auto meter = MeterSprite::create("main_btn_yes.png", "main_btn_no.png");
    EXPECT_EQ(meter->getPercentage(), 100);
    meter->setPercentage(-5);
    EXPECT_EQ(meter->getPercentage(), 0);
}

TEST_F(WidgetsTest, JoystickReportsEveryFrameAndSpringsBack) {
    // The receiver is declared before any touch and outlives the last step, as the stick calls it
    // through a plain pointer.
    struct : JoyStickLayerDelegate {
        void joyStickDidUpdate(Vec2 velocity) override { last = velocity; }
        Vec2 last;
    } receiver;
    JoyStickLayer* stick = add(JoyStickLayer::create(), kSpot);
    // A frame without a delegate must pass quietly.
    step();
    stick->setDelegate(&receiver);
    runner().beginTouch({0, kSpot});
    // The finger is 200 points to the right, yet the velocity is held to a length of 1. It reaches
    // the delegate with the next frame, not with the touch.
    runner().moveTouch({0, {300, kSpot.y}});
    step();
    EXPECT_NEAR(receiver.last.x, 1, 0.001);
    runner().endTouch({0, kSpot});
    step();
    EXPECT_EQ(receiver.last, Vec2{});
}

} // namespace
