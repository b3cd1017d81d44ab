#include "Utils/Codec/JSONLoad.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>

namespace {

using Json = JSONLoad::Json;

/// Containers below this depth read as empty, so that no text can exhaust the stack.
constexpr int kDeepestNesting = 64;

Variant convert(const Json& value, int depthLeft) {
    if (value.IsBool())
        return value.GetBool();
    if (value.IsString())
        return value.GetString();
    if (value.IsNumber())
        return value.IsInt() ? Variant(value.GetInt()) : Variant(value.GetDouble());
    if (value.IsArray()) {
        VariantList list;
        for (auto element = value.Begin(); element != value.End() && depthLeft > 0; ++element) {
            if (!element->IsNull())
                list.push_back(convert(*element, depthLeft - 1));
        }
        return list;
    }
    VariantMap map;
    for (auto entry = value.MemberBegin(); entry != value.MemberEnd() && depthLeft > 0; ++entry) {
        if (!entry->value.IsNull())
            map.try_emplace(entry->name.GetString(), convert(entry->value, depthLeft - 1));
    }
    return map;
}

const Json& member(const Json& object, const char* name) {
    static const Json null;
    if (!object.IsObject())
        return null;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? null : found->value;
}

/// Passes the verdict on, and logs a bad one.
bool usable(bool verdict, const char* name) {
    if (!verdict)
        DebugLog("load %s error", name);
    return verdict;
}

template <class Test>
VariantList elementsOf(const Json& object, const char* name, Test takes) {
    VariantList list;
    const Json& array = member(object, name);
    if (!usable(array.IsArray(), name))
        return list;
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        if (takes(array[i]))
            list.push_back(convert(array[i], 0));
        else
            DebugLog("Load %s at %d error", name, static_cast<int>(i));
    }
    return list;
}

template <class T, class Result>
std::vector<T> each(const VariantList& list, Result (Variant::*conversion)() const) {
    std::vector<T> values;
    for (const Variant& element : list)
        values.push_back((element.*conversion)());
    return values;
}

} // namespace

VariantMap JSONLoad::toDictionary(const Json& object) {
    if (object.IsObject())
        return convert(object, kDeepestNesting).map();
    DebugLog("load dictionary params null");
    return {};
}

VariantList JSONLoad::toArray(const Json& array) {
    if (array.IsArray())
        return convert(array, kDeepestNesting).list();
    DebugLog("get array failed");
    return {};
}

VariantMap JSONLoad::loadDictionary(const Json& object, const char* name) {
    if (object.IsNull())
        return toDictionary(object);
    if (member(object, name).IsObject())
        return toDictionary(member(object, name));
    DebugLog("load %s failed", name);
    return {};
}

VariantList JSONLoad::loadArray(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return usable(value.IsArray(), name) ? toArray(value) : VariantList();
}

int JSONLoad::loadInt(const Json& object, const char* name) {
    const Json& value = member(object, name);
    if (value.IsString())
        return static_cast<int>(std::clamp<long>(std::strtol(value.GetString(), nullptr, 10), INT_MIN, INT_MAX));
    return usable(!value.IsNull(), name) && value.IsInt() ? value.GetInt() : 0;
}

double JSONLoad::loadFloat(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return usable(!value.IsNull(), name) && value.IsNumber() ? value.GetDouble() : 0;
}

std::string JSONLoad::loadString(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return usable(value.IsString(), name) ? value.GetString() : "";
}

bool JSONLoad::loadBool(const Json& object, const char* name) {
    const Json& value = member(object, name);
    return usable(value.IsBool(), name) && value.GetBool();
}

VariantList JSONLoad::loadArray_Int(const Json& object, const char* name) {
    return elementsOf(object, name, [](const Json& element) { return element.IsInt(); });
}

VariantList JSONLoad::loadArray_Float(const Json& object, const char* name) {
    VariantList list =
        elementsOf(object, name, [](const Json& element) { return element.IsDouble() || element.IsInt(); });
    for (Variant& number : list)
        number = number.toDouble();
    return list;
}

VariantList JSONLoad::loadArray_String(const Json& object, const char* name) {
    return elementsOf(object, name, [](const Json& element) { return element.IsString(); });
}

VariantList JSONLoad::loadArray_Bool(const Json& object, const char* name) {
    return elementsOf(object, name, [](const Json& element) { return element.IsBool(); });
}

std::vector<int> JSONLoad::loadArrayInt(const Json& object, const char* name) {
    return each<int>(loadArray_Int(object, name), &Variant::toInt);
}

std::vector<float> JSONLoad::loadArrayFloat(const Json& object, const char* name) {
    return each<float>(loadArray_Float(object, name), &Variant::toFloat);
}

std::vector<std::string> JSONLoad::loadArrayString(const Json& object, const char* name) {
    return each<std::string>(loadArray_String(object, name), &Variant::toString);
}

std::vector<bool> JSONLoad::loadArrayBool(const Json& object, const char* name) {
    return each<bool>(loadArray_Bool(object, name), &Variant::toBool);
}
