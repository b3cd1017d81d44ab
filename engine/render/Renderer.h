#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Pixels in main memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

enum class PixelFormat { RGBA8888, RGBA4444 };
enum class Blend { Normal, Additive };

/// Pixels that the renderer can draw from. A texture may outlive its renderer, but is of no use then.
class Texture {
public:
    explicit Texture(Size sizeInPixels) : size(sizeInPixels) {}
    virtual ~Texture() = default;

    /// Overwrites the pixels from (x, y), counted from the top left.
    virtual void write(int x, int y, const Bitmap& bitmap) = 0;

    const Size size;
};

struct Vertex {
    Vec2 position; ///< Pixels from the target's top left.
    Rgba color;
    Vec2 source; ///< From 0 to 1 across the texture, from its top left.
};

/// One typeface, at any size.
class Typeface {
public:
    struct Glyph {
        Bitmap bitmap; ///< White, with the shape in its alpha.
        Vec2 offset;   ///< From the pen on the baseline to the bitmap's top left, in pixels, y down.
    };

    virtual ~Typeface() = default;
    /// How far the pen moves, as a fraction of the font size.
    [[nodiscard]] virtual float advance(char32_t character) = 0;
    [[nodiscard]] virtual Glyph rasterize(char32_t character, int sizeInPixels) = 0;
};

/// All that the engine needs of a graphics device. Main thread only, unless said otherwise.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Open to any thread. Nothing when the file is no picture.
    [[nodiscard]] virtual std::optional<Bitmap> loadBitmap(const std::string& path) const = 0;
    /// Null when the file is no font.
    [[nodiscard]] virtual std::unique_ptr<Typeface> loadTypeface(const std::string& path) = 0;
    /// A device that lacks the format keeps full precision. Null on failure.
    [[nodiscard]] virtual std::shared_ptr<Texture> createTexture(const Bitmap& bitmap, PixelFormat format) = 0;
    /// Decodes and creates in one, for which a device may know a thriftier way. Null on failure.
    [[nodiscard]] virtual std::shared_ptr<Texture> loadTexture(const std::string& path, PixelFormat format) {
        const auto bitmap = loadBitmap(path);
        return bitmap ? createTexture(*bitmap, format) : nullptr;
    }
    /// A texture that can be drawn into. Null on failure.
    [[nodiscard]] virtual std::shared_ptr<Texture> createTarget(int width, int height) = 0;

    /// In pixels.
    [[nodiscard]] virtual Size outputSize() const = 0;
    /// Directs drawing into a target, or with null to the window, and fills it with a colour.
    virtual void begin(Texture* target, Rgba background) = 0;
    /// Pixels from the target's top left.
    virtual void setClip(const Rect& pixels) = 0;
    /// One draw call: three indices a triangle. Without a texture it paints the vertex colours.
    virtual void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual void present() = 0;
};
