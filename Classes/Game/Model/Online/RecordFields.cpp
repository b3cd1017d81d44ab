/*
 * Reads and writes the single fields from which the online records are built. Each reader looks up
 * a key, tests the kind of the value and leaves the assignment to takeIf. Versions and hit points
 * have their own pairs, since they travel as a float and as text.
 */
#include "Game/Model/Online/RecordFields.h"

#include "engine/base/Text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace record_fields {
namespace {

// The value is converted before this call, so the conversion runs for an unusable one too and its
// result is dropped here.
template <class T>
bool takeIf(bool usable, T value, T& field) {
    if (usable)
        field = std::move(value);
    return usable;
}

// Keeps the cast within its defined range: 41.7 gives 41, -3 and NaN give 0, and 2^64 or more
// gives the largest version.
std::uint64_t versionFrom(float number) {
    constexpr float kBeyondRange = 0x1p64F;
    if (!std::isfinite(number) || number < 0)
        return 0;
    return number < kBeyondRange ? static_cast<std::uint64_t>(number) : std::numeric_limits<std::uint64_t>::max();
}

// Cuts the text at the first character that no decimal number contains, then parses the rest:
// "12.5abc" gives 12.5, "inf" leaves nothing and gives 0, and "1e999" overflows to infinity and
// also gives 0.
double leadingDecimal(const std::string& text) {
    // The C library would also take "inf", "nan" and hexadecimal numbers.
    const std::string decimal = text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE"));
    const double number = std::strtod(decimal.c_str(), nullptr);
    return std::isfinite(number) ? number : 0.0;
}

} // namespace

bool read(const VariantMap& map, const char* key, int& field) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.kind() == Variant::Kind::Int, value.toInt(), field);
}

bool read(const VariantMap& map, const char* key, bool& field) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.isBool(), value.toBool(), field);
}

bool read(const VariantMap& map, const char* key, std::string& field) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.isString(), value.toString(), field);
}

bool read(const VariantMap& map, const char* key, double& field) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.isNumber(), value.toDouble(), field);
}

Variant writeVersion(std::uint64_t version) {
    return static_cast<float>(version);
}

bool readVersion(const VariantMap& map, const char* key, std::uint64_t& version) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.isNumber(), versionFrom(value.toFloat()), version);
}

Variant writeHitPoints(double hitPoints) {
    return formatText("%f", hitPoints);
}

bool readHitPoints(const VariantMap& map, const char* key, double& hitPoints) {
    const Variant& value = valueAt(map, key);
    return takeIf(value.isString(), leadingDecimal(value.toString()), hitPoints);
}

} // namespace record_fields
