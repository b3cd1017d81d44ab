#pragma once

#include "engine/actions/Actions.h"

/// How a boss or the castle comes into view: six seconds of blinking, ever faster.
inline Action flickerIntoView() {
    std::vector<Action> seconds;
    for (const int blinks : {2, 3, 5, 10, 30, 50})
        seconds.push_back(act::blink(1, blinks));
    return act::sequence(std::move(seconds));
}
