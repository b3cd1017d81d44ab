#pragma once

#include "engine/scene/SceneRoot.h"

#include <atomic>
#include <thread>

class ProgressNode;

/// The first scene of every run. It loads the common sheets, the sounds and the tables behind a progress bar, starts
/// the game clock, and leaves for the hub or for world selection.
class LoadingScene : public SceneRoot {
public:
    /// The first three are also the percentage at which the step ends.
    enum class LoadStep { Image = 90, Sound = 95, Model = 100, Finish = 101 };

    static Ref<LoadingScene> create() { return createNode<LoadingScene>(); }
    bool init();
    /// Safe at any step: it waits for the worker and drops a texture load under way.
    ~LoadingScene() override;

    /// Until then nothing may touch the tables or the game state.
    [[nodiscard]] static bool hasFinished();
    static void forgetLoading();

private:
    void onEnter() override;

    void startLoading();
    void processLoadingStep(LoadStep step);
    void processLoadingNextStep();
    /// Also called by the worker.
    void updateLoadingProgress(float percent);
    void animateProgress(float);

    void startLoadImage();
    void loadImage(std::size_t sheet);
    void onLoadImageDoneCallback();
    void updateImageProgress(float fraction);
    void finishLoadImage() { processLoadingNextStep(); }

    void startLoadSound();
    /// Runs on the main thread, as the audio player requires.
    void loadSoundInThread();
    void waitingForLoadSoundDone(float);
    void finishLoadSound();

    void startLoadModel();
    void loadModelInThread();
    void waitingForLoadModelDone(float);
    void finishLoadModel();

    void finishLoading();

    ProgressNode* progressBar = nullptr;
    std::atomic<float> targetPercent = 0;
    std::size_t stepIndex = 0;
    std::size_t sheetCount = 0;
    bool soundLoaded = false;
    std::atomic<bool> modelLoaded = false;
    std::jthread modelWorker; ///< Last, so that it is joined while the fields that it writes still exist.
};
