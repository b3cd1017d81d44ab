#pragma once

#include <string>

/// The balance record of a boss.
struct Boss {
    enum class Mode : int {
        Single, ///< A world's boss, fought alone.
        Multi,  ///< An online group's boss.
    };

    int id = 0;
    double hp = 0;
    double reward = 0; ///< In gold. Only group bosses have one.
    Mode mode = Mode::Single;
    std::string icon;
    std::string resource;   ///< Object name of the animated sprite.
    std::string background; ///< Picture behind the battle.
};
