#pragma once

#include <cstdint>

/// Where the game reads the time. This class itself reads the system's clock; tests install their own.
class WallClock {
public:
    virtual ~WallClock() = default;

    static WallClock& current();
    /// Not owned. Null goes back to the system.
    static void install(WallClock* clock);

    [[nodiscard]] virtual std::int64_t millisecondsSince1970() const;
};
