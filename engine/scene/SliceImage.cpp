/*
 * Draws one picture as a three by three grid of quads, whose source and target cells are cut with
 * the same border widths. The corners thus keep their size while the middle row and column take up
 * the difference. Without a frame nothing is drawn.
 */
#include "engine/scene/SliceImage.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>

namespace {

/// The four cuts along one side. Borders that do not fit shrink together.
std::array<float, 4> cuts(float length, float low, float high) {
    // With length 30, low 20 and high 40, fit is 0.5 and the cuts are 0, 10, 10, 30: the middle
    // closes up instead of turning negative.
    const float fit = low + high > length ? length / (low + high) : 1;
    return {0, low * fit, length - high * fit, length};
}

} // namespace

Ref<SliceImage> SliceImage::create(const std::string& frameName, const Rect& capRect) {
    auto image = std::make_shared<SliceImage>();
    image->setFrame(frameName);
    image->cap = capRect;
    return image;
}

void SliceImage::draw(Canvas& canvas, const Brush& brush) {
    if (!getFrame())
        return;
    const SpriteFrame& picture = *getFrame();
    const float right = std::max(picture.size.width - cap.maxX(), 0.0F);
    const float bottom = std::max(picture.size.height - cap.maxY(), 0.0F);
    const auto fromX = cuts(picture.size.width, cap.x, right);
    // The cap is measured from the top but these cuts from the bottom, so the bottom border comes
    // first.
    const auto fromY = cuts(picture.size.height, bottom, cap.y);
    const auto toX = cuts(getContentSize().width, cap.x, right);
    const auto toY = cuts(getContentSize().height, bottom, cap.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            canvas.drawQuad(brush, cell(toX, toY), picture.texture.get(), picture.pixelsOf(cell(fromX, fromY)));
        }
    }
}
