/*
 * Turns printf-style messages into lines and hands each to the one shared sink, or to stderr when
 * none is set. Text is formatted before the mutex is taken, so the lock covers just the delivery
 * and the change of sink. An assertion makes two separate writes, its message and then its place.
 */
#include "engine/base/Log.h"

#include "engine/base/Text.h"

#include <cstdio>
#include <mutex>

namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

Log& sharedLog() {
    // Never destroyed: other objects still log while the process ends.
    static Log& log = *new Log;
    return log;
}

void write(LogLevel level, const std::string& line) {
    Log& log = sharedLog();
    // The lock is held while the sink runs and is not recursive, so a sink must not log or set
    // another sink.
    const std::scoped_lock lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else if (level != LogLevel::Debug)
        std::fprintf(stderr, "%s\n", line.c_str());
}

/// The path from the project's root, without the extension.
std::string sourceName(std::string_view file) {
    // The last match counts: "/src/engine/base/Log.cpp" ends up as "engine/base/Log". A path with
    // neither root keeps its folders.
    for (const std::string_view root : {"Classes/", "engine/"}) {
        if (const std::size_t start = file.rfind(root); start != std::string_view::npos)
            file.remove_prefix(start);
    }
    return std::string(file.substr(0, file.rfind('.')));
}

} // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sharedLog().mutex);
    sharedLog().sink = std::move(sink);
}

void DebugLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, formatTextList(format, arguments));
    va_end(arguments);
}

void ErrorLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, formatTextList(format, arguments));
    va_end(arguments);
}

void logAssertion(const char* file, const char* function, int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Assertion, formatText("Assert failed: %s", formatTextList(format, arguments).c_str()));
    va_end(arguments);
    ErrorLog("%s function:%s line:%d", sourceName(file).c_str(), function, line);
}
