#pragma once

#include "engine/scene/SceneRunner.h"
#include "engine/scene/SceneTransition.h"

/// Leaves the running scene for another, through a colour.
inline void fadeToScene(float seconds, Ref<SceneRoot> scene, Color through = color::kBlack) {
    SceneRunner::getInstance()->replaceScene(SceneTransition::fade(seconds, std::move(scene), through));
}
