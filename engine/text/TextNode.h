#pragma once

#include "engine/scene/GraphNode.h"
#include "engine/text/TextLayout.h"

enum class TextAlign { Left, Center };
enum class VerticalAlign { Top, Center };

/// UTF-8 text in a TTF font, anchored at its centre and white until coloured. Its content size is valid at once.
/// It is drawn from glyphs of the size that it really has in the window.
class TextNode : public GraphNode {
public:
    TextNode() { setAnchor(anchor::kCenter); }

    /// Never null: a font that is missing is logged, and shows nothing. The size is in points.
    static Ref<TextNode> create(const std::string& text, const std::string& fontFile, float fontSize);

    [[nodiscard]] const std::string& getText() const { return text; }
    void setText(const std::string& utf8);
    void setFont(const std::string& file, float size);
    void setFontSize(float size) { setFont(fontFile, size); }
    /// How the lines stand in the node's rectangle; at first at its top left.
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Longer lines wrap; the node is as wide as its widest line. 0 means no limit.
    void setMaxLineWidth(float width);
    /// Fixes the node's width, at which lines wrap, and its height. A side of 0 follows the text.
    void setDimensions(Size size);
    /// A thin rim that keeps the text legible on any picture. It takes the opacity of the text.
    void setOutline(Color color) { outline = color; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    void layOut();
    void drawLines(Canvas& canvas, const Brush& brush) const;

    std::string text;
    std::string fontFile;
    float fontSize = 0;
    float maxLineWidth = 0;
    Size dimensions;
    Vec2 alignment{0, 1}; ///< As an anchor.
    std::optional<Color> outline;
    std::vector<TextLine> lines;
};
