#pragma once

#include "engine/widgets/ScrollTable.h"

#include <limits>

class ImageNode;
class TextNode;

/// A framed row with a square icon at its left, and texts that shrink together until each of them fits.
class ListRow : public ScrollTableCell {
public:
    void updateName(const std::string& name);
    /// False, with the icon as it was, when no loaded sheet has the frame.
    bool updateIcon(const std::string& frameName);
    /// Scales all the texts by one factor, at most 1, at which none that is visible passes its limits.
    void checkFontSize();

protected:
    /// The icon keeps the margin to the row's left, top and bottom edges.
    void setUpRow(Size size, float iconMargin);
    /// The anchor lies on the text's left edge. The text must not pass the x of the limit, nor be taller than
    /// the height given.
    TextNode* addText(float fontSize, Vec2 anchorPlace, Vec2 position, float limit,
                      float maxHeight = std::numeric_limits<float>::infinity());

    TextNode* nameLabel = nullptr;

private:
    struct Text {
        TextNode* label;
        Size room;
    };

    ImageNode* icon = nullptr;
    float iconSide = 0;
    std::vector<Text> texts;
};

/// The measures of the usual row, whose margins are a tenth of its height.
struct RowLayout {
    explicit constexpr RowLayout(Size row)
        : margin(row.height / 10),
          band(row.height - 2 * margin),
          textLeft(1.5F * margin + band),
          textRight(row.width - margin),
          textWidth(row.width - 2 * margin - band) {}

    /// The bottom of one of three lines, counted from below.
    [[nodiscard]] constexpr float line(int index) const { return margin + band * static_cast<float>(index) / 3; }

    float margin;
    float band; ///< The height between the margins, and the icon's side.
    float textLeft;
    float textRight;
    float textWidth; ///< What the columns share.
};
