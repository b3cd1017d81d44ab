#pragma once

#include "engine/base/Variant.h"

#include <string_view>

/// The fields of one request, and their form as a body.
class RequestDataBuilder {
public:
    /// The first value pushed under a name stays.
    void push(const std::string& name, const Variant& value) { fields.try_emplace(name, value); }
    [[nodiscard]] std::string getData() const { return buildParamsData(fields); }

    /// "name=value" pairs joined by "&", in no particular order, with the values percent-encoded.
    /// Floats and doubles get six significant digits; lists and maps are written as JSON.
    [[nodiscard]] static std::string buildParamsData(const VariantMap& fields);
    /// Leaves only letters, digits and "-._~" as they are, so the result is safe as a value and as a path segment.
    [[nodiscard]] static std::string percentEncode(std::string_view text);

private:
    VariantMap fields;
};
