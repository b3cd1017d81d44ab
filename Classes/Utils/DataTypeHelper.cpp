/*
 * Converts between numbers and text and takes remainders of floating-point numbers.
 */
#include "Utils/DataTypeHelper.h"

#include "Utils/Saturate.h"
#include "engine/base/Text.h"

#include <cstdint>
#include <cstdlib>

std::string DataTypeHelper::formatNumber(double value, char separator) {
    // The test for zero also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : groupDigits(formatText("%.0f", value), separator);
}

std::string DataTypeHelper::groupDigits(std::string digits, char separator) {
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come. Skipping the
    // sign keeps "-123" from becoming "-,123".
    for (std::size_t end = digits.size(); end > sign + 3; end -= 3)
        digits.insert(end - 3, 1, separator);
    return digits;
}

std::string DataTypeHelper::stringFrom(double value) {
    return formatText("%g", value);
}

int DataTypeHelper::intFromString(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text ends at once and gives 0. A number beyond int is cut to the nearest limit, so
    // "3000000000" gives 2147483647.
    return *end == '\0' ? saturate<int>(static_cast<double>(value)) : 0;
}

double DataTypeHelper::doubleFromString(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' ? value : 0;
}

float DataTypeHelper::floatFromString(const std::string& text) {
    return static_cast<float>(doubleFromString(text));
}

float DataTypeHelper::getFloatRemainder(float a, float b) {
    // The quotient is cut toward zero: -7.5 and 2 give -3, which leaves -1.5. With a b of 0 the
    // product is 0 and a finite a comes back.
    return a - static_cast<float>(saturate<std::int32_t>(a / b)) * b;
}

double DataTypeHelper::getFloatRemainder(double a, double b) {
    return a - static_cast<double>(saturate<std::int64_t>(a / b)) * b;
}
