#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Two lowercase hexadecimal digits a byte.
[[nodiscard]] std::string toHex(std::string_view bytes);

/// The MD5 digest (RFC 1321) as 32 lowercase hexadecimal digits.
[[nodiscard]] std::string md5(std::string_view text);

/// The signature of a request: the digest of prefix, values and salt, joined without separators.
[[nodiscard]] std::string generateHash(const std::string& prefix, const std::vector<std::string>& values,
                                       const std::string& salt);
