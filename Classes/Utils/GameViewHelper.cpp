/*
 * Derives scale factors and orientation from the visible area.
 */
#include "Utils/GameViewHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneRunner.h"
#include "engine/scene/VisibleArea.h"
#include "engine/text/TextNode.h"

Vec2 GameViewHelper::getBGScaleRate() {
    const Size window = VisibleArea::size();
    // Each axis has its own factor, so a window of 640 × 1136 gives 2 across and about 2.37 down.
    const Size base = isOrientationPortrait() ? Size{320, 480} : Size{480, 320};
    return {window.width / base.width, window.height / base.height};
}

bool GameViewHelper::isOrientationPortrait() {
    // A square area counts as not upright.
    return VisibleArea::size().height > VisibleArea::size().width;
}

Vec2 GameViewHelper::getNativeScreenScale() {
    static Vec2 scale;
    // A frame size of zero is neither divided by nor remembered, so a later call tries again. Once
    // set, the scale no longer follows changes of size.
    if (const Size frame = SceneRunner::getInstance()->getFrameSize(); scale == Vec2{} && frame != Size{}) {
        const Size visible = VisibleArea::size();
        DebugLog("native framesize = %f %f", frame.width, frame.height);
        DebugLog("visible size = %f %f", visible.width, visible.height);
        scale = {visible.width / frame.width, visible.height / frame.height};
    }
    return scale;
}

void GameViewHelper::changeLabelTTFFontSize(TextNode& label, float size) {
    label.setFontSize(std::trunc(size));
}
