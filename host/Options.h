#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <variant>

/// What the command line asks for, with the defaults filled in.
struct Options {
    std::string profileDirectory;
    std::string dataDirectory;
    std::optional<Size> windowSize;
    std::string serverUrl; ///< Empty when the settings decide.
    bool verbose = false;
};

/// The options, or the exit code when all is said: after the help, the version, or one line on a bad option.
[[nodiscard]] std::variant<Options, int> parseOptions(int argc, const char* const* argv);
