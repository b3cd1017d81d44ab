#pragma once

#include "engine/base/Log.h"

namespace logic {

/// AssertLog for an action that must not go on: hands the condition back, so that the caller can refuse.
[[nodiscard]] inline bool require(bool condition, const char* message, const char* file = __builtin_FILE(),
                                  const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
    if (!condition)
        logAssertion(file, function, line, "%s", message);
    return condition;
}

} // namespace logic
