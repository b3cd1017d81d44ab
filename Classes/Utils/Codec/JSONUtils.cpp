#include "Utils/Codec/JSONUtils.h"

#include "Utils/Codec/JSONLoad.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace {

enum class Dialect { Plain, Params };

/// Below the largest double by enough that its 16 digits still read back.
constexpr double kLargestNumber = 1e308;

bool needsEscape(char byte) {
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
}

/// How many bytes from the start can be written as they are.
std::size_t plainLength(std::string_view text) {
    // Payloads are long and plain, and a block of fixed length compiles to a few vector instructions.
    constexpr std::size_t kBlockBytes = 64;
    std::size_t length = 0;
    for (; length + kBlockBytes <= text.size(); length += kBlockBytes) {
        unsigned char escapes = 0;
        for (std::size_t i = 0; i < kBlockBytes; ++i)
            escapes += needsEscape(text[length + i]);
        if (escapes > 0)
            break;
    }
    while (length < text.size() && !needsEscape(text[length]))
        ++length;
    return length;
}

std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    for (;;) {
        const std::size_t plain = plainLength(text);
        result += text.substr(0, plain);
        if (plain == text.size() || text[plain] == '\0')
            return std::move(result) + '"';
        const char byte = text[plain];
        result += byte < ' ' ? formatText("\\u%04x", byte) : std::string{'\\', byte};
        text.remove_prefix(plain + 1);
    }
}

std::string numberText(const Variant& value, Dialect dialect) {
    const double exact = value.toDouble();
    const double number = std::isnan(exact) ? 0 : std::clamp(exact, -kLargestNumber, kLargestNumber);
    if (dialect == Dialect::Params)
        return formatText("%f", number);
    return number == exact ? value.toString() : Variant(number).toString();
}

std::string listText(const VariantList& list, Dialect dialect);
template <class Members>
std::string mapText(const Members& members, Dialect dialect);

/// "" for a value that has no JSON form. A nested container of nothing but such values counts as an empty one.
std::string valueText(const Variant& value, Dialect dialect) {
    const auto orEmpty = [](std::string text, const char* brackets) {
        return text.empty() ? brackets : std::move(text);
    };
    switch (value.kind()) {
    case Variant::Kind::String:
        return quoted(value.toString());
    case Variant::Kind::Int:
    case Variant::Kind::Bool:
        return value.toString();
    case Variant::Kind::Float:
    case Variant::Kind::Double:
        return numberText(value, dialect);
    case Variant::Kind::List:
        return orEmpty(listText(value.list(), dialect), "[]");
    case Variant::Kind::Map:
        return orEmpty(mapText(value.map(), dialect), "{}");
    default:
        return "";
    }
}

/// The entries each end in a comma.
std::string enclosed(std::string entries, bool wasEmpty, char open, char close) {
    if (entries.empty())
        return wasEmpty ? std::string{open, close} : "";
    entries.back() = close;
    return open + std::move(entries);
}

void logLeftOut(Dialect dialect, const char* paramsMessage) {
    DebugLog("%s", dialect == Dialect::Params ? paramsMessage : "JSONUtils: unknown format type.");
}

std::string listText(const VariantList& list, Dialect dialect) {
    std::string entries;
    for (const Variant& element : list) {
        const std::string text = dialect == Dialect::Params && element.isList() ? "" : valueText(element, dialect);
        if (text.empty())
            logLeftOut(dialect, "dont know type");
        else
            entries.append(text).append(",");
    }
    return enclosed(std::move(entries), list.empty(), '[', ']');
}

template <class Members>
std::string mapText(const Members& members, Dialect dialect) {
    std::string entries;
    for (const auto& [key, value] : members) {
        if (const std::string text = valueText(value, dialect); text.empty())
            logLeftOut(dialect, "don't know format");
        else
            entries.append(quoted(key)).append(":").append(text).append(",");
    }
    return enclosed(std::move(entries), members.empty(), '{', '}');
}

template <class T>
std::vector<T> allOrNothing(const rapidjson::Value& array) {
    std::vector<T> values;
    for (rapidjson::SizeType i = 0; array.IsArray() && i < array.Size(); ++i) {
        if (!array[i].Is<T>())
            return {};
        values.push_back(array[i].Get<T>());
    }
    return values;
}

} // namespace

Variant JSONUtils::valueFromString(const std::string& text) const {
    rapidjson::Document document;
    if (!parseJSONFromString(document, text) || document.IsNull())
        return {};
    if (document.IsObject())
        return JSONLoad::toDictionary(document);
    if (document.IsArray())
        return JSONLoad::toArray(document);
    DebugLog("=======Unknown json type: %d", static_cast<int>(document.GetType()));
    return {};
}

bool JSONUtils::parseJSONFromString(rapidjson::Document& document, const std::string& text) const {
    // Iterative, because a deeply nested text would overflow the stack of the recursive parser.
    if (!document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError())
        return true;
    // The text may be a deciphered save or payload, which has no place in a log.
    DebugLog("=======Cannot parse json string: %s", formatText("(%zu bytes)", text.size()).c_str());
    return false;
}

std::string JSONUtils::JSONStringFromDictionary(const VariantMap& map) const {
    return mapText(map, Dialect::Plain);
}

std::string JSONUtils::JSONStringFromArray(const VariantList& list) const {
    return listText(list, Dialect::Plain);
}

std::string JSONUtils::JSONStringFromValue(const Variant& value) const {
    if (value.isMap())
        return JSONStringFromDictionary(value.map());
    if (value.isList())
        return JSONStringFromArray(value.list());
    if (!value.isNone())
        DebugLog("JSONUtils: invalid json object.");
    return "";
}

std::string JSONUtils::JSONStringFromParamsDictionary(const Params* params) const {
    return params ? mapText(*params, Dialect::Params) : "";
}

std::string JSONUtils::JSONStringFromParamsArray(const VariantList* params) const {
    return params ? listText(*params, Dialect::Params) : "";
}

std::string JSONUtils::stringFromJSON(const rapidjson::Value& value) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    return !value.IsNull() && value.Accept(writer) ? buffer.GetString() : "";
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& array) const {
    return allOrNothing<int>(array);
}

std::vector<double> JSONUtils::vectorDoubleFromJSON(const rapidjson::Value& array) const {
    return allOrNothing<double>(array);
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const rapidjson::Value& array) const {
    return allOrNothing<bool>(array);
}
