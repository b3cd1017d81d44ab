/*
 * Draws part of a picture, either as a bar cut from the left or as a fan of points around the
 * centre. For both, the percentage becomes a fraction from 0 to 1.
 */
#include "engine/scene/ProgressNode.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <numbers>

namespace {

/// The centre of the unit square, then the way along its edge from 12 o'clock through a fraction of a turn.
std::vector<Vec2> sector(float fraction, float direction) {
    const auto onEdge = [direction](float turns) {
        const float radians = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(radians) * direction, std::cos(radians)};
        // Scales the ray until its longer side is 0.5, which puts it on the square's edge: an
        // eighth of a turn gives the corner (1, 1).
        return anchor::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vec2> fan{anchor::kCenter, onEdge(0)};
    // Corners passed on the way must be points of the fan, or its outline would cut across them.
    // Half a turn clockwise adds (1, 1) and (1, 0) before ending at (0.5, 0).
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < fraction)
            fan.push_back(onEdge(corner));
    }
    fan.push_back(onEdge(fraction));
    return fan;
}

} // namespace

Ref<ProgressNode> ProgressNode::create(FrameRef frame, Type type) {
    auto node = std::make_shared<ProgressNode>();
    node->setFrame(std::move(frame));
    node->type = type;
    return node;
}

void ProgressNode::setPercentage(float percent) {
    // The comparison also turns a value that is not a number into 0.
    percentage = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void ProgressNode::draw(Canvas& canvas, const Brush& brush) {
    const FrameRef& picture = getFrame();
    if (!picture || percentage == 0)
        return;
    const float fraction = percentage / 100;
    if (type == Type::Bar) {
        const Rect filled{0, 0, picture->size.width * fraction, picture->size.height};
        canvas.drawQuad(brush, filled, picture->texture.get(), picture->pixelsOf(filled));
    } else {
        canvas.drawFan(brush, getContentRect(), *picture->texture, picture->pixels,
                       sector(fraction, type == Type::Radial ? 1 : -1));
    }
}
