#pragma once

#include "engine/base/Variant.h"

/// Reads an XML property list: dict, array, string, integer, real, true and false. An integer beyond 32 bits
/// becomes a double, any other element a none value. Malformed text gives a none value.
[[nodiscard]] Variant parsePropertyList(const std::string& xml);

/// The XML property list that parsePropertyList reads back as the given dictionary of scalars.
[[nodiscard]] std::string writePropertyList(const VariantMap& scalars);
