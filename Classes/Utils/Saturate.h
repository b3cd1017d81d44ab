#pragma once

#include <concepts>
#include <limits>

/// Cuts a number toward zero. One beyond the integer's range gives the nearest limit, not-a-number gives 0.
template <std::signed_integral Integer>
[[nodiscard]] constexpr Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}
