#pragma once

#include "engine/scene/LayerNode.h"

/// The root of one screen's nodes.
class SceneRoot : public LayerNode {};
