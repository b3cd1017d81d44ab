/*
 * Routes the log into a test: lines keeps every line for count(), while problems holds those of
 * any level but debug until take() removes them, and the destructor fails the test for what is
 * left.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
auto holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}
} // namespace

LogCapture::LogCapture() {
    setLogSink([this, echo = std::getenv("MORROWKEEP_TEST_LOG") != nullptr](LogLevel level, const std::string& line) {
        const std::scoped_lock lock(mutex);
        if (echo)
            std::fprintf(stderr, "%s\n", line.c_str());
        lines.push_back(line);
        // An error line right after an assertion is joined to it as its place, so take() counts
        // both as one problem.
        if (placeFollows && level == LogLevel::Error && !problems.empty())
            problems.back() += " at " + line;
        else if (level != LogLevel::Debug)
            problems.push_back(line);
        placeFollows = level == LogLevel::Assertion;
    });
}

LogCapture::~LogCapture() {
    // The sink captures this, so it has to go before the object does.
    setLogSink({});
    for (const std::string& problem : problems)
        ADD_FAILURE() << "Unexpected in the log: " << problem;
}

int LogCapture::count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holding(text)));
}

int LogCapture::take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::erase_if(problems, holding(text)));
}
