/*
 * Splits a form body at each "&" into names and values, and gives up on the whole body at the
 * first pair that breaks a rule. parseForm decodes the values with percentDecode but keeps the
 * names as they were sent.
 */
#include "server/http/Form.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

constexpr std::size_t kEscapeDigits = 2;
// A 17th pair makes parseForm refuse the body.
constexpr std::size_t kMostFields = 16;

} // namespace

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const std::string_view digits = text.substr(i + 1, kEscapeDigits);
            // Both digits must be there and be hex: "%4" is too short, and in "%4G" the parse
            // stops before the end.
            if (digits.size() != kEscapeDigits ||
                std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
                return std::nullopt;
            i += kEscapeDigits;
        }
        if (byte == 0)
            return std::nullopt;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::optional<Form> parseForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        std::string pair(body.substr(0, body.find('&')));
        // The last pair has no "&" after it, so the length to remove is capped at what is left.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));
        // This has to come before the decoding, or a plus sent as "%2B" would turn into a space as
        // well.
        std::ranges::replace(pair, '+', ' ');
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || form.size() == kMostFields)
            return std::nullopt;
        auto value = percentDecode(std::string_view(pair).substr(equals + 1));
        if (!value || !form.try_emplace(pair.substr(0, equals), std::move(*value)).second)
            return std::nullopt;
    }
    return form;
}

} // namespace server
