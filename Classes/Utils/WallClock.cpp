/*
 * Serves the time from the installed clock, or from a system clock made on first use, and chooses
 * between them at each call.
 */
#include "Utils/WallClock.h"

#include <chrono>

namespace {
WallClock* installed = nullptr;
}

WallClock& WallClock::current() {
    static WallClock system;
    return installed ? *installed : system;
}

void WallClock::install(WallClock* clock) {
    installed = clock;
}

std::int64_t WallClock::millisecondsSince1970() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
