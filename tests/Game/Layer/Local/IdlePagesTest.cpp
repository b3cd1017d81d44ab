/*
 * Plays the battle page and the coin page of a running game through taps, and checks the sprites,
 * texts, sounds, host calls and saved state that follow. Each test launches its own world, and
 * some edit the start data in a lambda before the game begins. Later changes go through state(),
 * and a page is left and reopened where it has to pick them up. Sprites are looked up in the live
 * scene, so a test must be on the right page before it searches for one.
 */
#include "Game/Layer/Local/Attack/AttackLayer.h"
#include "Game/Layer/Local/Collect/StoneCollectLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Battle/PlayerSprite.h"
#include "Game/Object/Coin/CoinSprite.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/TimerHelper.h"
#include "engine/widgets/TextInputBox.h"
#include "support/game/GameTest.h"

#include <algorithm>

struct IdlePages : GameTest {
    // A point in the battle field where a tap earns the bonus, unlike a tap on the lower edge of
    // the drawable rectangle.
    static constexpr Vec2 kField{160, 300};

    // Starts with the party already dead and the given gold in hand. The death and the last
    // calculation share one millisecond stamp, so no time lies between them for the game to
    // account for. The start time comes from a clock that counts in seconds.
    void launchDead(double gold) {
        launchInWorld([gold](UserGameData& start) {
            start.alive = false;
            start.last_calculate_time = start.last_dead_time = TimerHelper::getTimeMilliSeconds();
            start.start_time = TimerHelper::getGlobalTimeInSecond();
            start.currency[CurrencyType::Coin] = gold;
        });
    }

    static long countEnemies(EnemySprite::Type type) {
        const auto enemies = findAll<EnemySprite>();
        return std::count_if(enemies.begin(), enemies.end(), [=](auto* enemy) { return enemy->getType() == type; });
    }

    // Returns the first stone, or the first gold coin if stone is false, and nullptr if the page
    // holds none. Callers use the result unchecked, so the coin page must be open and hold such a
    // piece.
    static CoinSprite* findTreasure(bool stone) {
        for (CoinSprite* coin : findAll<CoinSprite>()) {
            if ((coin->getModel().type != CurrencyType::Coin) == stone)
                return coin;
        }
        return nullptr;
    }
};

TEST_F(IdlePages, ATapFloatsItsBonusSpeedsThePartyUpAndHitsFiveEnemies) {
    launchInWorld();
    step(0.1F);
    EXPECT_TRUE(findText("0.1 EXP/sec"));
    // Equal positions collapse in the set, so eight entries prove eight different cells and not
    // just eight sprites.
    std::set<std::pair<float, float>> places;
    for (const EnemySprite* enemy : findAll<EnemySprite>())
        places.emplace(enemy->getPosition().x, enemy->getPosition().y);
    EXPECT_EQ(places.size(), 8U);

    // The lower edge of the drawable rectangle is outside the field, so no label with a plus sign
    // may appear.
    tap(Vec2{160, LocalRootScene::getInstance()->getDrawableRect().y});
    EXPECT_FALSE(findText("+"));
    tap(kField);
    EXPECT_TRUE(findText("+0.5"));
    // The speed shown is the base of 0.1 plus the tap bonus of 0.5.
    EXPECT_TRUE(findText("0.6 EXP/sec"));
    // Sums the effects over all enemies, which one tap must bring to five although eight are
    // standing.
    int hits = 0;
    for (const EnemySprite* enemy : findAll<EnemySprite>())
        hits += enemy->getEffectCount();
    EXPECT_EQ(hits, 5);
}

TEST_F(IdlePages, TheBonusLabelCutsItsDigitsAndNeverRoundsUp) {
    launchInWorld();
    // The bonus is half the multiplier, hence the doubling below. Rounding would turn 1234.56 into
    // 1,234.6 and 999.97 into 1,000, while cutting gives 1,234.5 and 999.9. The small 0.05 keeps
    // two decimals, and 1000.04 loses its fraction altogether.
    for (const auto& [bonus, label] :
         {std::pair{0.05F, "+0.05"}, {1234.56F, "+1,234.5"}, {999.97F, "+999.9"}, {1000.04F, "+1,000"}}) {
        state().item_tap_multiplier = bonus * 2;
        tap(kField);
        const auto shown = texts();
        // Compares whole texts, because a search by part would also accept a label with further
        // digits. Labels of earlier taps may still be floating, but each has a different text.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), label), 1) << label;
    }
}

