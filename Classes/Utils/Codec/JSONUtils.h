#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Variant.h"

#include <rapidjson/fwd.h>

/// JSON text to and from Variants. Nothing here fails loudly: the result is then none or empty.
class JSONUtils : public Singleton<JSONUtils> {
public:
    /// Members in the order in which they are to be written.
    using Params = std::vector<std::pair<std::string, Variant>>;

    /// A map or a list, or none. Whole numbers within 32 bits come back as ints.
    [[nodiscard]] Variant valueFromString(const std::string& text) const;
    bool parseJSONFromString(rapidjson::Document& document, const std::string& text) const;

    /// Compact text, doubles with 16 significant digits and floats with 7. What has no JSON form is left out, and ""
    /// comes back when that was everything. An infinity is written as the largest number, not-a-number as 0.
    [[nodiscard]] std::string JSONStringFromDictionary(const VariantMap& map) const;
    [[nodiscard]] std::string JSONStringFromArray(const VariantList& list) const;
    [[nodiscard]] std::string JSONStringFromValue(const Variant& value) const;
    /// As above, but numbers get six decimals and a list inside a list is left out. Null gives "".
    [[nodiscard]] std::string JSONStringFromParamsDictionary(const Params* params) const;
    [[nodiscard]] std::string JSONStringFromParamsArray(const VariantList* params) const;
    [[nodiscard]] std::string stringFromJSON(const rapidjson::Value& value) const;

    /// All or nothing: one element of another kind gives an empty list.
    [[nodiscard]] std::vector<int> vectorIntFromJSON(const rapidjson::Value& array) const;
    [[nodiscard]] std::vector<double> vectorDoubleFromJSON(const rapidjson::Value& array) const;
    [[nodiscard]] std::vector<bool> vectorBoolFromJSON(const rapidjson::Value& array) const;
};
