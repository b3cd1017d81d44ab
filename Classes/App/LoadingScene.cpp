/*
 * Runs the start-up load as a chain of steps, while a progress bar creeps towards a target
 * percentage. Pictures load one after another through texture callbacks, sounds load in one
 * blocking call, and the tables are built on a worker thread. The sound and table steps each set a
 * flag that a timer polls every frame before the chain moves on. The last step starts the game
 * logic, marks loading as finished, opens the host callbacks and fades to the next scene.
 */
#include "App/LoadingScene.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Base/SceneManager.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Animation/AnimateCreator.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "InApp/HostCallbacks.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/ColorQuad.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/VisibleArea.h"

#include <array>

namespace {

using LoadStep = LoadingScene::LoadStep;

// The order of the run. Finish has to stay last: it does not advance, and any other step in its
// place would make processLoadingNextStep call at() past the end, which throws.
constexpr std::array steps{LoadStep::Image, LoadStep::Sound, LoadStep::Model, LoadStep::Finish};
// Names without extension: the loader appends .png for the picture and .plist for the frame list.
// Progress counts places in this array, so a new entry changes the share of each sheet.
constexpr std::array kCommonSheets{"main_common_1", "main_local_1",     "main_local_2",
                                   "main_local_3",  "main_boss_1",      "main_boss_2",
                                   "main_multi_1",  "main_multi_map_1", "main_select_world_1"};
constexpr std::array kPreloadedEffects{"SE_Attack.mp3",     "SE_Coin.mp3",        "SE_Button.mp3",
                                       "SE_Shop.mp3",       "Jingle_Failure.mp3", "SE_Magic_Circle.mp3",
                                       "SE_Door_Close.mp3", "SE_Pot_Loop.mp3",    "SE_Boss.mp3"};
// Shared by the sound and the table step, which works because the first timer is removed before
// the second is scheduled.
constexpr const char* kWaitTimer = "wait for step";
constexpr float kGapPoints = 10;
// Limits the speed of the bar: from 0 to 100 takes 200 frames, a little over three seconds at 60
// frames a second. The steps themselves do not wait for the bar.
constexpr float kPercentPerFrame = 0.5F;
constexpr float kFadeSeconds = 0.5F;

// Each value serves as both z-order and tag.
enum Child { kBackdrop, kEmptyBar, kBar, kCharacter, kCaption };

// Static, so that it can be asked when no loading scene exists.
bool finished = false;

constexpr float percentAfter(LoadStep step) {
    return static_cast<float>(step);
}

/// False when the package lacks the sheet's picture.
bool requestPicture(std::size_t sheet, const LoadingScene* scene, TextureStore::Completion completion) {
    const std::string picture = std::string(kCommonSheets.at(sheet)) + ".png";
    if (!FileAccess::getInstance()->exists(picture))
        return false;
    TextureStore::getInstance()->loadAsync(picture, scene, std::move(completion));
    return true;
}

} // namespace

bool LoadingScene::init() {
    // Comes before the nodes are made, because FrameCache::require below looks its frame up in the
    // cache.
    FrameCache::getInstance()->addSheet("main_loading.plist");
    addChild(ColorQuad::create({0, 0, 0, kOpaque}), kBackdrop, kBackdrop);

    ImageNode* character = addChild(ImageNode::create("title_loading_character_1.png"), kCharacter, kCharacter);
    character->setPosition(VisibleArea::center());
    character->runAction(
        act::repeatForever(AnimateCreator::createAnimate("title_loading_character_%d.png", 1, 2, 0.3F)));

    // The layout runs downwards: the bar hangs 10 points below the character and the caption 10
    // points below the bar, so each node must be placed before the next is measured.
    const Vec2 barTop = character->getBoundingBox().at(anchor::kBottom) - Vec2{0, kGapPoints};
    ImageNode* emptyBar = addChild(ImageNode::create("title_loading_bar_off.png"), kEmptyBar, kEmptyBar);
    emptyBar->place(anchor::kTop, barTop);
    const FrameRef fullBar = FrameCache::getInstance()->require("title_loading_bar_on.png");
    progressBar = addChild(ProgressNode::create(fullBar, ProgressNode::Type::Bar), kBar, kBar);
    progressBar->setPosition(emptyBar->getBoundingBox().center());

    ImageNode* caption = addChild(ImageNode::create("title_loading_1.png"), kCaption, kCaption);
    caption->place(anchor::kTop, progressBar->getBoundingBox().at(anchor::kBottom) - Vec2{0, kGapPoints});
    caption->runAction(act::repeatForever(AnimateCreator::createAnimate("title_loading_%d.png", 1, 4, 0.5F)));
    return true;
}

LoadingScene::~LoadingScene() {
    // The completions capture this scene, so none may run after it is gone. The scene pointer is
    // the same key that requestPicture passed to loadAsync. The worker is joined after this body,
    // when the fields are destroyed.
    TextureStore::getInstance()->cancelLoads(this);
    FrameCache::getInstance()->removeSheet("main_loading.plist");
    TextureStore::getInstance()->remove("main_loading.png");
}

bool LoadingScene::hasFinished() {
    return finished;
}

// Takes back both marks that finishLoading sets.
void LoadingScene::forgetLoading() {
    finished = false;
    host_callbacks::setOpen(false);
}

void LoadingScene::onEnter() {
    onSceneEnter(ScreenCode::Standalone);
    schedule("progress", FrameScheduler::kEveryFrame, [this](float seconds) { animateProgress(seconds); });
    startLoading();
    SceneManager::getInstance()->setSceneIndex(SceneManager::SceneIndex::Loading);
}

void LoadingScene::startLoading() {
    targetPercent = 0;
    stepIndex = 0;
    processLoadingStep(steps.front());
}

