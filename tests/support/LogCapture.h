#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string_view>
#include <vector>

/// Takes over the log while it lives. An assertion or an error line that the test has not taken fails the test.
/// MORROWKEEP_TEST_LOG=1 also prints every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level hold the text.
    [[nodiscard]] int count(std::string_view text) const;
    /// Accepts the assertions and errors that hold the text as expected, and says how many there were.
    int take(std::string_view text);

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    bool placeFollows = false;
};
