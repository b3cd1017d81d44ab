#pragma once

#include <string>

class DataTypeHelper {
public:
    /// The nearest whole number, with the separator between groups of three digits.
    [[nodiscard]] static std::string formatNumber(double value, char separator);
    [[nodiscard]] static std::string groupDigits(std::string digits, char separator);
    /// A double gets six significant digits.
    [[nodiscard]] static std::string stringFrom(double value);
    [[nodiscard]] static std::string stringFrom(int value) { return std::to_string(value); }

    /// White space may lead. Anything behind the number makes the result 0.
    [[nodiscard]] static int intFromString(const std::string& text);
    [[nodiscard]] static double doubleFromString(const std::string& text);
    [[nodiscard]] static float floatFromString(const std::string& text);

    /// Has the sign of a.
    [[nodiscard]] static float getFloatRemainder(float a, float b);
    [[nodiscard]] static double getFloatRemainder(double a, double b);
};
