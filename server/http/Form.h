#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using Form = std::map<std::string, std::string>;

/// Nothing for a broken escape or a zero byte.
[[nodiscard]] std::optional<std::string> percentDecode(std::string_view text);
/// The fields of a form body. Nothing when a pair lacks its "=", a name comes twice or a value cannot be decoded.
[[nodiscard]] std::optional<Form> parseForm(std::string_view body);

} // namespace server
