/*
 * Breaks a string into lines and draws them as glyph quads from a shared atlas. A change of text,
 * font or size limits runs layOut, which stores the lines and the node's content size in points;
 * drawing reads both. The size of the glyphs in pixels is worked out anew at each draw from the
 * current transform, so scaling the node needs no new layout.
 */
#include "engine/text/TextNode.h"

#include "engine/base/Text.h"
#include "engine/render/Canvas.h"
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace {

// Fractions of the font size. Fonts disagree widely on their leading, so layouts do not depend on it.
constexpr float kLineHeight = 1.15F;
constexpr float kBaselineFromTop = 0.95F;
constexpr float kOutlinePoints = 0.6F;
/// Larger text is stretched from this size, so that one label cannot flood the atlas.
constexpr float kLargestGlyphPixels = 160;

} // namespace

Ref<TextNode> TextNode::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto node = std::make_shared<TextNode>();
    node->text = text;
    node->setFont(fontFile, fontSize);
    return node;
}

void TextNode::setText(const std::string& utf8) {
    if (utf8 == text)
        return;
    text = utf8;
    layOut();
}

void TextNode::setFont(const std::string& file, float size) {
    fontFile = file;
    fontSize = size;
    layOut();
}

void TextNode::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
    // Left and Top give {0, 1}, Center on both axes {0.5, 0.5}. Just drawing reads this, so no new
    // layout is needed.
    alignment = {static_cast<float>(horizontal) / 2, 1 - static_cast<float>(vertical) / 2};
}

void TextNode::setMaxLineWidth(float width) {
    maxLineWidth = width;
    layOut();
}

void TextNode::setDimensions(Size size) {
    dimensions = size;
    layOut();
}

void TextNode::layOut() {
    Typeface* face = fontFile.empty() ? nullptr : GlyphCache::getInstance()->typeface(fontFile);
    // A fixed width takes precedence over the maximum line width. Without a typeface each
    // character measures 0 wide.
    lines = breakLines(utf8::decode(text), dimensions.width > 0 ? dimensions.width : maxLineWidth,
                       [&](char32_t character) { return face ? face->advance(character) * fontSize : 0; });
    Size size{0, static_cast<float>(lines.size()) * kLineHeight * fontSize};
    for (const TextLine& line : lines)
        size.width = std::max(size.width, line.width);
    setContentSize({dimensions.width > 0 ? dimensions.width : size.width,
                    dimensions.height > 0 ? dimensions.height : size.height});
}

void TextNode::draw(Canvas& canvas, const Brush& brush) {
    if (outline) {
        // The length of the y axis is the number of pixels in a point. At 3 pixels a point the rim
        // is 1.8, rounded to 2; the minimum of 1 keeps it visible on small text.
        const float pixels = std::max(std::round(kOutlinePoints * brush.toPixels.yAxis.length()), 1.0F);
        for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            Brush rim{brush.toPixels, {outline->r, outline->g, outline->b, brush.color.a}};
            rim.toPixels.origin += side * pixels;
            drawLines(canvas, rim);
        }
    }
    drawLines(canvas, brush);
}

void TextNode::drawLines(Canvas& canvas, const Brush& brush) const {
    const float density = brush.toPixels.yAxis.length();
    const float exactPixels = fontSize * density;
    GlyphCache& cache = *GlyphCache::getInstance();
    // The negated comparison also turns away NaN. A node scaled to 0 stops here as well, before
    // the division by density below.
    Typeface* face = lines.empty() || brush.color.a == 0 || !(exactPixels >= 1) ? nullptr : cache.typeface(fontFile);
    if (!face)
        return;
    const auto sizeInPixels = static_cast<int>(std::round(std::min(exactPixels, kLargestGlyphPixels)));
    // Up to 160 pixels, one glyph pixel covers one window pixel. At 320 the glyphs are still taken
    // at 160, and each of their pixels is drawn 2 wide.
    const float pointsPerPixel = std::max(exactPixels / kLargestGlyphPixels, 1.0F) / density;

    const Size box = getContentSize();
    const float textHeight = static_cast<float>(lines.size()) * kLineHeight * fontSize;
    // The baseline of the first line, with y pointing up. One line at size 20 is 23 high; at the
    // top of a box 100 high this gives 77 + 23 - 19 = 81.
    Vec2 pen{0, (box.height - textHeight) * alignment.y + textHeight - kBaselineFromTop * fontSize};
    for (const TextLine& line : lines) {
        pen.x = (box.width - line.width) * alignment.x;
        for (const char32_t character : line.characters) {
            const GlyphCache::Glyph glyph = cache.glyph(canvas, *face, character, sizeInPixels);
            const Size size = glyph.pixels.size() * pointsPerPixel;
            const Vec2 offset = glyph.offset * pointsPerPixel;
            // The offset leads down from the baseline to the glyph's top edge, but a quad is
            // placed by its bottom, hence the height taken off.
            canvas.drawQuad(brush, {pen.x + offset.x, pen.y - offset.y - size.height, size.width, size.height},
                            cache.atlas(), glyph.pixels);
            // The same unrounded advance that layOut measured with, so the drawn line is as wide
            // as the one that was aligned.
            pen.x += face->advance(character) * fontSize;
        }
        pen.y -= kLineHeight * fontSize;
    }
}
