#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

class GraphNode;

/// What a glance at a scene shows to someone who knows nothing of the game.
struct Sight {
    /// Something that looks as if it could be tapped.
    struct Target {
        std::string name; ///< Its screen and its look. The rows of a list share one.
        Rect box;
    };

    explicit Sight(const GraphNode& scene);

    std::vector<std::string> screens; ///< The class names of the scene, its page and its pop-ups, from the back.
    std::vector<Target> targets;      ///< From the back.
    std::size_t firstUncovered = 0;   ///< The targets before this one lie under a pop-up.

private:
    void lookAt(const GraphNode& node, Rect view);
};
