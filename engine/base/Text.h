#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

/// printf into a string of any length. The program never leaves the C locale, so neither do its numbers.
[[nodiscard, gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[nodiscard, gnu::format(printf, 1, 0)]] std::string formatTextList(const char* format, std::va_list arguments);

namespace utf8 {

/// Each byte that is no part of a well-formed character becomes U+FFFD.
[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view text);

} // namespace utf8
