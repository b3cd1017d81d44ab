/*
 * Turns a map of fields into a form body: each value is written as text by its kind,
 * percent-encoded, and joined to its name.
 */
#include "Game/Online/Http/RequestDataBuilder.h"

#include "Utils/Codec/JSONUtils.h"
#include "engine/base/Text.h"

#include <cctype>

namespace {

// The "%g" shortens large numbers too: 1234567.0 becomes "1.23457e+06", whose "+" is then encoded
// as "%2B".
std::string textOf(const Variant& value) {
    switch (value.kind()) {
    case Variant::Kind::Float:
    case Variant::Kind::Double:
        return formatText("%g", value.toDouble());
    case Variant::Kind::List:
    case Variant::Kind::Map:
        return JSONUtils::getInstance()->JSONStringFromValue(value);
    default:
        return value.toString();
    }
}

} // namespace

std::string RequestDataBuilder::buildParamsData(const VariantMap& fields) {
    std::string body;
    // Names go in as they are, so they must need no encoding themselves.
    for (const auto& [name, value] : fields)
        body.append(body.empty() ? "" : "&").append(name).append("=").append(percentEncode(textOf(value)));
    return body;
}

std::string RequestDataBuilder::percentEncode(std::string_view text) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string encoded;
    for (const char character : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127. Text is encoded byte by byte, so a two-byte UTF-8 letter gives two escapes,
        // such as "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || kUnreservedMarks.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += formatText("%%%02X", byte);
    }
    return encoded;
}
