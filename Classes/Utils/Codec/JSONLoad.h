#pragma once

#include "engine/base/Variant.h"

#include <rapidjson/fwd.h>

/// Turns parsed JSON into Variants. Nulls are left out. A member that is absent or of the wrong kind gives an empty
/// or zero result, as a rule with a debug line; of several members of one name the first counts.
class JSONLoad {
public:
    using Json = rapidjson::Value;

    [[nodiscard]] static VariantMap toDictionary(const Json& object);
    [[nodiscard]] static VariantList toArray(const Json& array);

    [[nodiscard]] static VariantMap loadDictionary(const Json& object, const char* name);
    [[nodiscard]] static VariantList loadArray(const Json& object, const char* name);
    /// Also reads the leading integer of a text.
    [[nodiscard]] static int loadInt(const Json& object, const char* name);
    [[nodiscard]] static double loadFloat(const Json& object, const char* name);
    [[nodiscard]] static std::string loadString(const Json& object, const char* name);
    [[nodiscard]] static bool loadBool(const Json& object, const char* name);

    // Arrays of one kind. Elements of another are logged and left out.

    [[nodiscard]] static VariantList loadArray_Int(const Json& object, const char* name);
    [[nodiscard]] static VariantList loadArray_Float(const Json& object, const char* name);
    [[nodiscard]] static VariantList loadArray_String(const Json& object, const char* name);
    [[nodiscard]] static VariantList loadArray_Bool(const Json& object, const char* name);
    [[nodiscard]] static std::vector<int> loadArrayInt(const Json& object, const char* name);
    [[nodiscard]] static std::vector<float> loadArrayFloat(const Json& object, const char* name);
    [[nodiscard]] static std::vector<std::string> loadArrayString(const Json& object, const char* name);
    [[nodiscard]] static std::vector<bool> loadArrayBool(const Json& object, const char* name);
};
