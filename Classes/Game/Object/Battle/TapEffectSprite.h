#pragma once

#include "engine/scene/ImageNode.h"

/// The flash at a touched point. It plays as soon as it is in the scene, and removes itself.
class TapEffectSprite : public ImageNode {
public:
    /// Null when its picture is missing.
    static Ref<TapEffectSprite> create() { return createNode<TapEffectSprite>(); }
    bool init();
};
