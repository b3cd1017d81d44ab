/*
 * Renders glyphs on demand and packs them into one 1024 by 1024 texture, remembering where each
 * went by font, character and pixel size. Glyphs fill shelves from left to right and the shelves
 * stack downwards; when no room is left, the canvas draws what it holds and packing restarts from
 * the top. setRenderer must come first, as fonts fail to load without an atlas.
 */
#include "engine/text/GlyphCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace {

constexpr int kAtlasSize = 1024;

Bitmap clearBitmap(int width, int height) {
    // Clear pixels are white rather than black, so that filtering at a glyph's edge fades only its
    // alpha.
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, {255, 255, 255, 0})};
}

/// A clear pixel all round keeps filtering away from the neighbours in the atlas.
Bitmap withMargin(const Bitmap& shape) {
    Bitmap padded = clearBitmap(shape.width + 2, shape.height + 2);
    for (std::ptrdiff_t row = 0; row < shape.height; ++row)
        std::copy_n(shape.pixels.begin() + row * shape.width, shape.width,
                    padded.pixels.begin() + (row + 1) * padded.width + 1);
    return padded;
}

} // namespace

GlyphCache* GlyphCache::getInstance() {
    static auto* instance = new GlyphCache;
    return instance;
}

// Typeface pointers handed out earlier die with the old cache.
void GlyphCache::setRenderer(Renderer* device) {
    *this = GlyphCache();
    renderer = device;
    if (renderer)
        texture = renderer->createTexture(clearBitmap(kAtlasSize, kAtlasSize), PixelFormat::RGBA8888);
}

Typeface* GlyphCache::typeface(const std::string& fontFile) {
    const auto [entry, isNew] = typefaces.try_emplace(fontFile);
    if (isNew) {
        entry->second = texture ? renderer->loadTypeface(FileAccess::getInstance()->fullPath(fontFile)) : nullptr;
        if (!entry->second)
            ErrorLog("Cannot load the font %s", fontFile.c_str());
    }
    return entry->second.get();
}

GlyphCache::Glyph GlyphCache::glyph(Canvas& canvas, Typeface& face, char32_t character, int sizeInPixels) {
    const std::tuple key{&face, character, sizeInPixels};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    const Typeface::Glyph shape = face.rasterize(character, sizeInPixels);
    const Bitmap padded = withMargin(shape.bitmap);
    Glyph placed;
    // Blanks, and shapes too big for the atlas, are remembered with an empty rectangle.
    if (!shape.bitmap.pixels.empty() && std::max(padded.width, padded.height) <= kAtlasSize) {
        placed = {reserve(canvas, padded.width, padded.height), shape.offset - Vec2{1, 1}};
        texture->write(static_cast<int>(placed.pixels.x), static_cast<int>(placed.pixels.y), padded);
    }
    // Stored only after reserve, which may empty the map.
    return glyphs[key] = placed;
}

Rect GlyphCache::reserve(Canvas& canvas, int width, int height) {
    if (shelfX + width > kAtlasSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + height > kAtlasSize) {
        // Triangles already gathered still point at the old places, so they must be drawn before
        // new glyphs overwrite them.
        canvas.flush();
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
    const Rect place{float(shelfX), float(shelfY), float(width), float(height)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return place;
}
