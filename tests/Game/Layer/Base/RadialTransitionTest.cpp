/*
 * Checks the radial scene change by reading colours off the screen. begin shows a two-coloured
 * scene and starts a transition of two seconds to a green one; dial then samples eight points
 * round the centre, so that one string tells which parts have already been wiped.
 */
#include "Game/Layer/Base/Transition4ProgressRadial.h"
#include "engine/scene/ColorQuad.h"
#include "engine/scene/VisibleArea.h"
#include "support/game/StageTest.h"

#include <numbers>

namespace {

/// From a scene that is red above and yellow below to a green one.
class RadialTransitionTest : public StageTest {
protected:
    template <class Transition>
    void begin() {
        add(ColorQuad::create({255, 255, 0}));
        // This quad starts at half the height, so it covers the upper half of the yellow one.
        add(ColorQuad::create({255, 0, 0}), VisibleArea::at(anchor::kLeft));
        incoming = std::make_shared<SceneRoot>();
        incoming->addChild(ColorQuad::create({0, 255, 0}));
        show(Transition::create(2, incoming));
    }

    /// One letter for the middle of each eighth of the dial, clockwise from 12 o'clock.
    static std::string dial() {
        std::string letters;
        // Starting at a half puts each sample in the middle of its eighth: 22.5°, 67.5° and so on,
        // clear of the borders.
        for (float eighth = 0.5F; eighth < 8; ++eighth) {
            const float radians = eighth * std::numbers::pi_v<float> / 4;
            // Sine for x and cosine for y make the angle run clockwise from the top. 80 and 142
            // are a quarter of the 320 × 568 window, halfway from the centre to its edges.
            const Color seen = colorAt(VisibleArea::center() + Vec2{std::sin(radians) * 80, std::cos(radians) * 142});
            letters += seen == color::kRed ? 'r' : seen == color::kYellow ? 'y' : seen == color::kGreen ? 'G' : '?';
        }
        return letters;
    }

    Ref<SceneRoot> incoming;
};

TEST_F(RadialTransitionTest, WipesFourUprightQuartersCounterClockwise) {
    begin<Transition4ProgressRadialCCW>();
    EXPECT_EQ(dial(), "rryyyyrr");

    wait(1);
    // Halfway through, each quarter is half green. Its later eighth, going clockwise, is wiped
    // first, which shows the counter-clockwise direction.
    EXPECT_EQ(dial(), "rGyGyGrG");
    shoot("radial_transition");
    const auto wipes = findAll<ProgressNode>();
    ASSERT_EQ(wipes.size(), 4U);
    // Each node stops within its own quarter of the full circle, and halfway they stand at 87.5,
    // 62.5, 37.5 and 12.5.
    float expected = 87.5F;
    for (const ProgressNode* wipe : wipes)
        EXPECT_NEAR(wipe->getPercentage(), std::exchange(expected, expected - 25), 0.01);

    wait(1);
    EXPECT_EQ(&scene(), incoming.get());
}

TEST_F(RadialTransitionTest, WipesClockwiseToo) {
    begin<Transition4ProgressRadialCW>();
    wait(1);
    EXPECT_EQ(dial(), "GrGyGyGr");
}

TEST_F(RadialTransitionTest, FinishesWithoutQuarters) {
    begin<Transition4ProgressRadial>();
    // The base class builds no quarter and logs that once for each of the four. The change of
    // scene must complete all the same.
    EXPECT_EQ(log.take("quarter builder not implemented"), 4);
    wait(2);
    EXPECT_EQ(&scene(), incoming.get());
}

} // namespace
