#pragma once

#include "Utils/WallClock.h"

#include <cmath>

/// The game's wall clock while it lives. It stands still until the test moves it.
class TestClock : public WallClock {
public:
    TestClock() { install(this); }
    ~TestClock() override { install(nullptr); }

    [[nodiscard]] std::int64_t millisecondsSince1970() const override { return std::llround(nowMs); }
    void advance(double seconds) { nowMs += seconds * 1000; }

    double nowMs = 1'800'000'000'000;
};
