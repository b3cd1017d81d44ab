/*
 * Cuts text into lines, taking one paragraph at a time up to its newline and splitting off as much
 * as fits until nothing remains. Widths come solely from the caller's advance function, so the
 * maximum must be in the same unit. An empty text gives no lines.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace {

constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverStartsALine = U"、。，．！？）」』ー〜…ゃゅょっャュョッ!?,.) ";
constexpr float kWidthTolerance = 0.01F;

bool canBreakBetween(char32_t before, char32_t after) {
    // This ban outranks the rule below. As it includes the space, a break falls after a run of
    // spaces, not inside it.
    if (kNeverStartsALine.find(after) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// How many characters of a paragraph go on its first line: at least one.
std::size_t fittingLength(std::u32string_view paragraph, float maxWidth,
                          const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size() && maxWidth > 0; ++i) {
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += advanceOf(paragraph[i]);
        // With advances of 1 and a maximum of 4, "ab cd" overflows at d and is cut back to before
        // c, while "abcde" is cut at e.
        if (i > 0 && width > maxWidth + kWidthTolerance && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf) {
    std::vector<TextLine> lines;
    for (bool more = !text.empty(); more;) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        const std::size_t length = fittingLength(paragraph, maxWidth, advanceOf);
        TextLine& line = lines.emplace_back(TextLine{std::u32string(paragraph.substr(0, length)), 0});
        for (const char32_t character : line.characters)
            line.width += advanceOf(character);
        // Spaces may hang over the edge, but do not widen the text.
        if (maxWidth > 0 && line.characters.ends_with(U' '))
            line.width = std::min(line.width, maxWidth);
        more = length < text.size();
        // Skips the newline only once its paragraph is used up; a text ending in one therefore
        // gets an empty last line.
        text.remove_prefix(more && length == paragraph.size() ? length + 1 : length);
    }
    return lines;
}