void LoadingScene::processLoadingStep(LoadStep step) {
    DebugLog("loading step %d", static_cast<int>(step));
    switch (step) {
    case LoadStep::Image:
        return startLoadImage();
    case LoadStep::Sound:
        return startLoadSound();
    case LoadStep::Model:
        return startLoadModel();
    case LoadStep::Finish:
        return finishLoading();
    }
}

void LoadingScene::processLoadingNextStep() {
    // The index is raised before it is used: after Image at 0, the step at 1 is Sound.
    processLoadingStep(steps.at(++stepIndex));
}

// Only stores the target, which is atomic because the worker calls this too. The bar node itself
// is moved by animateProgress alone.
void LoadingScene::updateLoadingProgress(float percent) {
    targetPercent = percent;
    DebugLog("new head percent %f", percent);
}

void LoadingScene::animateProgress(float) {
    // The bar never moves back. It may pass a target that is no multiple of 0.5, but by less than
    // one frame's step.
    if (progressBar->getPercentage() < targetPercent)
        progressBar->setPercentage(progressBar->getPercentage() + kPercentPerFrame);
}

void LoadingScene::startLoadImage() {
    sheetCount = 0;
    loadImage(sheetCount);
}

// The argument equals sheetCount in every call. A sheet without a picture is skipped together with
// its frame list, and the next one is tried at once. The early request for the following picture
// has an empty completion, so it does not advance the chain; that sheet is requested again with
// the real one when its turn comes.
void LoadingScene::loadImage(std::size_t sheet) {
    DebugLog("load image step %d", static_cast<int>(sheet));
    if (sheet >= kCommonSheets.size()) {
        finishLoadImage();
        return;
    }
    if (!requestPicture(sheet, this, [this](const auto&) { onLoadImageDoneCallback(); })) {
        loadImage(++sheetCount);
        return;
    }
    // The next picture is decoded meanwhile, so that its turn finds it ready.
    if (sheet + 1 < kCommonSheets.size())
        requestPicture(sheet + 1, this, [](const auto&) {});
}

void LoadingScene::onLoadImageDoneCallback() {
    const std::string frameList = std::string(kCommonSheets.at(sheetCount)) + ".plist";
    if (FileAccess::getInstance()->exists(frameList))
        FrameCache::getInstance()->addSheet(frameList);
    // With nine sheets, finishing the third gives 3 / 9 of 90, so the target becomes 30 percent.
    // Counting by place also makes up for skipped sheets.
    updateImageProgress(static_cast<float>(sheetCount + 1) / kCommonSheets.size());
    loadImage(++sheetCount);
}

void LoadingScene::updateImageProgress(float fraction) {
    updateLoadingProgress(fraction * percentAfter(LoadStep::Image));
}

// The loading call below returns only when all sounds are done, so the flag is already set when
// the timer first fires. The chain then goes on from the timer.
void LoadingScene::startLoadSound() {
    soundLoaded = false;
    schedule(kWaitTimer, FrameScheduler::kEveryFrame, [this](float seconds) { waitingForLoadSoundDone(seconds); });
    loadSoundInThread();
}

void LoadingScene::loadSoundInThread() {
    DebugLog("begin load sound in thread");
    SoundManager::getInstance()->preLoadBackgroundMusic("BGM_Filed.mp3");
    // Halfway through the step: (90 + 95) / 2 = 92.5 percent.
    updateLoadingProgress((percentAfter(LoadStep::Image) + percentAfter(LoadStep::Sound)) / 2);
    for (const char* effect : kPreloadedEffects)
        SoundManager::getInstance()->preLoadSound(effect);
    updateLoadingProgress(percentAfter(LoadStep::Sound));
    DebugLog("end load sound in thread");
    soundLoaded = true;
}

void LoadingScene::waitingForLoadSoundDone(float) {
    if (soundLoaded)
        finishLoadSound();
}

void LoadingScene::finishLoadSound() {
    // Must come before the next step, which schedules its own timer under the same name and would
    // otherwise lose it here.
    unschedule(kWaitTimer);
    processLoadingNextStep();
}

void LoadingScene::startLoadModel() {
    // Cleared before the worker starts. Clearing it afterwards could wipe out the worker's signal
    // and leave the timer waiting forever.
    modelLoaded = false;
    schedule(kWaitTimer, FrameScheduler::kEveryFrame, [this](float seconds) { waitingForLoadModelDone(seconds); });
    modelWorker = std::jthread([this] { loadModelInThread(); });
}

// Runs on the worker. Fetching the manager is done for its effect, as that loads the tables. The
// flag is written last, so the main thread sees it only when the tables are complete.
void LoadingScene::loadModelInThread() {
    ModelManager::getInstance();
    updateLoadingProgress(percentAfter(LoadStep::Model));
    modelLoaded = true;
}

void LoadingScene::waitingForLoadModelDone(float) {
    if (modelLoaded)
        finishLoadModel();
}

// Setting the flag was the worker's last act, so the join hardly blocks the frame.
void LoadingScene::finishLoadModel() {
    if (modelWorker.joinable()) {
        DebugLog("join thread");
        modelWorker.join();
    } else {
        DebugLog("thread not joinable");
    }
    unschedule(kWaitTimer);
    processLoadingNextStep();
}

// Reached only after the worker has been joined, so the game logic starts on complete tables. The
// flag and the host callbacks follow once it is running.
void LoadingScene::finishLoading() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    game.startGameLogic();
    finished = true;
    host_callbacks::setOpen(true);

    Ref<SceneRoot> next;
    if (game.isValidWorld(game.getCurrentWorld()))
        next = LocalRootScene::create();
    else
        next = SelectWorldScene::create();
    fadeToScene(kFadeSeconds, next, color::kWhite);
}