TEST_F(IdlePages, ANormalEnemyComesBackOnItsOwnCellAtAnyFrameRate) {
    launchInWorld();
    EnemySprite* enemy = find<EnemySprite>();
    const Vec2 cell = enemy->getPosition();
    // With this count set beforehand, a single call to damaged() is enough to make the enemy fade.
    enemy->setEffectCount(2);
    enemy->damaged();
    ASSERT_TRUE(waitUntil([enemy] { return enemy->getOpacity() < 30; }, 2));
    // Runs 0.05 seconds in steps of 0.0005, about a hundred tiny frames, starting when the enemy
    // is almost invisible. The same sprite must then be fully opaque on the cell it began on, so
    // the pointer stays in use throughout.
    wait(0.05, 0.0005F);
    EXPECT_EQ(enemy->getOpacity(), kOpaque);
    EXPECT_EQ(enemy->getPosition(), cell);
}

TEST_F(IdlePages, TheTabsWorkAboveTheWipedOutPopUpAndAskForTheirAdvertisements) {
    // Counts the calls whose whole argument list is this one tag, so advertisements with another
    // tag, such as the one for a death, are left out.
    const auto mainScreenAds = [this] {
        const auto calls = host.callsOf("showPopAdInterstitialWithTag");
        return std::count(calls.begin(), calls.end(), std::vector<JavaArgument>{"Main_Screen"});
    };
    launchDead(0);
    tapFrame("main_btn_summons.png");
    // The tab button answers although the pop-up is open, and leaving the page takes the pop-up
    // away.
    EXPECT_FALSE(find<DeadLayer>());
    EXPECT_EQ(PrivateUserDefault::getPlayCount(), 1);
    EXPECT_EQ(audio.tracks.back(), "BGM_Summon.mp3");
    EXPECT_EQ(mainScreenAds(), 0);

    tapFrame("main_btn_battle.png");
    // The party is still dead, so returning brings the pop-up back, without music, and this is the
    // moment the advertisement is requested.
    EXPECT_TRUE(find<DeadLayer>());
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(mainScreenAds(), 1);
}

TEST_F(IdlePages, BothPagesFitEveryWindow) {
    // Three tall windows of growing height and one wide one. The size must be set before the
    // launch, and the game is killed at the end of each round so that the next one lays itself out
    // afresh.
    for (const Size points : {Size{320, 480}, Size{320, 568}, Size{320, 693}, Size{480, 320}}) {
        windowPoints = points;
        launchInWorld([](UserGameData& start) {
            // Seven fellows are owned and six of them attack, which gives the six sprites expected
            // below and leaves number 7 idle.
            for (int id = 1; id <= 7; ++id)
                start.soldiers[id] = {id, id * 3};
            start.attacking = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
            start.items[1] = UserItem(1);
        });
        // Twelve taps spread over 0.6 seconds, so the layout is checked while the party is busy
        // and not at rest.
        for (int taps = 0; taps < 12; ++taps) {
            tap(Vec2{200, points.height / 2});
            wait(0.05);
        }
        ASSERT_EQ(findAll<FellowSprite>().size(), 6U);
        for (const FellowSprite* fellow : findAll<FellowSprite>())
            EXPECT_TRUE(fellow->getWorldBox().x >= 0 && fellow->getWorldBox().maxX() <= points.width);
        EXPECT_GT(find<PlayerSprite>()->getPosition().y, LocalRootScene::getInstance()->getDrawableRect().y);
        EXPECT_TRUE(findFrame("main_btn_editing.png"));
        shoot("battle-" + std::to_string(int(points.height)));
        tapFrame("main_btn_coin.png");
        shoot("coins-" + std::to_string(int(points.height)));
        kill();
    }
}

TEST_F(IdlePages, RareEnemiesAreRecycledAndFollowTheStateAcrossTabs) {
    launchInWorld();
    tapFrame("main_btn_coin.png");
    // The state changes while the coin page is in front, so the battle page has to read it when it
    // is opened again.
    state().having_rare = true;
    state().last_rare_time = TimerHelper::getTimeMilliSeconds();
    tapFrame("main_btn_battle.png");
    EXPECT_EQ(countEnemies(EnemySprite::Type::Rare), 8);
    shoot("battle-rare");

    // Every enemy gets a count of 29 and one more hit, which finishes them all together. After 1.5
    // seconds there must again be eight rare ones, all opaque, so none is lost or left half faded.
    for (EnemySprite* enemy : findAll<EnemySprite>()) {
        enemy->setEffectCount(29);
        enemy->damaged();
    }
    wait(1.5);
    ASSERT_EQ(countEnemies(EnemySprite::Type::Rare), 8);
    for (const EnemySprite* enemy : findAll<EnemySprite>())
        EXPECT_EQ(enemy->getOpacity(), kOpaque);

    tapFrame("main_btn_coin.png");
    // Clearing the flag behind the coin page must bring back eight normal enemies on return.
    state().having_rare = false;
    tapFrame("main_btn_battle.png");
    EXPECT_EQ(countEnemies(EnemySprite::Type::Normal), 8);
}

