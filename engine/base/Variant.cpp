/*
 * Implements a tagged value: numbers and bools sit in a double, text and containers behind a
 * type-erased shared pointer. The kind is the sole record of what that pointer refers to, so reads
 * go through content, which checks the kind first. Its empty fallback spares the accessors and the
 * comparison a branch for each kind.
 */
#include "engine/base/Variant.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

/// As printf's %g writes it, in a fraction of the time: a save is mostly numbers.
std::string withDigits(double number, int significantDigits) {
    // Sized for the longest output: sign, 16 digits, point and a three-digit exponent. More digits
    // would need a larger buffer.
    std::array<char, sizeof "-1.234567890123456e+308"> text{};
    return {text.data(),
            std::to_chars(text.begin(), text.end(), number, std::chars_format::general, significantDigits).ptr};
}

} // namespace

Variant::Variant(const char* text) : Variant(std::string(text ? text : "")) {}
Variant::Variant(std::string text) : held(Kind::String), shared(std::make_shared<std::string>(std::move(text))) {}
Variant::Variant(VariantList list) : held(Kind::List), shared(std::make_shared<VariantList>(std::move(list))) {}
Variant::Variant(VariantMap map) : held(Kind::Map), shared(std::make_shared<VariantMap>(std::move(map))) {}
Variant::Variant(VariantIntMap map) : held(Kind::IntMap), shared(std::make_shared<VariantIntMap>(std::move(map))) {}

template <class T>
const T& Variant::content(Kind wanted) const {
    // One empty object per type, static so that the returned reference stays valid when the kind
    // does not match.
    static const T empty;
    return held == wanted && shared ? *static_cast<const T*>(shared.get()) : empty;
}

double Variant::toDouble() const {
    return isString() ? std::strtod(content<std::string>(Kind::String).c_str(), nullptr) : number;
}

float Variant::toFloat() const {
    return static_cast<float>(toDouble());
}

int Variant::toInt() const {
    const double value = toDouble();
    // NaN is caught first because clamp lets it through and converting it to int is undefined. 3e9
    // becomes 2147483647, and -2.7 becomes -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

bool Variant::toBool() const {
    if (!isString())
        return number != 0;
    const auto& text = content<std::string>(Kind::String);
    return !text.empty() && text != "0" && text != "false";
}

std::string Variant::toString() const {
    switch (held) {
    case Kind::Byte:
    case Kind::Int:
        return std::to_string(toInt());
    case Kind::Float:
        return withDigits(number, 7);
    case Kind::Double:
        return withDigits(number, 16);
    case Kind::Bool:
        return toBool() ? "true" : "false";
    default:
        return content<std::string>(Kind::String);
    }
}

const VariantList& Variant::list() const {
    return content<VariantList>(Kind::List);
}

const VariantMap& Variant::map() const {
    return content<VariantMap>(Kind::Map);
}

const VariantIntMap& Variant::intMap() const {
    return content<VariantIntMap>(Kind::IntMap);
}

bool Variant::operator==(const Variant& other) const {
    // Int 1 and Double 1.0 differ by kind. Contents that a kind lacks compare as equal empties,
    // and a NaN is unequal even to itself.
    return held == other.held && number == other.number &&
           content<std::string>(Kind::String) == other.content<std::string>(Kind::String) && list() == other.list() &&
           map() == other.map() && intMap() == other.intMap();
}

const Variant& valueAt(const VariantMap& map, const std::string& key) {
    static const Variant none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}
