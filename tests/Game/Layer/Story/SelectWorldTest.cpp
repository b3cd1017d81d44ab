/*
 * Takes the world map from the very first start to the castle, with narrations that play when
 * their part of the story is due. The story flag records what has been told, and the list of
 * finished worlds decides what is due. Tests set those worlds before the launch and then let time
 * pass, since the flag and the map change only when a narration has ended.
 */
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Utils/PrivateUserDefault.h"
#include "support/game/GameTest.h"

#include <algorithm>

struct SelectWorld : GameTest {
    void launchOnMap(const std::vector<GameWorldID>& finished) {
        launchInWorld([&](UserGameData& start) {
            // Being in no world makes the game open on the map.
            start.current_world = GameWorldID::NoWhere;
            start.finished_world = finished;
            // The offsets need one entry for each finished world, so both lists are given the same
            // length.
            start.level_require_offset.resize(finished.size());
        });
    }
};

TEST_F(SelectWorld, AFirstRunTellsTheOpeningInEightTapsAndThenHelps) {
    launch();
    EXPECT_TRUE(findFrame("main_world_4.png"));
    EXPECT_FALSE(findFrame("main_world_5.png") || find<PlayerSprite>());
    // Each text takes two taps: one while it is being written, and one after the prompt has
    // appeared.
    for (int text = 0; text < 8; ++text) {
        tap(Vec2{5, 5});
        ASSERT_TRUE(waitUntil([] { return findText("tap screen >>") != nullptr; }));
        wait(0.2);
        if (text == 3)
            shoot("opening");
        tap(Vec2{5, 5});
    }
    // The flag is set between 2.1 and 2.3 s after the last tap, not at the tap itself.
    wait(2.1);
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 0);
    wait(0.2);
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 1);
    EXPECT_TRUE(find<PlayerSprite>() && find<HelpLayer>());
    EXPECT_FALSE(find<NarrationLayer>());
}

TEST_F(SelectWorld, TheMarkerJumpsBeforeTheQuestionAndYesEntersTheWorld) {
    launchOnMap({GameWorldID::World8, GameWorldID::World4});
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 11);
    shoot("worlds");
    tapFrame("main_world_2.png");
    // This tap falls into the marker's jump and has no effect. The question is about a finished
    // world, while this picture leads to World16, which is not finished.
    tapFrame("main_world_4.png");
    wait(0.6);
    EXPECT_TRUE(findText("すでにこの世界を制覇しています。"));
    shoot("worlds-question");
    tapFrame("main_btn_no.png");

    tapFrame("main_world_4.png");
    wait(0.9);
    tapFrame("main_btn_yes.png");
    waitForScene();
    EXPECT_TRUE(isIn<LocalRootScene>());
    EXPECT_EQ(savedState().current_world, GameWorldID::World16);
}

TEST_F(SelectWorld, KingdomsThatAreDueTogetherAreToldInTheStorysOrder) {
    using enum NarrationLayer::NarrationType;
    launchInWorld();
    // The worlds are listed out of order on purpose; the narrations must follow the story and not
    // this list. Marking one as seen makes the next one due.
    state().finished_world = {GameWorldID::World16, GameWorldID::World4, GameWorldID::World2, GameWorldID::World8};
    state().level_require_offset.resize(4);
    for (const auto type : {AquaKingdom, FlameKingdom, VanKingdom, SoilKingdom, None}) {
        EXPECT_EQ(NarrationLayer::dueKingdom(), type);
        NarrationLayer::markSeen(type);
    }
}

TEST_F(SelectWorld, FourKingdomsRevealTheCastle) {
    launchOnMap({GameWorldID::World2, GameWorldID::World4, GameWorldID::World8, GameWorldID::World16});
    EXPECT_FALSE(findFrame("main_world_5.png"));
    // The four kingdoms are still being dealt with here, with one sound for each, and the castle
    // must not show yet.
    wait(9.9);
    EXPECT_FALSE(findFrame("main_frame_5.png"));
    EXPECT_EQ(std::count(audio.effects.begin(), audio.effects.end(), "SE_Pot_Loop.mp3"), 4);
    hearNarration();
    shoot("worlds-castle");
    EXPECT_EQ(findFrame("main_world_5.png")->getColor(), color::kWhite);
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 63);
}
