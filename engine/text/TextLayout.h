#pragma once

#include <functional>
#include <string>
#include <vector>

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Breaks a text into lines at each "\n" and, with a maximum width above 0, wherever a line would pass it: after a
/// space or between Japanese characters, but not before closing punctuation, and inside a word only when it has to.
[[nodiscard]] std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                               const std::function<float(char32_t)>& advanceOf);
