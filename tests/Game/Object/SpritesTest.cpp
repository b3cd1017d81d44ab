/*
 * Runs stage sprites through simulated time and checks where they stand, what they show and whom
 * they tell. A test adds a sprite, starts an action, lets time pass with wait(), step() or
 * waitUntil(), and then looks at its position, frame or opacity. Enemies, collectors and bosses
 * can get the fixture as their delegate, and their callbacks land as text in one list. Many waits
 * end just before or just after a change, so another duration in a sprite makes a test fail.
 */
#include "Game/Object/Animation/ObjectManager.h"
#include "Game/Object/Battle/EnemySprite.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/FireBeatSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/Object/Battle/TapEffectSprite.h"
#include "Game/Object/Boss/BossSprite.h"
#include "Game/Object/Boss/MonsterBornSprite.h"
#include "Game/Object/Coin/CoinSprite.h"
#include "Game/Object/Coin/CollectorSprite.h"
#include "support/game/StageTest.h"

namespace {

using Reports = std::vector<std::string>;
constexpr Vec2 kSpot{100, 300};

// As the delegate itself, the fixture sees from one list which callbacks came, how often and in
// what order.
class SpritesTest : public StageTest, public EnemyDelegate, public CollectorDelegate, public BossDelegate {
protected:
    void enemyAfterDisappear(int id) override { reports.push_back("enemy " + std::to_string(id)); }
    void collectorAfterMove(int coinIndex) override { reports.push_back("coin " + std::to_string(coinIndex)); }
    void bossAfterDie() override { reports.emplace_back("died"); }
    void bossAfterTransform() override { reports.emplace_back("landed"); }
    void bossAfterPlayGameOverSound() override { reports.emplace_back("jingle over"); }
    void bossEggAfterBreak() override { reports.emplace_back("broken"); }

    EnemySprite* addEnemy(EnemySprite::Type type) {
        EnemySprite* enemy = add(EnemySprite::create(type), kSpot);
        enemy->setID(4);
        enemy->setDelegate(this);
        enemy->animate();
        return enemy;
    }

    /// Any object will do for a boss, and this one's sheet is loaded.
    BossSprite* addBoss() {
        BossSprite* boss = add(BossSprite::create("player"), kSpot);
        boss->setDelegate(this);
        boss->animate();
        return boss;
    }

