/*
 * Connects the host's launch, background and foreground events to the engine singletons and the
 * game's managers. Launch opens the window, makes the global render and file settings and hands
 * control to the loading scene. After that, the two background handlers stop and restart the frame
 * loop, the sound and the game logic. The loading scene's finished flag is the state they share:
 * until it is set, they leave the game logic alone.
 */
#include "App/GameApplication.h"

#include "App/LoadingScene.h"
#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Local/Shop/GoldPurchases.h"
#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Layer/Story/BeginGameScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Animation/ObjectManager.h"
#include "Game/Online/ShutDown.h"
#include "InApp/AppStoreUtil_Android.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/SceneRunner.h"

namespace {

constexpr double kFrameIntervalSeconds = 1.0 / 60;
constexpr float kPortraitWidthPoints = 320;
constexpr float kLandscapeWidthPoints = 480;
constexpr float kPicturePixelsPerPoint = 2;

} // namespace

std::unique_ptr<GameApplication> GameApplication::create() {
    DebugLog("morrowkeep_app_init");
    return std::make_unique<GameApplication>();
}

// The scenes end before the managers go. A loading scene's worker may still be inside
// ModelManager, and it is joined when that scene is destroyed.
void GameApplication::shutDown() {
    SceneRunner::getInstance()->shutDown();
    // The flag is static and outlives the scene. Cleared here, it cannot make a second launch take
    // the game state for ready.
    LoadingScene::forgetLoading();
    online::shutDown();
    AppStoreUtil_Android::instance().setDelegate(nullptr);
    GoldPurchases::destroyInstance();
    GameLogicManager::destroyInstance();
    ModelManager::purgeManager();
    ObjectManager::destroyInstance();
    SceneManager::destroyInstance();
    SoundManager::destroyInstance();
}

bool GameApplication::onLaunchFinished() {
    SceneRunner& runner = *SceneRunner::getInstance();
    // A window that is already open is kept. Launch fails only when a new one cannot be opened,
    // and then no setting has been touched.
    if (!runner.getWindow() && !runner.openWindow("Velmar Game"))
        return false;
    TextureStore::getInstance()->setDefaultFormat(PixelFormat::RGBA4444);
    runner.setFrameInterval(kFrameIntervalSeconds);
    FrameCache::getInstance()->setContentScale(kPicturePixelsPerPoint);
    const Size frame = runner.getFrameSize();
    // A frame of 1080 x 1920 gets a design width of 320 and one of 1920 x 1080 gets 480. A square
    // frame counts as landscape.
    runner.setDesignWidth(frame.width < frame.height ? kPortraitWidthPoints : kLandscapeWidthPoints);
    FileAccess::getInstance()->setSearchPaths({"particle", "images", "data", "fonts", "sounds", "animation_data"});

    const Size window = runner.getWindowSize();
    DebugLog("windowSize %f x %f", window.width, window.height);
    setWindowSize(window.width, window.height);
    runner.replaceScene(LoadingScene::create());
    return true;
}

void GameApplication::onEnterBackground() {
    // The game state stands on the tables, which are not whole before loading has finished.
    if (LoadingScene::hasFinished())
        GameLogicManager::getInstance()->stopGameLogic();
    if (OnlineRootScene* onlineHub = OnlineRootScene::getInstance())
        onlineHub->removePopUpTimer();
    SceneRunner::getInstance()->stopFrameLoop();
    SoundManager::getInstance()->pauseAll();
}

void GameApplication::onEnterForeground() {
    SceneRunner::getInstance()->startFrameLoop();
    SceneRoot* scene = SceneRunner::getInstance()->getRunningScene();

    SoundManager& sound = *SoundManager::getInstance();
    // BeginGameScene is the one scene that comes back with its background music stopped. With no
    // running scene the casts here and below yield null, so the music resumes and no scene check
    // runs.
    if (dynamic_cast<BeginGameScene*>(scene))
        sound.stopBackgroundMusic();
    else
        sound.resumeBackgroundMusic();
    sound.resumeAllSound();

    if (LoadingScene::hasFinished())
        GameLogicManager::getInstance()->startGameLogic();
    // The scene checks come last, when the sound and the game logic are running again.
    if (auto* battle = dynamic_cast<BattleBossScene*>(scene)) {
        battle->checkSoundEffect();
    } else if (auto* hub = dynamic_cast<LocalRootScene*>(scene)) {
        hub->checkSound();
        hub->processCheckAfterComeFromBackground();
    }
    reportFlurryWithEvent("WillEnterForeground");
}
