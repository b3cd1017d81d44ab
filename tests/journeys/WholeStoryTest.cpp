// One player, from an empty profile to the ending. He may look at the game's state, but only his touches change it.

#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/Collect/StoneCollectLayer.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Layer/Local/PopUp/GambleLayer.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Battle/FellowSprite.h"
#include "Game/Object/Coin/CoinSprite.h"
#include "Game/UI_Node/ItemIcon.h"
#include "Utils/PrivateUserDefault.h"
#include "engine/widgets/ScrollTable.h"
#include "support/game/GameTest.h"

#include <algorithm>

namespace {

constexpr float kHour = 3600;
constexpr Vec2 kBattlefield{160, 320};
constexpr Vec2 kOnTheRow{40, 15};
constexpr const char* kYes = "main_btn_yes.png";

const ModelManager& model() {
    return *ModelManager::getInstance();
}

} // namespace

struct WholeStory : GameTest {
    // Scrolls until the point to be tapped lies inside the table, with at most 30 drags, then taps
    // it. A row that never comes into view fails the test instead of tapping something else.
    void tapRow(std::size_t row) {
        const ScrollTable& table = *find<ScrollTable>();
        const Vec2 middle = table.getWorldBox().center();
        // A row may have no cell while it is out of sight, so the cell is checked before its box
        // is used.
        const auto inView = [&] {
            return table.cellAt(row) && table.containsWorldPoint(table.cellAt(row)->getWorldBox().origin() + kOnTheRow);
        };
        for (int drags = 0; drags < 30 && !inView(); ++drags) {
            const auto cells = findAll<ScrollTableCell>();
            // The cells that exist now tell the direction. For row 7 with cells 2 to 5 the drag
            // goes by +150; with cells 8 to 11 none is lower, and it goes by -150.
            const bool below =
                std::any_of(cells.begin(), cells.end(), [=](auto* cell) { return cell->getIndex() < row; });
            drag(middle, middle + Vec2{0, below ? 150.0F : -150.0F});
            wait(0.5, 0.1F);
        }
        ASSERT_TRUE(inView());
        tap(table.cellAt(row)->getWorldBox().origin() + kOnTheRow);
        wait(0.25);
    }

    /// Answers the question with yes, and closes the message that follows.
    void buyRow(std::size_t row) {
        tapRow(row);
        tapFrame(kYes);
        tapFrame(kYes);
    }

    void closeList() {
        tapFrame("main_btn_continue_cancel.png");
        ASSERT_FALSE(find<ScrollTable>());
    }

    /// Spends on the strongest human that he can afford, a few times over.
    void trainFellows() {
        tapFrame("main_btn_shop.png");
        const std::vector<int> ids = game().getSoldierTableViewList();
        for (int purchases = 0; purchases < 4; ++purchases) {
            // The list is searched from its end, so a later entry wins over an earlier one that he
            // could also afford.
            const auto best = std::find_if(ids.rbegin(), ids.rend(), [](int id) {
                return soldier::isHuman(model().getSoldier(id)) && game().canBuySoldier(id);
            });
            // Turns the reverse iterator back into a row: with five ids, a match on the last one
            // gives 5 - 0 - 1 = 4. When nothing is affordable, the round passes without a tap.
            if (best != ids.rend())
                buyRow(ids.rend() - best - 1);
        }
        closeList();
    }

    /// Puts the strongest fellow on the bench in the place of the weakest in the party, if that is a gain.
    void arrangeParty() {
        // The bench is a copy made before the swap, without those already fighting. Its last entry
        // is the candidate, both for the comparison here and for the check at the end.
        std::vector<int> bench = game().getListAttackableSoldier(true);
        std::erase_if(bench, [](int id) { return game().isSoldierAttacking(id); });
        constexpr int kWeakest = 0;
        if (bench.empty() || game().getSoldierEXPSpeed(bench.back()) <=
                                 game().getSoldierEXPSpeed(game().getSoldierIDAtPosition(kWeakest)))
            return;
        tapFrame("main_btn_editing.png");
        // The first tap picks the place to be filled, the second the fellow who takes it. The
        // second list has to show the bench in the same order as here, since its last row is
        // tapped.
        tapRow(kWeakest);
        tapRow(bench.size() - 1);
        tapFrame(kYes);
        closeList();
        ASSERT_TRUE(game().isSoldierAttacking(bench.back()));
    }

    void gatherEverything() {
        // One coin is tapped a trip, and a stone's pop-up is closed before the next, as it would
        // stand in the way. The limit of 100 ends the loop if coins keep coming.
        for (int trips = 0; trips < 100 && !game().getCoinsInScreen().empty(); ++trips) {
            tap(find<CoinSprite>());
            wait(1, 0.1F);
            if (find<StoneCollectLayer>())
                tapFrame(kYes);
        }
    }

    void travelTo(const char* kingdom) {
        tapFrame(kingdom);
        wait(1);
        tapFrame(kYes);
        waitForScene();
        ASSERT_TRUE(isIn<LocalRootScene>());
    }

    void challengeBoss() {
        tapFrame("main_btn_boss.png");
        tapFrame(kYes);
        waitForScene();
        ASSERT_TRUE(isIn<BattleBossScene>());
    }

    void waitOutTheWipeOut() {
        ASSERT_TRUE(waitUntil([] { return runner().takesInput() && find<DeadLayer>(); }, 40));
        // Half an hour and 20 seconds, 1820 in all, after which the layer has to be gone without a
        // touch.
        idle(kHour / 2 + 20);
        ASSERT_FALSE(find<DeadLayer>());
    }

