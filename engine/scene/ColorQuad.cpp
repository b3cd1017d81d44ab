/*
 * Fills the content rectangle with one colour, whose alpha create stores as the node's opacity.
 */
#include "engine/scene/ColorQuad.h"

#include "engine/render/Canvas.h"

Ref<ColorQuad> ColorQuad::create(Rgba color) {
    auto quad = std::make_shared<ColorQuad>();
    quad->setColor(color.rgb());
    quad->setOpacity(color.a);
    return quad;
}

void ColorQuad::draw(Canvas& canvas, const Brush& brush) {
    canvas.drawQuad(brush, getContentRect());
}
