/*
 * Runs the game's native library with a real Java virtual machine and checks the calls that cross
 * between the two, both ways. Calls to Java are noted on that side and read back through
 * ask("take"); reports from Java are posted as tasks, which have to run before their effect shows.
 * The virtual machine, the singletons and the open or closed state of the host callbacks outlast a
 * test, so what one test leaves behind reaches the next.
 */
#include "Game/Layer/Local/Shop/GoldOffers.h"
#include "Game/Layer/Local/Shop/GoldPurchases.h"
#include "Game/Logic/GameLogicManager.h"
#include "InApp/AppStoreUtil.h"
#include "InApp/AppStoreUtil_Android.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "InApp/HostCallbacks.h"
#include "Utils/Codec/GameSettings.h"
#include "engine/base/FrameScheduler.h"
#include "engine/files/FileAccess.h"
#include "engine/jni/JniBridge.h"
#include "engine/scene/SceneRunner.h"
#include "engine/sdl/SdlWindow.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

/// A process gets one virtual machine in its life, so these tests share it.
struct Jvm : testing::Test, AppStoreUtilDelegate {
    static void SetUpTestSuite() {
        std::string classPath = "-Djava.class.path=host.jar";
        std::string check = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data(), nullptr}, {check.data(), nullptr}};
        // JNI_FALSE makes the virtual machine refuse options that it does not know instead of
        // passing over them. The options point into the two strings above, which have to live
        // until it is created.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* machine = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // canonical() gives an absolute path, and throws if the library is not there. The relative
        // path starts from the working directory.
        const std::string library = std::filesystem::canonical("../../lib/libmorrowkeep.so");
        ASSERT_TRUE(JniBridge(*machine).callStatic({"corvella/Calls", "load", "(Ljava/lang/String;)V", {library}}));
    }

    static std::string ask(const char* method) {
        return JavaBridge::getInstance()
            ->callStatic({"corvella/Calls", method, "()Ljava/lang/String;", {}})
            .value_or("absent");
    }

    void appStoreUtilCallbackDidBuyItem(const char* id) override { heard += std::string("bought ") + id + ", "; }
    void appStoreUtilCallbackDidFinishStoreOperation(const char* id) override {
        // The id can be null, as the second test expects once, and adding a null pointer to a
        // string would be undefined.
        heard += std::string("finished ") + (id ? id : "null") + ", ";
    }
    void appStoreUtilCallbackDidRestore(_InAppRestoreItem item) override {
        heard += "restored " + std::to_string(static_cast<int>(item)) + ", ";
    }

    std::string heard;
};

