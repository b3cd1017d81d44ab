#pragma once

#include "engine/actions/Actions.h"

#include <string>

/// Builds frame animations from the names of sprite frames. A frame that is missing is logged and left out.
class AnimateCreator {
public:
    /// The frames named by a printf pattern with one int, from one number up or down to another, both included.
    /// The delay is in seconds per frame.
    [[nodiscard]] static AnimationRef createAnimation(const char* format, int from, int to, float delay);
    [[nodiscard]] static AnimationRef createAnimation(const std::vector<std::string>& names, float delay);

    /// The actions that play those animations once.
    [[nodiscard]] static act::TweenAction createAnimate(const char* format, int from, int to, float delay);
    [[nodiscard]] static act::TweenAction createAnimate(const std::vector<std::string>& names, float delay);

    /// The AnimationStore's animation of that key, built and stored at its first use.
    [[nodiscard]] static AnimationRef storedAnimation(const std::string& key, const char* format, int from, int to,
                                                      float delay);
};
