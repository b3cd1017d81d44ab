/*
 * Checks the way from animation data to a running sprite. AnimateCreator builds frame lists from a
 * numbered pattern, AnimationParser reads them from XML or from a VariantMap, and ObjectManager
 * reads the list of an object once and hands out its animations by name. Missing frames, files and
 * animations are logged, and a caller waiting for an animation to end must still be called back.
 */
#include "Game/Object/Animation/AnimateCreator.h"
#include "Game/Object/Animation/AnimationParser.h"
#include "Game/Object/Animation/ObjectManager.h"
#include "Game/Object/GameObjectSprite.h"
#include "engine/base/Variant.h"
#include "support/game/StageTest.h"

#include <tinyxml2.h>

namespace {

using AnimationTest = StageTest;
using Names = std::vector<std::string>;

Names namesOf(const AnimationRef& animation) {
    Names names;
    for (const FrameRef& frame : animation->frames)
        names.push_back(frame->name);
    return names;
}

TEST_F(AnimationTest, PatternCountsUpOrDown) {
    // Both ends belong to the range, so 3 to 1 gives three frames and 4 to 4 gives one.
    EXPECT_EQ(namesOf(AnimateCreator::createAnimation("indicator-%d.png", 3, 1, 0.1F)),
              (Names{"indicator-3.png", "indicator-2.png", "indicator-1.png"}));
    EXPECT_EQ(namesOf(AnimateCreator::createAnimation("indicator-%d.png", 4, 4, 0.1F)), Names{"indicator-4.png"});
}

TEST_F(AnimationTest, BothEntryFormsAreReadAndSkipAMissingFrame) {
    tinyxml2::XMLDocument xml;
    // The tag does not matter, just the name attribute: "other" supplies a frame, and "skipped"
    // without a name is passed over.
    xml.Parse(R"(<a delay="0.25"><skipped/><frame name="nowhere.png"/><other name="indicator-2.png"/></a>)");
    const VariantMap entry{{"delay", "0.25"}, {"frames", VariantList{"nowhere.png", "indicator-2.png"}}};
    for (const auto& animation :
         {AnimationParser::animationFromXMLNode(*xml.RootElement()), AnimationParser::animationFromValue(entry)}) {
        EXPECT_EQ(namesOf(animation), Names{"indicator-2.png"});
        EXPECT_EQ(animation->secondsPerFrame, 0.25F);
    }
    // Each of the two forms reports the missing frame once.
    EXPECT_EQ(log.take("nowhere.png"), 2);
    EXPECT_FALSE(AnimationParser::animationFromValue(VariantMap{}));
}

TEST_F(AnimationTest, EachObjectIsReadOnceAndKeepsItsOwnAnimations) {
    ObjectManager& objects = *ObjectManager::getInstance();
    const AnimationRef player = objects.getAnimationByName("animate", "player");
    EXPECT_NE(objects.getAnimationByName("animate", "collector"), player);
    EXPECT_EQ(objects.getAnimationByName("animate", "player"), player);
    EXPECT_EQ(log.count("Start parsing from file player.plist..."), 1);
}

TEST_F(AnimationTest, WhatIsMissingIsLoggedAndTheCallbackStillRuns) {
    EXPECT_FALSE(GameObjectSprite::create("nobody"));
    EXPECT_GE(log.take("nobody.plist"), 1);

    GameObjectSprite* sprite = add(GameObjectSprite::create("player"));
    bool done = false;
    sprite->animateForever("juggle");
    // There is nothing to play, so the callback is the whole effect; without it, game logic
    // waiting for the end would hang.
    sprite->animate("juggle", [&] { done = true; });
    step();
    EXPECT_TRUE(done);
    EXPECT_EQ(log.take("no animation juggle"), 2);
}

} // namespace