TEST_F(IdlePages, ATappedCoinIsFetchedAndFadesWhereItLay) {
    launchInWorld();
    tapFrame("main_btn_coin.png");
    EXPECT_EQ(findAll<CoinSprite>().size(), 25U);
    EXPECT_TRUE(findText("0 G") && findText("Lv.1"));
    EXPECT_EQ(audio.tracks.back(), "BGM_Coin.mp3");

    // The sprite is still read after it was tapped, so it must outlive the appearance of its
    // label, and it must not have moved from where it lay.
    const CoinSprite* coin = findTreasure(false);
    const Vec2 place = coin->getPosition();
    tap(place);
    ASSERT_TRUE(waitUntil([] { return findText("+30") != nullptr; }, 2));
    EXPECT_EQ(coin->getPosition(), place);
    // The total is checked a little after the label appears, since the label alone does not show
    // that the counter has followed.
    wait(0.3);
    EXPECT_TRUE(findText("30 G"));
}

TEST_F(IdlePages, AStonePopUpLeftOpenDoesNotBlockTheBattlePage) {
    launchInWorld([](UserGameData& start) {
        // These two entries put a red stone on the coin page from the start, so the search for a
        // stone below has something to find.
        start.full_fill = true;
        start.coin_in_screen = {{CurrencyType::StoneRed, 1}};
    });
    tapFrame("main_btn_coin.png");
    tap(findTreasure(true));
    ASSERT_TRUE(waitUntil([] { return findText("光の欠片\nを手に入れた！") != nullptr; }, 2));
    wait(0.2);
    shoot("stone");
    EXPECT_EQ(game().getStone(CurrencyType::StoneRed), 1);
    // The stone's pop-up is deliberately not answered. The tap on the field must still earn its
    // bonus after the change of tab.
    tapFrame("main_btn_battle.png");
    tap(kField);
    EXPECT_TRUE(findText("+0.5"));
}

TEST_F(IdlePages, GoldRevivesThePartyAndNoThenYesDoesNot) {
    launchDead(10'000);
    wait(2);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(host.callsOf("showPopAdInterstitialWithTag").at(0).at(0), JavaArgument("Death_Screen"));
    tapFrame("main_btn_yes.png");
    // Keeps the place of the yes button while it is on screen. After no is tapped, a tap on that
    // place must not count as an answer, so the party stays dead and the pop-up is still found.
    const Vec2 yes = findFrame("main_btn_yes.png")->getWorldBox().center();
    tap(findFrame("main_btn_no.png")->getWorldBox().center());
    tap(yes);
    wait(0.3);
    ASSERT_TRUE(find<DeadLayer>());

    // The first yes opens the question with the price and the second one pays. The price equals
    // the whole 10,000, so nothing is left.
    tapFrame("main_btn_yes.png");
    EXPECT_TRUE(findText("10,000 G ですぐに復活しますか？"));
    tapFrame("main_btn_yes.png");
    EXPECT_TRUE(savedState().alive);
    EXPECT_EQ(game().getCoin(), 0);
    EXPECT_FALSE(find<DeadLayer>());
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(IdlePages, ARevivalWhileTheQuestionIsOpenMakesYesHarmless) {
    // One gold short of the price, so yes leads to the message about missing gold.
    launchDead(9'999);
    tapFrame("main_btn_yes.png");
    EXPECT_TRUE(findText("ゴールドが足りない。"));
    // Half an hour in steps of ten seconds, during which the party revives by itself with the
    // question still open. Yes must then close everything and leave the gold untouched.
    wait(1800, 10);
    tapFrame("main_btn_yes.png");
    EXPECT_FALSE(find<BasePopUpLayer>());
    EXPECT_EQ(game().getCoin(), 9'999);
}

TEST_F(IdlePages, TheReviewPaysOnThePressAndIsThankedOnTheReturn) {
    launchInWorld();
    tapFrame("main_btn_present.png");
    shoot("review");
    tapFrame("main_btn_review.png");
    EXPECT_TRUE(savedState().review_app);
    EXPECT_EQ(host.callsOf("showReview").size(), 1U);
    EXPECT_FALSE(findFrame("main_btn_present.png"));

    // The thanks belong to the first return only. The dialog has to be answered in the first
    // round, or it would still be found in the second.
    for (const bool thanked : {true, false}) {
        enterBackground();
        enterForeground();
        wait(0.2);
        ASSERT_EQ(findText("レビューありがとう") != nullptr, thanked);
        if (thanked)
            tapFrame("main_btn_yes.png");
    }
}

TEST_F(IdlePages, TheDevelopersPanelAddsWhatIsTyped) {
    launchInWorld();
    find<AttackLayer>()->addHack({AttackLayer::HackType::Coin});
    tap(find<TextInputBox>());
    // The text goes to the box tapped just before, and yes adds the amount to a purse that starts
    // at zero.
    type("250");
    tapFrame("main_btn_yes.png");
    EXPECT_EQ(game().getCoin(), 250);
}