TEST_F(Jvm, EveryCallArrivesWithItsArguments) {
    // Some of the values would show a loss on the way: 5,000,000,000 does not fit in 32 bits, and
    // 😀 takes two UTF-16 units in Java, for which JNI's modified UTF-8 differs from the standard
    // form.
    const std::pair<std::function<void()>, std::string> calls[] = {
        {showFreeUpdateJNI, "showFreeUpdate[]"},
        {[] { buyItemJNI("morrowkeep_item1"); }, "buyItem[morrowkeep_item1]"},
        {restoreJNI, "restore[]"},
        {[] { setWindowSize(320, 568.5F); }, "setWindowSize[320.0, 568.5]"},
        {[] { onSceneEnter(ScreenCode::Standalone); }, "onSceneEnter[5]"},
        {[] { rankingShowLeaderBoard(1); }, "rankingShowLeaderBoard[1]"},
        {[] { rankingReportScore(5'000'000'000, 2); }, "rankingReportScore[5000000000, 2]"},
        {[] { launchWebView("http://a"); }, "launchWebView[http://a]"},
        {[] { addWebViewJNI("http://b"); }, "addWebView[http://b]"},
        {closeWebViewJNI, "closeWebView[]"},
        {[] { launchTwitter(3, -5'000'000'000, "EXP"); }, "launchTwitter[3, -5000000000, EXP]"},
        {showReviewPopup, "showReviewPopup[]"},
        {showReview, "showReview[]"},
        {[] { reportFlurryWithGameCount(4); }, "reportFlurryWithGameCount[4]"},
        {[] { reportFlurryWithEvent(""); }, "reportFlurryWithEvent[]"},
        {showWallAd, "showWallAd[]"},
        {[] { setAmoadTriggerButton(7, true, 1, 2, 3, 4); }, "setAmoadButton[7, true, 1.0, 2.0, 3.0, 4.0]"},
        {[] { showInterstitialAdWithCount(8); }, "showOptionalAd[8]"},
        {showInterstitialAdEveryTime, "showOptionalAdRank[]"},
        {showExitAd, "showExitAd[]"},
        {[] { showFelloLocalNotification("出現😀", 9, "rare"); }, "showFelloLocalNotification[出現😀, 9, rare]"},
        {[] { cancelFelloLocalNotification("rare"); }, "cancelFelloLocalNotification[rare]"},
        {showTapJoyWall, "showOffersWall[]"},
        {[] { showPopAdInterstitialWithTag("Main"); }, "showPopAdInterstitialWithTag[Main]"},
        {[] { copyTextToClipBoad("123"); }, "copyTextToClipBoad[123]"},
    };
    for (const auto& [call, expected] : calls) {
        call();
        // take has to empty the record as well, since the comparison leaves room for one call and
        // its closing space.
        EXPECT_EQ(ask("take"), expected + " ");
    }
    EXPECT_EQ(getNativeUUID(), "端末😀");
    EXPECT_EQ(ask("noSuchMethod"), "absent");
}

TEST_F(Jvm, EveryExportReachesTheMainThreadOnceLoadingHasFinished) {
    const TemporaryDirectory profile;
    FileAccess::getInstance()->setWritableDirectory(profile.path());
    FileAccess::getInstance()->setPackageDirectory("../../package/data");
    SceneRunner& runner = *SceneRunner::getInstance();
    runner.setWindowOpener([](const std::string& title) { return SdlWindow::open(title, Size{200, 300}); });
    ASSERT_TRUE(runner.openWindow("test"));
    runner.setDesignWidth(320);
    GameSettings::current().adRewardHost = "ads.example";
    AppStoreUtil::sharedAppStoreUtil()->buyItem("any", this);

    // The window of 200 by 300 at a design width of 320 is scaled by 1.6, which gives the height
    // of 480.
    EXPECT_EQ(ask("reportFromAnotherThread"), "ads.example 320.0 480.0");
    // While the callbacks are closed, even running the tasks lets nothing through; opening them
    // delivers what had waited.
    FrameScheduler::getInstance()->runPostedTasks();
    EXPECT_EQ(heard, "");
    host_callbacks::setOpen(true);
    EXPECT_EQ(heard, "bought 金😀, finished done, restored 2, finished null, ");
    // A new instance has to read the coins back from the profile, so this also shows that they
    // were saved.
    GameLogicManager::destroyInstance();
    EXPECT_EQ(GameLogicManager::getInstance()->getCoin(), 321);
    ask("take");
}

TEST_F(Jvm, AGoldPackIsCreditedOnceAndOnlyWhileItsPurchaseIsOpen) {
    const TemporaryDirectory profile;
    FileAccess::getInstance()->setWritableDirectory(profile.path());
    host_callbacks::setOpen(true);
    const GoldOffer& pack = kGoldOffers[kFirstPack];
    const std::string other(kGoldOffers[kFirstPack + 1].productId);
    // A step is a tap on the pack ("asks"), or what the store reports through the host's exports: the pack or another
    // one bought, the end of its purchase, or the end of a restore.
    const std::map<std::string, std::pair<std::string, std::string>> reports{
        {"bought", {"bought", std::string(pack.productId)}},
        {"ended", {"ended", std::string(pack.productId)}},
        {"other-bought", {"bought", other}},
        {"other-ended", {"ended", other}},
        {"restore-ended", {"restore-ended", ""}},
    };
    // A purchase is credited against an open request. In the second case one request meets two
    // deliveries and pays once; in the third two requests pay twice; in the fourth the first
    // request ends unpaid, so only the second pays. The last case shows that reports of another
    // pack or of a restore leave this one's request open.
    const std::pair<std::string, int> cases[] = {
        {"asks ended bought", 0},
        {"asks bought bought ended", 1},
        {"asks asks bought bought ended ended", 2},
        {"asks ended asks bought bought ended", 1},
        {"asks bought ended bought", 1},
        {"asks other-ended restore-ended other-bought bought ended", 1},
    };
    for (const auto& [steps, packs] : cases) {
        // Without this a case would start with the coins and open requests of the one before. The
        // file goes after the instances, so that neither can write it again.
        GameLogicManager::destroyInstance();
        GoldPurchases::destroyInstance();
        std::filesystem::remove(profile.path("user-data.dat"));
        std::istringstream stepsRead(steps);
        for (std::string step; stepsRead >> step;) {
            if (step == "asks") {
                GoldPurchases::getInstance()->request(pack);
                continue;
            }
            const auto& [what, id] = reports.at(step);
            JavaBridge::getInstance()->callStatic(
                {"corvella/Calls", "storeReports", "(Ljava/lang/String;Ljava/lang/String;)V", {what, id}});
            FrameScheduler::getInstance()->runPostedTasks();
        }
        GameLogicManager::destroyInstance();
        EXPECT_EQ(GameLogicManager::getInstance()->getCoin(), packs * pack.gold) << steps;
    }
    GameLogicManager::destroyInstance();
    // Unset before GoldPurchases goes, so that no delegate pointer outlives the object.
    AppStoreUtil_Android::instance().setDelegate(nullptr);
    GoldPurchases::destroyInstance();
    host_callbacks::setOpen(false);
    ask("take");
}
