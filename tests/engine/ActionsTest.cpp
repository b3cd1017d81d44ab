/*
 * Runs actions on a node below a parent in a live stage and checks when each part takes effect.
 * Marks appended to a shared trace show the order of calls, while steps of chosen length show how
 * time is spent within one frame. Together the tests fix the rules that game code relies on when
 * actions remove nodes, restart themselves or overlap.
 */
#include "engine/actions/Actions.h"

#include "support/game/ScreenTest.h"

struct Actions : ScreenTest {
    GraphNode* parent = openStage().addChild(GraphNode::create());
    GraphNode* node = parent->addChild(GraphNode::create());
    std::string trace;

    Action note(const char* mark) {
        return act::call([this, mark] { trace += mark; });
    }
};

TEST_F(Actions, WaitForEntryAndNeverRunInsideTheCallThatStartsThem) {
    const auto outsider = GraphNode::create();
    outsider->runAction(note("o"));
    // Hiding a node does not pause its actions.
    node->setVisible(false);
    // The inner action is started during a step, so it has to wait for the next one. The
    // outsider's action was started earlier but waits until its node is in the scene.
    node->runAction(act::call([this] { node->runAction(note("n")); }));
    step();
    EXPECT_EQ(trace, "");
    parent->addChild(outsider);
    step();
    EXPECT_EQ(trace, "on");
}

TEST_F(Actions, SequencesCarryLeftoverTimeAndCallInTheSameFrame) {
    node->runAction(
        act::sequence(act::fadeOut(0.3F), act::call([this] { node->setOpacity(9); }), act::moveBy(1, {10, 0})));
    // The fade uses 0.3 of the 0.8 seconds, the call costs nothing, and the remaining 0.5 carries
    // the move halfway, to 5.
    step(0.8F);
    EXPECT_EQ(node->getOpacity(), 9);
    EXPECT_NEAR(node->getPosition().x, 5, 1e-4);
}

TEST_F(Actions, AFadeReachesItsTargetOnlyWhenItEnds) {
    node->runAction(act::fadeOut(0.3F));
    // Hardly any opacity is left here, but it must not round down to 0 before the fade ends.
    step(0.2999F);
    EXPECT_EQ(node->getOpacity(), 1);
    step();
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Actions, TrailingInstantsOutliveARemovalAndAllElseDoesNot) {
    // Once the parent is gone, only calls that follow directly still run. Even a delay of 0 ends
    // that, so "b" is lost, and so is "c", a separate action.
    node->runAction(
        act::sequence(act::call([this] { parent->removeFromParent(); }), note("a"), act::delay(0), note("b")));
    node->runAction(note("c"));
    wait(1);
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, ACallMayRestartItsOwnTag) {
    constexpr int kTag = 0;
    node->runAction(act::repeatForever(act::after(0.1F,
                                                  [&] {
                                                      // The running action stops itself, so the rest of
                                                      // the 5 seconds brings no further "a". The new
                                                      // action under the same tag must survive and starts
                                                      // with the next step.
                                                      node->stopAction(kTag);
                                                      node->runAction(act::sequence(act::delay(1), note("b")), kTag);
                                                      trace += "a";
                                                  })),
                    kTag);
    step(5);
    step(5);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(node->hasAction(kTag));
}

TEST_F(Actions, MovesCombineWithoutDrift) {
    node->setPosition({100.3F, 0});
    // Five hundred trips there and back take 50 seconds, and rounding errors must not add up over
    // them.
    node->runAction(act::repeat(act::sequence(act::moveBy(0.05F, {-2, 0}), act::moveBy(0.05F, {2, 0})), 500));
    node->runAction(act::moveBy(1, {0, 30}));
    wait(0.5);
    // Moves add to the current position, so this shift from outside is kept: 30 + 100 gives 130.
    node->setPositionY(node->getPosition().y + 100);
    wait(60);
    EXPECT_NEAR(node->getPosition().x, 100.3F, 1e-4);
    EXPECT_NEAR(node->getPosition().y, 130, 1e-3);
}

TEST_F(Actions, SpawnEndsWithItsLongestPartAndBlinkRestoresVisibility) {
    node->runAction(act::sequence(act::spawn(act::blink(1, 3), act::easeBackOut(act::scaleTo(0.5F, 2))), note("e")));
    // Each blink lasts a third of a second and begins hidden. At 0.75 the third one has just
    // begun, while the scaling ended at 0.5.
    wait(0.75);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getScale().x, 2);
    EXPECT_EQ(trace, "");
    wait(0.25);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(trace, "e");
}
