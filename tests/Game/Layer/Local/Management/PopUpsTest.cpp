/*
 * Tests the pop-ups of the hub: the tower, the wiped-out party, settings, help and the lists.
 * Tests that need a dead party get one by losing in the tower, with the random numbers fixed for
 * the moment of the draw. The rest open a pop-up through the hub, act on it and check what remains
 * in the scene, what was saved and what the host was told.
 */
#include "Game/Layer/Local/PopUp/DeadLayer.h"
#include "Game/Layer/Local/PopUp/GambleLayer.h"
#include "Game/Layer/Local/PopUp/HelpLayer.h"
#include "Game/Layer/Local/PopUp/SettingLayer.h"
#include "Game/Layer/Story/BeginGameScene.h"
#include "ManagementTest.h"
#include "Utils/Format.h"
#include "Utils/PrivateUserDefault.h"
#include "Utils/SoundManager.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonItem.h"

using testing::ElementsAre;

namespace {

class PopUps : public ManagementTest {
protected:
    // Accepts the tower's offer and decides its outcome by steering the random source. On return
    // the outcome has been drawn, but the closing message may still be to come.
    void enterTower(bool wins) {
        open(&LocalRootScene::showGamble);
        sayYes();
        wait(3);
        // Zero lies at the bottom of the range and wins, while the other value lies near its top
        // and loses. A hundred copies cover other draws made in the same half second, and clearing
        // the queue afterwards keeps them from steering anything later.
        random.queued48.assign(100, wins ? 0 : 0x7fff0000);
        wait(0.5);
        random.queued48.clear();
    }

    void loseTheParty() {
        enterTower(false);
        ASSERT_TRUE(waitUntil([] { return find<DeadLayer>() != nullptr; }));
    }

