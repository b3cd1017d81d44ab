#include "engine/render/Canvas.h"

#include <algorithm>

namespace {

constexpr std::size_t kUsualBatchVertices = 512;

Vec2 snapped(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

/// Where on the texture a place (0 to 1, from the bottom left) of a rectangle of its pixels lies.
Vec2 sourceAt(const Texture* texture, const Rect& pixels, Vec2 place) {
    if (!texture)
        return {};
    const Vec2 pixel = pixels.at({place.x, 1 - place.y});
    return {std::clamp(pixel.x / texture->size.width, 0.0F, 1.0F),
            std::clamp(pixel.y / texture->size.height, 0.0F, 1.0F)};
}

} // namespace

Canvas::Canvas(Renderer& target, const Rect& viewportInPixels) : renderer(target), clips{viewportInPixels} {
    vertices.reserve(kUsualBatchVertices);
    indices.reserve(kUsualBatchVertices * 3 / 2);
    renderer.setClip(viewportInPixels);
}

void Canvas::drawQuad(const Brush& brush, const Rect& area, Texture* texture, const Rect& pixels) {
    const Rect bounds = brush.toPixels.bounds(area);
    if (brush.color.a == 0 || bounds.width < 0.5F || bounds.height < 0.5F || !bounds.intersects(clips.back()))
        return;
    select(texture, brush.blend);
    const auto first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft}) {
        const Vec2 position = brush.toPixels.apply(area.at(corner));
        // On whole pixels, neighbouring quads meet without a seam and text stays sharp.
        vertices.push_back({brush.toPixels.isUpright() ? snapped(position) : position, brush.color,
                            sourceAt(texture, pixels, corner)});
    }
    closeFan(first);
}

void Canvas::drawFan(const Brush& brush, const Rect& area, Texture& texture, const Rect& pixels,
                     std::span<const Vec2> fan) {
    select(&texture, brush.blend);
    const auto first = static_cast<int>(vertices.size());
    for (const Vec2 place : fan)
        vertices.push_back({brush.toPixels.apply(area.at(place)), brush.color, sourceAt(&texture, pixels, place)});
    closeFan(first);
}

void Canvas::pushClip(const Rect& pixels) {
    const Rect outer = clips.back();
    const Vec2 low = snapped({std::max(pixels.x, outer.x), std::max(pixels.y, outer.y)});
    const Vec2 high = snapped({std::min(pixels.maxX(), outer.maxX()), std::min(pixels.maxY(), outer.maxY())});
    flush();
    clips.push_back({low.x, low.y, std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)});
    renderer.setClip(clips.back());
}

void Canvas::popClip() {
    flush();
    clips.pop_back();
    renderer.setClip(clips.back());
}

void Canvas::flush() {
    if (!indices.empty() && clips.back().width > 0 && clips.back().height > 0)
        renderer.draw(batchTexture, batchBlend, vertices, indices);
    vertices.clear();
    indices.clear();
}

void Canvas::select(Texture* texture, Blend blend) {
    if (texture != batchTexture || blend != batchBlend)
        flush();
    batchTexture = texture;
    batchBlend = blend;
}

void Canvas::closeFan(int firstVertex) {
    for (int next = firstVertex + 2; next < static_cast<int>(vertices.size()); ++next)
        indices.insert(indices.end(), {firstVertex, next - 1, next});
}