    Reports reports;
};

TEST_F(SpritesTest, PlayerHopsUntilHeFallsAndStaysDown) {
    PlayerSprite* player = add(PlayerSprite::create(), kSpot);
    player->attack();
    wait(3.2 + 3.1);
    // After 6.3 seconds he is still 5 points up, so the hop is running when die() comes.
    EXPECT_NEAR(player->getPosition().y, kSpot.y + 5, 0.01);
    wait(0.1);
    player->die();
    wait(3.1);
    EXPECT_NEAR(player->getPosition().y, kSpot.y, 0.01);
    EXPECT_EQ(player->getFrame(), ObjectManager::getInstance()->getAnimationByName("die", "player")->frames.back());
}

TEST_F(SpritesTest, FellowLungesAlongItsLastAngleAndReturns) {
    FellowSprite* fellow = add(FellowSprite::create({1, 7}), kSpot);
    EXPECT_EQ(texts(), Reports{"Lv 7"});
    // The angle given here is reused by the attack() without one below. At 90 degrees the lunge
    // goes straight up, hence the offset {0, 10}.
    fellow->attack(90);
    fellow->animate();
    random.queued48 = {0};
    fellow->attack();
    wait(1.1);
    EXPECT_NEAR((fellow->getPosition() - (kSpot + Vec2{0, 10})).length(), 0, 0.01);
    wait(0.1);
    EXPECT_NEAR((fellow->getPosition() - kSpot).length(), 0, 0.01);
}

TEST_F(SpritesTest, NormalEnemyDiesOnTheThirdHitDespiteFurtherHitsAndComesBack) {
    EnemySprite* enemy = addEnemy(EnemySprite::Type::Normal);
    enemy->damaged();
    enemy->damaged();
    wait(1.5);
    EXPECT_EQ(enemy->getOpacity(), kOpaque);

    enemy->damaged();
    // Asks the condition first and strikes only while it does not hold. The comma expression hits
    // and then yields false, so the wait goes on. The enemy is thus struck again and again while
    // it fades out and returns, and this must not restart its death.
    const auto hitUntil = [&](const std::function<bool()>& condition) {
        return waitUntil([&] { return condition() || (enemy->damaged(), false); }, 2);
    };
    ASSERT_TRUE(hitUntil([&] { return enemy->getOpacity() < 30; }));
    ASSERT_TRUE(hitUntil([&] { return enemy->getOpacity() == kOpaque; }));
    wait(10);
    EXPECT_EQ(enemy->getEffectCount(), 0);
    EXPECT_EQ(reports, Reports{});
}

TEST_F(SpritesTest, RareEnemyLeavesOnTheThirtiethHitOfItsLoop) {
    EnemySprite* enemy = addEnemy(EnemySprite::Type::Rare);
    enemy->startEffect();
    ASSERT_TRUE(waitUntil([&] { return enemy->getEffectCount() == 29; }, 200));
    EXPECT_EQ(reports, Reports{});
    wait(20);
    EXPECT_EQ(reports, Reports{"enemy 4"});
    EXPECT_EQ(enemy->getOpacity(), 0);

    // After stop() a fresh hit counts as 1 and not as 31, so nothing is left of the old loop.
    enemy->stop();
    enemy->damaged();
    EXPECT_EQ(enemy->getEffectCount(), 1);
}

TEST_F(SpritesTest, TapEffectRemovesItselfAndTheFlameFallsAfterAMoment) {
    add(TapEffectSprite::create());
    FireBeatSprite* flame = add(FireBeatSprite::create());
    flame->fire();
    EXPECT_FALSE(flame->isUp() || flame->isDown());
    flame->up();
    EXPECT_TRUE(flame->isUp());
    wait(0.2);
    EXPECT_TRUE(flame->isDown());
    EXPECT_TRUE(find<TapEffectSprite>());
    wait(0.05);
    EXPECT_FALSE(find<TapEffectSprite>());
}

TEST_F(SpritesTest, CoinShowsItsKindAndCannotBePickedOnceItFades) {
    CoinSprite* coin = add(CoinSprite::create({CurrencyType::StoneBlue, 1}));
    // A kind without a picture, even a number cast to the enum, must leave the frame as it was,
    // which is that of StoneBlue.
    for (const auto pictureless : {CurrencyType::EXP, static_cast<CurrencyType>(-1), static_cast<CurrencyType>(7)})
        coin->changeType(pictureless);
    EXPECT_EQ(frameOf(coin), "main_item_gem_3.png");

    coin->disappear();
    step();
    EXPECT_FALSE(coin->IsCanPicked());
    wait(0.5);
    EXPECT_FALSE(coin->isVisible());
    coin->appear();
    EXPECT_TRUE(coin->IsCanPicked() && coin->isVisible());
}

TEST_F(SpritesTest, CollectorWandersInsideItsAreaAndRunsToACoin) {
    const Rect area{20, 100, 280, 300};
    CollectorSprite* collector = add(CollectorSprite::create(area), kSpot);
    collector->setDelegate(this);
    collector->randomMove();
    // Leaves one point for rounding on the left and at the bottom. The right and top edges stay
    // where they were: 20 + 280 and 19 + 281 are both 300.
    const Rect roundedArea{19, 99, 281, 301};
    // The wait looks for a violation, so false means that the box stayed inside until time ran
    // out. Two opposite corners are enough for an upright rectangle.
    EXPECT_FALSE(waitUntil([&] {
        const Rect box = collector->getBoundingBox();
        return !roundedArea.contains(box.origin()) || !roundedArea.contains(box.at(anchor::kTopRight));
    }));
    EXPECT_NE(collector->getPosition(), kSpot);

    const Vec2 coin = collector->getPosition() + Vec2{150, 200};
    collector->moveTo(3, coin, 8);
    // The offset {150, 200} is 250 points long and takes half a second. One frame earlier the
    // collector still moves, and the next step ends the run and sends the report.
    wait(0.5 - kFrameSeconds);
    EXPECT_TRUE(collector->isMoving());
    step();
    EXPECT_EQ(reports, Reports{"coin 3"});
    EXPECT_EQ(collector->getZOrder(), 8);
    wait(5);
    EXPECT_NEAR((collector->getPosition() - coin).length(), 0, 0.01);
}

TEST_F(SpritesTest, CollectorWithoutRoomGoesToTheMiddle) {
    CollectorSprite* collector = add(CollectorSprite::create({100, 200, 4, -40}));
    // The middle is {100 + 4 / 2, 200 - 40 / 2}, also with a negative height.
    collector->randomMove();
    wait(5);
    EXPECT_NEAR((collector->getPosition() - Vec2{102, 180}).length(), 0, 1.5);
}

TEST_F(SpritesTest, BeatenBossBlinksOut) {
    BossSprite* boss = addBoss();
    boss->die();
    wait(1.9);
    EXPECT_EQ(reports, Reports{});
    wait(0.1);
    EXPECT_EQ(reports, Reports{"died"});
    EXPECT_FALSE(boss->isVisible());
}

TEST_F(SpritesTest, BossEggLandsCracksAndBreaks) {
    BossSprite* boss = addBoss();
    boss->transformEgg();
    wait(4.6);
    EXPECT_EQ(reports, Reports{"landed"});
    EXPECT_EQ(frameOf(boss), "main_enemy_4_1.png");
    // The egg rests 568 / 8 = 71 points below the start, at y = 229.
    EXPECT_NEAR(boss->getPosition().y, kSpot.y - 568.0 / 8, 0.01);
    EXPECT_EQ(audio.effects, (Reports{"SE_Egg.mp3", "Jingle_Gameover.mp3"}));
    wait(0.05);

    boss->eggStep2();
    boss->eggStep3();
    EXPECT_EQ(frameOf(boss), "main_enemy_4_3.png");
    boss->breakEgg();
    wait(0.5);
    EXPECT_EQ(reports, (Reports{"landed", "jingle over", "broken"}));
    EXPECT_NEAR(findFrame("main_enemy_4_4b.png")->getBoundingBox().y, boss->getBoundingBox().y, 0.01);
}

TEST_F(SpritesTest, EggThatIsGoneReportsNoBreak) {
    BossSprite* boss = addBoss();
    // The break is under way when the boss leaves the stage, and its report must go with him.
    boss->breakEgg();
    boss->removeFromParent();
    wait(1);
    EXPECT_EQ(reports, Reports{});
}

TEST_F(SpritesTest, MonsterHatchesAsItsOwnSilhouetteAndTakesOnColour) {
    MonsterBornSprite* monster = add(MonsterBornSprite::create({101, 1}), kSpot);
    // Read before the hatching starts, since the sprite shows an egg picture in between and must
    // come back to this one.
    const std::string ownFrame = frameOf(monster);
    EXPECT_FALSE(monster->isVisible());

    monster->eggStep1();
    wait(4.1);
    EXPECT_EQ(frameOf(monster), "main_enemy_4_3.png");
    wait(0.7);
    EXPECT_TRUE(monster->isVisible());
    EXPECT_EQ(frameOf(monster), ownFrame);
    EXPECT_EQ(monster->getColor(), color::kBlack);

    monster->showParticle();
    wait(4.5);
    EXPECT_EQ(monster->getColor(), color::kWhite);
    EXPECT_TRUE(findFrame("main_ef_summon_5.png"));
}

} // namespace
