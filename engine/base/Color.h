/*
 * Eight-bit colour values with and without opacity, plus a few named constants; both types default
 * to opaque white.
 */
#pragma once

#include <cstdint>

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity, not premultiplied.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
    // Drops the opacity without scaling the channels: {200, 100, 50, 128} gives {200, 100, 50}.
    [[nodiscard]] constexpr Color rgb() const { return {r, g, b}; }
};

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
} // namespace color

inline constexpr std::uint8_t kOpaque = 255;