    // Finds the page whose picture lies within 0.1 of the middle, or returns -1, as while pages
    // are sliding. Pages count from 0 and pictures from 1, so page 3 is help_help_4.png.
    static int centredHelpPage() {
        for (int page = 0; page < HelpLayer::kPageCount; ++page) {
            const ImageNode* picture = findFrame("help_help_" + std::to_string(page + 1) + ".png");
            if (picture && (picture->getPosition() - VisibleArea::center()).length() < 0.1)
                return page;
        }
        return -1;
    }
};

TEST_F(PopUps, TheTowerStatesItsOddsAndPaysTheWinner) {
    const double award = model().getTrialLevel(1).award;
    state().base_exp_speed = award / 9090;
    open(&LocalRootScene::showGamble);
    shoot("tower_offer");
    EXPECT_TRUE(findText("塔の試練：成功確率 45%\n成功すると\n" + format::formatEXP(award) + " EXP、"));
    // The offer's text must not run into the buttons below it.
    EXPECT_FALSE(findText("塔の試練")->getWorldBox().intersects(findFrame("main_btn_no.png")->getWorldBox()));
    tapFrame("main_btn_no.png");
    EXPECT_FALSE(find<GambleLayer>());

    enterTower(true);
    shoot("tower_won");
    EXPECT_TRUE(findText("......"));
    // The award is already in the purse while the tower still shows its dots, before the message
    // that announces it.
    EXPECT_GE(game().getEXP(), award);
    wait(1.25);
    confirm("試練を乗り越えた！\n" + format::formatEXP_short(award) + " EXP を手に入れた！");
    EXPECT_FALSE(find<GambleLayer>());
    EXPECT_FALSE(find<DeadLayer>());
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(PopUps, APartyThatRevivedInTheBackgroundIsNotMourned) {
    enterTower(false);
    ASSERT_FALSE(game().isAlive());
    enterBackground();
    // An hour in the background is longer than the half hour a revival takes, so the party is
    // alive again when the tower finishes, and no mourning pop-up may follow.
    clock.advance(3600);
    enterForeground();
    wait(5);
    EXPECT_FALSE(find<GambleLayer>());
    EXPECT_FALSE(find<DeadLayer>());
}

TEST_F(PopUps, TheWipedOutCountDownAndMayShareTheirWayBackOnce) {
    loseTheParty();
    // 54.5 seconds after the death, 29 minutes and 5.5 seconds of the half hour remain, which the
    // text shows as 29:05.
    clock.nowMs = game().getLastDeadTime() + 54'500;
    step(0.1F);
    shoot("wiped_out");
    EXPECT_TRUE(findText("全滅した...。\n復活まで、あと 29:05 \n\n 10,000 G ですぐに復活できます。\n"
                         "今すぐ復活しますか？\n\n初回のみシェアすれば復活します。"));

    tapFrame("main_btn_share.png");
    // With the listener taken back right after the share, waiting must not revive the party.
    find<DeadLayer>()->setTwitterListener(false);
    wait(3);
    EXPECT_FALSE(game().isAlive());
    // Sharing twice in a row must end in one ordinary revival, with the thanks noted for later.
    tapFrame("main_btn_share.png");
    tapFrame("main_btn_share.png");
    wait(3);
    EXPECT_TRUE(savedState().alive);
    EXPECT_FALSE(find<DeadLayer>());
    EXPECT_TRUE(PrivateUserDefault::getValue("need_thank_twitter", false));

    // The offer to share is used up by then, so neither its button nor its sentence may appear
    // after the second defeat.
    loseTheParty();
    EXPECT_FALSE(findFrame("main_btn_share.png"));
    EXPECT_FALSE(findText("シェア"));
}

TEST_F(PopUps, TheWipedOutPopUpGoesWithItsTabAndComesBackAfterTheGoldShop) {
    loseTheParty();
    // A weak pointer does not keep the layer alive, so its expiry proves that the layer was
    // destroyed with the tab and not merely hidden.
    const auto first = find<DeadLayer>()->weak_from_this();
    tapFrame("main_btn_coin.png");
    EXPECT_TRUE(first.expired());
    tapFrame("main_btn_battle.png");
    ASSERT_TRUE(find<DeadLayer>());

    // Yes without enough gold leads to a second question, and agreeing to that opens the gold shop
    // in place of the pop-up. Closing the shop must bring the pop-up back, as the party is still
    // dead.
    sayYes();
    confirm("ゴールドが足りない。\nゴールドを購入しますか？");
    EXPECT_FALSE(find<DeadLayer>());
    close();
    EXPECT_TRUE(find<DeadLayer>());
}

TEST_F(PopUps, OneSwitchGovernsEffectsAndMusic) {
    SoundManager& sound = *SoundManager::getInstance();
    // Begins with the music alone switched off. The button must show this mixed state as off, so
    // one tap turns both on and starts the track.
    sound.setBackgroundMusicEnable(false);
    open(&LocalRootScene::showSetting);
    shoot("settings");
    audio.tracks.clear();
    tapFrame("title_btn_speaker_off.png");
    EXPECT_THAT(audio.tracks, ElementsAre("BGM_Filed.mp3"));

    // Emptied so that the check sees just the tap that switches off, which must itself be silent.
    audio.effects.clear();
    tapFrame("title_btn_speaker_on.png");
    EXPECT_FALSE(sound.isSoundEnable() || sound.isBackgroundMusicEnable());
    EXPECT_THAT(audio.effects, testing::IsEmpty());
    tapFrame("title_btn_speaker_off.png");

    tapFrame("title_btn_moreapps.png");
    EXPECT_THAT(host.callsOf("launchWebView"),
                ElementsAre(ElementsAre(JavaArgument("https://www.velmar.example/appinfo/appinfo_A_ending.html"))));
    EXPECT_GT(PrivateUserDefault::getLastViewDateMoreApps(), 0);
    close();
    EXPECT_FALSE(find<SettingLayer>());
}

TEST_F(PopUps, TheLeaderBoardGetsAtMostTheLargestScore) {
    // Far beyond the largest 64-bit integer, about 9.2e18, so the reported score has to be capped
    // at that limit before it is converted.
    give(CurrencyType::EXP, 1e30);
    open(&LocalRootScene::showSetting);
    find<SettingLayer>()->onClickRanking(nullptr);
    const std::vector<JavaArgument> score{std::numeric_limits<std::int64_t>::max(), 1};
    EXPECT_THAT(host.callsOf("rankingReportScore"), ElementsAre(score));
    EXPECT_EQ(host.callsOf("rankingShowLeaderBoard").size(), 1U);
}

TEST_F(PopUps, AClosingPopUpTakesNoMoreTaps) {
    open(&LocalRootScene::showItem);
    const Vec2 middle = VisibleArea::center();
    find<FramedPopUp>()->hide();
    // The tap falls while the pop-up is still closing. It must neither open anything nor keep the
    // pop-up from going away.
    tap(middle);
    wait(0.25);
    EXPECT_FALSE(find<BasePopUpLayer>());
}

TEST_F(PopUps, TheHostHearsOfListsAndSettingsButNotOfTheFormationOrTheTower) {
    using Hub = LocalRootScene;
    // Seven fellows leave one idle beside a full party of six.
    gatherFellows(7);
    for (const auto& [opener, reports] : {std::pair(&Hub::showFellow, true),
                                          {&Hub::showItem, true},
                                          {&Hub::showMonsterList, true},
                                          {&Hub::showCoinShop, true},
                                          {&Hub::showSetting, true},
                                          {&Hub::showFormation, false},
                                          {&Hub::showGamble, false}}) {
        // Takes the calls made so far and adds the expected pair, 3 and then 0, for the pop-ups
        // that report. Comparing the whole list also catches a surplus report from the two that
        // should stay silent.
        auto codes = host.callsOf("onSceneEnter");
        if (reports)
            codes.insert(codes.end(), {{JavaArgument(3)}, {JavaArgument(0)}});
        open(opener);
        find<FramedPopUp>()->hide();
        wait(0.25);
        EXPECT_EQ(host.callsOf("onSceneEnter"), codes);
    }
}

TEST_F(PopUps, AConfirmedResetStartsOverFromTheOpeningStory) {
    gatherFellows(1);
    open(&LocalRootScene::showSetting);
    find<SettingLayer>()->onClickReset(nullptr);
    wait(0.25);
    // The reset happens on the yes given here, and the change of scene has to finish before the
    // story can be found.
    confirm("データをリセットします。");
    waitForScene();
    EXPECT_TRUE(find<BeginGameScene>());
    EXPECT_EQ(savedState().soldiers.size(), 1U);
}

TEST_F(PopUps, TheHelpSlidesBetweenItsEndsAndReleasesItsSheet) {
    open(&LocalRootScene::showSetting);
    tapFrame("title_btn_help.png");
    shoot("help");
    EXPECT_FALSE(static_cast<ButtonItem*>(findFrame("help_btn_l.png"))->isEnabled());
    // Three taps without waiting for the slide must still add up to the last page, where the right
    // button is disabled.
    for (int taps = 0; taps < 3; ++taps)
        tapFrame("help_btn_r.png");
    wait(0.5);
    EXPECT_EQ(centredHelpPage(), 3);
    EXPECT_FALSE(static_cast<ButtonItem*>(findFrame("help_btn_r.png"))->isEnabled());

    find<HelpLayer>()->addPageDots();
    // The dots are the buttons added last, one for each page. Counted from the end, index 2 among
    // four dots is the second one, which is page 1.
    tap(findAll<ButtonItem>().rbegin()[2]);
    wait(0.5);
    EXPECT_EQ(centredHelpPage(), 1);

    // The second tap arrives while the help is closing and must not reach the settings beneath,
    // which stay open.
    tap(VisibleArea::center());
    tap(VisibleArea::center());
    wait(0.5);
    EXPECT_FALSE(find<HelpLayer>());
    EXPECT_TRUE(find<SettingLayer>());
    // The sheet's frames must leave the cache together with the layer.
    EXPECT_FALSE(FrameCache::getInstance()->find("help_back.png"));

    // Created directly on page 3, the help shows that page at once and has no left button.
    hub().addChild(HelpLayer::create(3), BaseRootScene::kDialogTag);
    EXPECT_EQ(centredHelpPage(), 3);
    EXPECT_FALSE(findFrame("help_btn_l.png"));
}

TEST_F(PopUps, TheListsAndTheRevivalAreWithinReachInAWideWindow) {
    kill();
    windowPoints = {568, 320};
    launchInWorld();
    gatherFellows(8);
    for (const auto opener : {&LocalRootScene::showFellow, &LocalRootScene::showFormation, &LocalRootScene::showItem,
                              &LocalRootScene::showMonsterList, &LocalRootScene::showCoinShop}) {
        open(opener);
        const Rect list = table().getWorldBox();
        // A wide window is low, so the list must still show more than two rows and stay within the
        // window's height.
        EXPECT_GT(list.height, 2 * row(0).getWorldBox().height);
        EXPECT_TRUE(list.y > 0 && list.maxY() < windowPoints.height);
        close();
        ASSERT_FALSE(find<ScrollTable>());
    }

    // The gold for the revival comes from gatherFellows, which fills the purse before it hires.
    loseTheParty();
    sayYes();
    confirm("10,000 G ですぐに復活しますか？");
    EXPECT_TRUE(game().isAlive());
}

} // namespace
