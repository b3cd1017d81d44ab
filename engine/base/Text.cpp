/*
 * Formats printf-style text into strings and converts between UTF-8 bytes and code points.
 * Formatting runs twice, once to measure and once to write. Decoding takes characters off the
 * front of a view, at least one byte each time, so it ends on any input.
 */
#include "engine/base/Text.h"

#include <array>
#include <cstdio>

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextList(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextList(const char* format, std::va_list arguments) {
    // Measuring uses up an argument list, so it gets a copy and the original stays fresh for the
    // second run.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = format ? std::vsnprintf(nullptr, 0, format, measured) : 0;
    va_end(measured);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLowestOfLength{0, 0x80, 0x800, 0x10000};

std::size_t lengthFromLead(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0 || lead >= 0xF8)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lengthFromLead(lead);
    bool wellFormed = length > 0 && length <= text.size();
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; wellFormed && i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        wellFormed = (byte & 0xC0) == 0x80;
        code = code << 6 | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms: 0xC0 0x80 gives 0, below the 0x80 that two bytes need. wellFormed is
    // tested first, since a length of 0 would index before the array.
    wellFormed = wellFormed && code >= kLowestOfLength[length - 1] && code <= 0x10FFFF && !surrogate;
    // After a bad sequence just one byte goes, so that a good character right behind it is still
    // found.
    text.remove_prefix(wellFormed ? length : 1);
    return wellFormed ? code : kReplacement;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The length marks end up in the low byte and the cast drops the rest: 0xFF80 >> 2 is
        // 0x3FE0, so U+20AC starts with 0xE0 | 0x2 = 0xE2, then 0x82 and 0xAC.
        const char32_t lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
        bytes += static_cast<char>(lead | code >> (6 * trailing));
        while (trailing-- > 0)
            bytes += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
    }
    return bytes;
}

} // namespace utf8
