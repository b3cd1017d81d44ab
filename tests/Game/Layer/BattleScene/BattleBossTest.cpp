/*
 * Plays whole boss fights and checks the gauge of hit points at set times, the saved state and the
 * scene that follows. challenge goes in through the hub's buttons and sets the EXP that settles
 * the outcome; other tests open the scene directly with a boss of their own. The gauge falls by 10
 * points a second, so most waits follow from the damage expected. waitForGauge marks the start of
 * that count.
 */
#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Utils/PrivateUserDefault.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/ProgressNode.h"
#include "support/game/GameTest.h"

#include <algorithm>

struct BattleBoss : GameTest {
    static double hitPoints(int fight) { return ModelManager::getInstance()->getSingleModeBoss(fight).hp; }
    static float gauge() { return find<ProgressNode>()->getPercentage(); }

    static long countFallen() {
        // A fellow counts as fallen once no action with tag 0 runs on it.
        const auto fellows = findAll<FellowSprite>();
        return std::count_if(fellows.begin(), fellows.end(), [](auto* fellow) { return !fellow->hasAction(0); });
    }

    /// Returns when the entry transition has ended.
    void challenge(double exp) {
        tapFrame("main_btn_boss.png");
        tapFrame("main_btn_yes.png");
        // Set after the challenge is confirmed and before the fight's scene has come in. The tests
        // choose a win or a loss with this amount.
        state().currency[CurrencyType::EXP] = exp;
        waitForScene();
        ASSERT_TRUE(isIn<BattleBossScene>());
    }

    void waitForGauge() {
        ASSERT_TRUE(waitUntil([] { return find<ProgressNode>() != nullptr; }, 9.6));
    }
};

TEST_F(BattleBoss, ALossIsSavedBeforeTheShowAndTheFellowsFallInTurn) {
    launchInWorld([](UserGameData& start) {
        for (int id = 1; id <= 3; ++id) {
            start.soldiers[id] = {id, 1};
            // Fellow ids start at 1 and the attacking slots at 0.
            start.attacking[id - 1] = id;
        }
    });
    // With the hit points to the power of 0.4, the fight takes 40% off the gauge, which ends at
    // 60.
    challenge(std::pow(hitPoints(1), 0.4));
    // The defeat is on file before the fight is shown, so quitting during the show cannot undo it.
    EXPECT_FALSE(savedState().alive);
    wait(2.5);
    shoot("boss-start");
    waitForGauge();
    wait(1.1);
    EXPECT_EQ(countFallen(), 1);
    wait(0.2);
    EXPECT_EQ(countFallen(), 2);
    wait(0.7);
    // Two seconds into the fight, 20 of the 40 points are gone. The rest have gone by the next
    // check, after which the gauge stands still.
    EXPECT_NEAR(gauge(), 80, 0.1);
    shoot("boss-fight");
    wait(2.5);
    EXPECT_NEAR(gauge(), 60, 0.01);
    shoot("boss-thunder");
    wait(2.5);
    shoot("boss-lost");
    EXPECT_TRUE(waitUntil([] { return runner().takesInput() && find<DeadLayer>(); }, 3));
}

TEST_F(BattleBoss, TheGaugeMeasuresTheJudgedBossAndAWinTellsTheKingdomsStory) {
    launchInWorld([](UserGameData& start) { start.current_world = GameWorldID::World8; });
    challenge(hitPoints(1));
    waitForGauge();
    wait(5);
    // EXP equal to the boss's hit points empties the whole gauge, in ten seconds: half of it is
    // left after five.
    EXPECT_NEAR(gauge(), 50, 0.1);
    wait(5);
    EXPECT_EQ(gauge(), 0);
    wait(2.4);
    shoot("boss-burst");
    wait(3.6);
    shoot("boss-won");
    hearNarration();
    waitForScene();
    EXPECT_TRUE(isIn<SelectWorldScene>());
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 3);

    // The sheets have gone with the first fight. Boss 1's pictures now stand for boss 2's hit points.
    tapFrame("main_world_1.png");
    wait(1);
    tapFrame("main_btn_yes.png");
    waitForScene();
    challenge(hitPoints(1));
    waitForGauge();
    // The picture has to be there again for the second fight, although its sheet was dropped after
    // the first.
    EXPECT_TRUE(find<BossSprite>()->getFrame());
    wait(10);
    // The same EXP that beat the first boss does not empty the gauge of the second.
    EXPECT_GT(gauge(), 0);
}

TEST_F(BattleBoss, AWinWithNothingToTellStillLeaves) {
    PrivateUserDefault::setStoryFlag(127);
    launchInWorld();
    challenge(hitPoints(1));
    // With the story flag at 127 there is no narration to sit through, and the scene must go on to
    // world selection by itself.
    EXPECT_TRUE(waitUntil(isIn<SelectWorldScene>, 32));
}

TEST_F(BattleBoss, MissingPicturesStopNeitherTheFightNorTheHub) {
    launchInWorld();
    for (const char* sheet : {"main_common_1", "main_local_1", "main_local_2", "main_local_3"})
        FrameCache::getInstance()->removeSheet(std::string(sheet) + ".plist");
    Boss boss = ModelManager::getInstance()->getSingleModeBoss(1);
    boss.resource = "nobody";
    // Neither the sheets removed above nor a picture for this boss can be found, yet the fight
    // must run to its end and return to the hub.
    BattleBossScene::open(boss);
    ASSERT_TRUE(waitUntil(isIn<BattleBossScene>));
    ASSERT_TRUE(waitUntil(isIn<LocalRootScene>));
    LocalRootScene::getInstance()->changeToTab(LocalRootScene::kCoinTab);
    wait(2);
    EXPECT_GT(log.take(""), 0);
}

TEST_F(BattleBoss, AGroupFightPlaysTheAttackThatWasSent) {
    launchInWorld([](UserGameData& start) { start.currency[CurrencyType::EXP] = 1e30; });
    const Boss& boss = ModelManager::getInstance()->getMultiModeBoss(1);
    // The fight starts with 70% of the hit points left, and the attack takes 30%, so the gauge
    // goes from 70 to 40.
    GroupFight fight{boss.hp * 0.7, {}};
    fight.attack.decrease_hp = boss.hp * 0.3;
    BattleBossScene::open(boss, fight);
    wait(1);
    shoot("boss-transition");
    waitForScene();
    waitForGauge();
    EXPECT_NEAR(gauge(), 70, 0.01);
    wait(5);
    EXPECT_NEAR(gauge(), 40, 0.01);
    EXPECT_TRUE(findFrame("main_logo_gameover_.png"));
    // The player's own 1e30 EXP has no say in a group fight, and ending it with the boss still
    // standing does not cost the player's life.
    EXPECT_TRUE(game().isAlive());
}

TEST_F(BattleBoss, TheUnusedEggHatchesAndLeaves) {
    launchInWorld();
    const auto battle = BattleBossScene::create(ModelManager::getInstance()->getSingleModeBoss(5));
    show(battle);
    battle->getChildByTag(1004)->removeFromParent();
    // The egg is hatched by hand here. The boss's picture must appear within four seconds, and the
    // scene must then close without any input.
    battle->getChildByTag<BossSprite>(6)->transformEgg();
    ASSERT_TRUE(waitUntil([] { return findFrame("main_enemy_5.png") != nullptr; }, 4));
    EXPECT_TRUE(waitUntil([] { return !isIn<BattleBossScene>(); }, 9));
}
