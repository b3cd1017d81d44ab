#pragma once

#include <functional>
#include <string>

enum class LogLevel {
    Debug,
    Error,
    Assertion, ///< The message of a broken precondition. An Error line with its place follows.
};

/// Takes one line, without its line end. Calls come from any thread, one at a time.
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to a sink. Without one, errors and assertions go to stderr and debug lines nowhere.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void ErrorLog(const char* format, ...);

/// Reports a broken precondition when the condition is false, with a printf-style message. Execution goes on.
#define AssertLog(condition, ...) ((condition) ? void() : logAssertion(__FILE__, __func__, __LINE__, __VA_ARGS__))

[[gnu::format(printf, 4, 5)]] void logAssertion(const char* file, const char* function, int line, const char* format,
                                                ...);