    // Fights count from 1 and have to be won in order, because the number of finished worlds in
    // the save must equal the fight's number afterwards.
    void freeTheWorld(int fight) {
        const double hitPoints = model().getSingleModeBoss(fight).hp;
        // Each visit spends first and idles last, so the experience compared with the boss's hit
        // points is what the absence left him. The absences double: 8 hours, 16, 32 and so on, for
        // at most 12 visits.
        for (int visits = 0; visits < 12 && game().getEXP() < hitPoints; ++visits) {
            trainFellows();
            arrangeParty();
            // He comes back ever more rarely, which keeps the journey short.
            idle(std::ldexp(8 * kHour, visits));
        }
        ASSERT_GE(game().getEXP(), hitPoints);
        shoot("journey-world-" + std::to_string(fight));
        challengeBoss();
        wait(12, 0.1F);
        shoot("journey-boss-" + std::to_string(fight));
        hearNarration();
        waitForScene();
        ASSERT_TRUE(isIn<SelectWorldScene>());
        ASSERT_EQ(std::ssize(savedState().finished_world), fight);
    }

    void hearTheOpeningAndSetOut() {
        launch();
        hearNarration();
        ASSERT_TRUE(find<HelpLayer>());
        tap(kBattlefield);
        wait(0.5);
        travelTo("main_world_1.png");
    }

    void tapForAFirstFellow() {
        // Sixty taps a quarter of a second apart give 15 seconds of tapping, which must pay for at
        // least one fellow.
        for (int taps = 0; taps < 60; ++taps) {
            tap(kBattlefield);
            wait(0.25);
        }
        trainFellows();
        ASSERT_TRUE(find<FellowSprite>());
    }

    void gatherGoldForAnItem() {
        idle(60);
        // The coin page is opened first, since the coins are gathered by touching their sprites.
        // At most ten visits of 600 seconds follow, and they stop early at 1500 gold.
        tapFrame("main_btn_coin.png");
        for (int visits = 0; visits < 10 && game().getCoin() < 1500; ++visits) {
            idle(600);
            gatherEverything();
        }
        tapFrame("main_btn_item.png");
        buyRow(0);
        closeList();
        tapFrame("main_btn_battle.png");
        ASSERT_TRUE(find<ItemIcon>());
    }

    void summonAMonster() {
        for (int visits = 0; visits < 10 && !game().haveNewMonsterMark(); ++visits)
            trainFellows();
        ASSERT_TRUE(findFrame("main_new.png"));
        // Remembers who heads the list before the summoning, which may change it; the first row is
        // the one tapped below.
        const int monster = game().getAlchemyTableViewList().front();
        tapFrame("main_btn_summons.png");
        tapFrame("main_btn_summons_1.png");
        tapRow(0);
        tapFrame(kYes);
        ASSERT_TRUE(waitUntil([] { return findText("手に入れた") != nullptr; }));
        wait(0.25);
        tapFrame(kYes);
        tapFrame("main_btn_battle.png");
        ASSERT_TRUE(savedState().soldiers.contains(monster));
    }

    void climbTheTower() {
        tapFrame("main_btn_tower.png");
        tapFrame(kYes);
        wait(7);
        // The climb may end either way, and the journey goes on from both: a survivor closes the
        // message, a beaten party waits until it is back.
        if (game().isAlive())
            tapFrame(kYes);
        else
            waitOutTheWipeOut();
        ASSERT_FALSE(find<GambleLayer>());
    }

    void comeBackTheNextDay() {
        quit();
        // Read from the save after quitting, and the clock moves while the game is closed. The
        // gain can therefore come only from the time away.
        const double before = savedState().currency[CurrencyType::EXP];
        clock.advance(24 * kHour);
        launch();
        ASSERT_GT(game().getEXP(), before + 100);
    }
};

// The stages build on each other, so their order matters. The first boss is challenged too early
// on purpose: the next stage expects the wipe-out. A failed assertion leaves only its own helper,
// so each call is wrapped to stop the whole journey there.
TEST_F(WholeStory, FromAnEmptyProfileToTheEndingByTouchesAlone) {
    ASSERT_NO_FATAL_FAILURE(hearTheOpeningAndSetOut());
    ASSERT_NO_FATAL_FAILURE(tapForAFirstFellow());
    ASSERT_NO_FATAL_FAILURE(gatherGoldForAnItem());
    ASSERT_NO_FATAL_FAILURE(summonAMonster());
    ASSERT_NO_FATAL_FAILURE(climbTheTower());
    ASSERT_NO_FATAL_FAILURE(challengeBoss());
    ASSERT_NO_FATAL_FAILURE(waitOutTheWipeOut());
    ASSERT_NO_FATAL_FAILURE(comeBackTheNextDay());

    int fight = 0;
    // Each entry is where he goes after a victory, not where he fights: fight 1 is in the first
    // world, and fight 2 in the one named first here.
    for (const char* next : {"main_world_3.png", "main_world_2.png", "main_world_4.png", "main_world_5.png"}) {
        ASSERT_NO_FATAL_FAILURE(freeTheWorld(++fight));
        // The fourth victory brings one more narration, which has to be heard before the next
        // world can be chosen.
        if (fight == 4)
            hearNarration();
        ASSERT_NO_FATAL_FAILURE(travelTo(next));
    }
    // The last fight stands outside the loop because no journey to another world follows it.
    ASSERT_NO_FATAL_FAILURE(freeTheWorld(5));
    EXPECT_EQ(std::count(audio.tracks.begin(), audio.tracks.end(), "BGM_Ending.mp3"), 1);
    EXPECT_EQ(PrivateUserDefault::getStoryFlag(), 127);
}
