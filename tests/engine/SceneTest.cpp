/*
 * Tests the scene tree as a whole: life cycle and transitions, touch order, geometry, drawing and
 * the caches behind the pictures. Witness nodes write what happens to them into one trace, and
 * taking the trace also empties it, so each check sees only what came after the last. Drawing is
 * checked by the colour at single points. Expected traces fix the order of callbacks as well as
 * their presence.
 */
#include "engine/render/FrameCache.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/ColorQuad.h"
#include "engine/scene/OffscreenTarget.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/SceneTransition.h"
#include "support/game/ScreenTest.h"

#include <climits>

namespace {

/// Notes its life in a trace, behind its name.
class Witness : public SceneRoot {
public:
    // The trace is held by reference and must outlive the node, whose destructor still writes to
    // it.
    Witness(std::string& log, const char* title) : trace(log), name(title) {
        listen("ping", [this](const NamedEvent&) { note("ping"); });
        touchListener().began = [this](const Touch&) {
            note("touch");
            // Returning true swallows the touch, so nodes further down do not get it.
            return claims;
        };
    }
    ~Witness() override { note("dies"); }

    bool claims = false;

private:
    void note(const char* what) { trace += name + " " + what + ", "; }
    void onEnter() override { note("enters"); }
    void onTransitionFinished() override { note("ready"); }
    void onExit() override { note("exits"); }

    std::string& trace;
    std::string name;
};

} // namespace

struct Scene : ScreenTest {
    Scene() { openStage(); }
    // The runner lets go of its scenes here, while the trace they write to still exists.
    ~Scene() override { runner().shutDown(); }

    Ref<Witness> witness(const char* name) { return std::make_shared<Witness>(trace, name); }
    std::string takeTrace() { return std::exchange(trace, ""); }

    std::string trace;
};

TEST_F(Scene, ATransitionTakesEventsButNoTouchesAndReleasesTheOldSceneFirst) {
    show(witness("old"));
    auto next = witness("new");
    next->addChild(witness("child"));
    takeTrace();
    runner().replaceScene(SceneTransition::fade(0.5F, std::move(next)));
    // The new scene has not entered yet, so only the old one hears this.
    EventBus::getInstance()->post(NamedEvent("ping"));
    step();
    tap(Vec2{5, 5});
    // Children enter before their parent, and the tap leaves no mark because touches are blocked
    // during the transition.
    EXPECT_EQ(takeTrace(), "old ping, child enters, new enters, ");
    EventBus::getInstance()->post(NamedEvent("ping"));
    wait(1);
    // Both scenes hear events while the fade runs. The old one is destroyed before the new one is
    // told that it is ready.
    EXPECT_EQ(takeTrace(), "old ping, new ping, child ping, old exits, old dies, child ready, new ready, ");
}

TEST_F(Scene, TouchesGoInReverseDrawOrderUntilOneIsSwallowed) {
    scene().multiTouchListener().began = [this](auto) { trace += "multi"; };
    scene().addChild(witness("top"), INT_MAX)->addChild(witness("inner"));
    Witness* first = scene().addChild(witness("first"), -INT_MAX);
    // At equal depth the node added later is drawn later and so is touched first. Being hidden
    // does not keep it from getting touches.
    scene().addChild(witness("second"), -INT_MAX, 0)->setVisible(false);
    takeTrace();
    tap(Vec2{5, 5});
    EXPECT_EQ(takeTrace(), "inner touch, top touch, second touch, first touch, multi");

    first->claims = true;
    scene().removeChildByTag(0);
    tap(Vec2{5, 5});
    // The removed node exits at once but is destroyed only after the tap. The claim by "first"
    // keeps the touch from the scene's own listener.
    EXPECT_EQ(takeTrace(), "second exits, inner touch, top touch, first touch, second dies, ");
}

TEST_F(Scene, BoxesFollowAnchorAndScaleAndOpacityCascadesOnlyOnRequest) {
    ColorQuad* outer = scene().addChild(ColorQuad::create({0, 0, 0, 0}));
    ColorQuad* inner = outer->addChild(ColorQuad::create({255, 0, 0, 255}));
    inner->setContentSize({20, 10});
    // The anchor is the middle of the top edge. At scale 2 the box measures 40 by 20, so it starts
    // at 100 - 20 in both directions.
    inner->place(anchor::kTop, {100, 100});
    inner->setScale(2);
    EXPECT_EQ(inner->getBoundingBox(), (Rect{80, 80, 40, 20}));
    EXPECT_EQ(colorAt({82, 82}), color::kRed);
    EXPECT_EQ(colorAt({82, 102}), color::kBlack);
    outer->setCascadeOpacity(true);
    EXPECT_EQ(colorAt({82, 82}), color::kBlack);
    // A scale of 0 cannot be inverted, so no point may count as inside.
    outer->setScale(0);
    EXPECT_FALSE(inner->containsWorldPoint({0, 0}));
}

TEST_F(Scene, ACaptureIsUprightAndARadialGaugeFillsClockwise) {
    const auto picture = ColorQuad::create({255, 0, 0, 255});
    // The green quad covers the upper half of the picture, which shows whether the capture is
    // upside down.
    picture->addChild(ColorQuad::create({0, 255, 0, 255}))->setPositionY(284);
    auto* gauge =
        scene().addChild(ProgressNode::create(OffscreenTarget::capture(*picture, {}), ProgressNode::Type::Radial));
    gauge->setPosition({160, 284});
    // Half of a clockwise gauge that starts at the top is its right side, so the left stays black.
    gauge->setPercentage(50);
    EXPECT_EQ(colorAt({240, 500}), color::kGreen);
    EXPECT_EQ(colorAt({240, 100}), color::kRed);
    EXPECT_EQ(colorAt({80, 100}), color::kBlack);
}

TEST_F(Scene, APictureStoredShrunkShowsAtItsFullSize) {
    FrameCache::getInstance()->addSheet("main_local_2.plist");
    ImageNode* glade = scene().addChild(ImageNode::create("main_back_coin.png"));
    // The stored picture has fewer than two pixels for each of its 320 points, so its size cannot
    // be taken from the pixels.
    ASSERT_LT(glade->getFrame()->pixels.width, 640);
    EXPECT_EQ(glade->getContentSize(), (Size{320, 576}));
}

TEST_F(Scene, SpritesOutliveTheirSheetAndABadPictureStillCompletesItsLoad) {
    FrameCache& frames = *FrameCache::getInstance();
    frames.addSheet("main_common_1.plist");
    scene().addChild(ImageNode::create("main_btn_yes.png"))->setPosition({100, 100});
    // The sheet is found under its path as well as its bare name. The sprite above must keep its
    // picture when both sheet and texture are dropped.
    frames.removeSheet("images/main_common_1.plist");
    TextureStore::getInstance()->remove("main_common_1.png");
    EXPECT_FALSE(frames.find("main_btn_yes.png"));
    EXPECT_NE(colorAt({80, 100}), color::kBlack);
    frames.addSheet("main_common_1.plist");
    EXPECT_TRUE(frames.find("main_btn_yes.png"));

    bool completed = false;
    // A picture that cannot be read still calls back, with an empty texture, so nobody waits for
    // it in vain.
    TextureStore::getInstance()->loadAsync(profile.write("bad.png", "no picture"), this,
                                           [&](auto& texture) { completed = !texture; });
    EXPECT_TRUE(waitForThreads([&] { return completed; }));
    EXPECT_EQ(log.take("bad.png"), 1);
}
