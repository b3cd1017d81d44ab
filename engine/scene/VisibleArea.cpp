/*
 * Asks the scene runner for the size on each call, keeping no copy.
 */
#include "engine/scene/VisibleArea.h"

#include "engine/scene/SceneRunner.h"

Size VisibleArea::size() {
    return SceneRunner::getInstance()->getWindowSize();
}
