#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Transform.h"

/// How one node draws: where its own space lies on the target, and in what colour.
struct Brush {
    Transform toPixels;
    Rgba color;
    Blend blend = Blend::Normal;
};

/// One pass of drawing. It gathers what follows on the same texture into one draw call.
class Canvas {
public:
    Canvas(Renderer& target, const Rect& viewportInPixels);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { flush(); }

    /// Stretches pixels of a texture over a rectangle of the brush's space. No texture gives plain colour.
    void drawQuad(const Brush& brush, const Rect& area, Texture* texture = nullptr, const Rect& pixels = {});
    /// Paints the part of such a quad that a fan of triangles around its first point covers.
    void drawFan(const Brush& brush, const Rect& area, Texture& texture, const Rect& pixels, std::span<const Vec2> fan);

    /// Narrows drawing to a rectangle of pixels, until the matching popClip.
    void pushClip(const Rect& pixels);
    void popClip();
    /// Hands over what was gathered. Needed before a texture in use is overwritten.
    void flush();

private:
    void select(Texture* texture, Blend blend);
    void closeFan(int firstVertex);

    Renderer& renderer;
    std::vector<Rect> clips;
    Texture* batchTexture = nullptr;
    Blend batchBlend = Blend::Normal;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
