// What the monkey once ran into, each in the fewest steps.

#include "Game/Layer/Local/PopUp/GambleLayer.h"
#include "support/game/GameTest.h"

struct Mishaps : GameTest {};

TEST_F(Mishaps, TheTowerCanBeDeclinedInAWideWindow) {
    windowPoints = {568, 320};
    launchInWorld();
    tapFrame("main_btn_tower.png");
    ASSERT_TRUE(find<GambleLayer>());
    tapFrame("main_btn_no.png");
    EXPECT_FALSE(find<GambleLayer>());
}
