#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = std::unordered_map<std::string, Variant>;
using VariantIntMap = std::unordered_map<int, Variant>;

/// An immutable value of one of a few kinds: what JSON, property lists and events are made of.
/// Copies are cheap, since they share their text or container.
class Variant {
public:
    enum class Kind { None, Byte, Int, Float, Double, Bool, String, List, Map, IntMap };

    Variant() = default;
    Variant(std::uint8_t value) : held(Kind::Byte), number(value) {}
    Variant(int value) : held(Kind::Int), number(value) {}
    Variant(float value) : held(Kind::Float), number(value) {}
    Variant(double value) : held(Kind::Double), number(value) {}
    Variant(bool value) : held(Kind::Bool), number(value) {}
    Variant(const char* text);
    Variant(std::string text);
    Variant(VariantList list);
    Variant(VariantMap map);
    Variant(VariantIntMap map);
    /// Any other pointer would quietly become a bool.
    Variant(const void*) = delete;

    [[nodiscard]] Kind kind() const { return held; }
    [[nodiscard]] bool isNone() const { return held == Kind::None; }
    [[nodiscard]] bool isNumber() const { return held >= Kind::Byte && held <= Kind::Double; }
    [[nodiscard]] bool isBool() const { return held == Kind::Bool; }
    [[nodiscard]] bool isString() const { return held == Kind::String; }
    [[nodiscard]] bool isList() const { return held == Kind::List; }
    [[nodiscard]] bool isMap() const { return held == Kind::Map; }
    /// A number, a bool or a text.
    [[nodiscard]] bool isScalar() const { return held >= Kind::Byte && held <= Kind::String; }

    /// Scalars convert into each other: a text gives its leading number, a bool 0 or 1. All else gives 0.
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] float toFloat() const;
    /// Cuts toward zero and saturates; not-a-number gives 0.
    [[nodiscard]] int toInt() const;
    /// A number other than 0, or a text other than "", "0" and "false".
    [[nodiscard]] bool toBool() const;
    /// Floats get 7 significant digits and doubles 16. What is no scalar gives "".
    [[nodiscard]] std::string toString() const;

    /// The container held, or an empty one for any other kind. It lives as long as this value or a copy.
    [[nodiscard]] const VariantList& list() const;
    [[nodiscard]] const VariantMap& map() const;
    [[nodiscard]] const VariantIntMap& intMap() const;

    /// Equal in kind and content.
    [[nodiscard]] bool operator==(const Variant& other) const;

private:
    template <class T>
    const T& content(Kind wanted) const;

    Kind held = Kind::None;
    double number = 0; ///< Holds every numeric kind exactly.
    std::shared_ptr<const void> shared;
};

/// The member under a key, or a none value when the map has none.
[[nodiscard]] const Variant& valueAt(const VariantMap& map, const std::string& key);
