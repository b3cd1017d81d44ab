/*
 * Keeps three values in one shared object for the whole game and hands them back on request. The
 * setters store what they get without checks and switch no scene, so a screen has to report
 * itself, as BattleBossScene does in onEnter.
 */
#pragma once

#include "engine/base/Singleton.h"

enum class TutorialStep : int { None };

/// Remembers which screen is showing, and which page of the local hub to return to.
class SceneManager : public Singleton<SceneManager> {
public:
    // Counting on from 0 ends with Alchemy at 5, so 6 is unassigned and BattleBoss is pinned to 7.
    enum class SceneIndex : int { None, Loading, Initial, Attack, Collect, Alchemy, BattleBoss = 7 };

    [[nodiscard]] SceneIndex getSceneIndex() const { return sceneIndex; }
    void setSceneIndex(SceneIndex index) { sceneIndex = index; }
    [[nodiscard]] SceneIndex getLastLocalSceneIndex() const { return lastLocalSceneIndex; }
    void setLastLocalSceneIndex(SceneIndex index) { lastLocalSceneIndex = index; }
    [[nodiscard]] TutorialStep getTutorialStep() const { return tutorialStep; }
    void setTutorialStep(TutorialStep step) { tutorialStep = step; }

private:
    SceneIndex sceneIndex = SceneIndex::Initial;
    SceneIndex lastLocalSceneIndex = SceneIndex::None;
    TutorialStep tutorialStep = TutorialStep::None;
};
