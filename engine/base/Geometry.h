#pragma once

#include <cmath>

/// A point or an offset. In the scene the unit is the point, and y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

/// Anchors: the place in a node's own rectangle that its position refers to.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle; (x, y) is its corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr float midX() const { return x + width / 2; }
    [[nodiscard]] constexpr float midY() const { return y + height / 2; }
    [[nodiscard]] constexpr float maxX() const { return x + width; }
    [[nodiscard]] constexpr float maxY() const { return y + height; }
    [[nodiscard]] constexpr Vec2 center() const { return {midX(), midY()}; }
    /// The point that an anchor names in this rectangle.
    [[nodiscard]] constexpr Vec2 at(Vec2 place) const { return {x + width * place.x, y + height * place.y}; }
    /// Edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
};
