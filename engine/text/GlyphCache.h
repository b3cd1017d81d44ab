#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <tuple>
#include <unordered_map>

class Canvas;

/// Keeps the fonts, and every glyph drawn so far in one texture: text of any font and size is one batch.
class GlyphCache {
public:
    struct Glyph {
        Rect pixels; ///< In the atlas.
        Vec2 offset; ///< From the pen on the baseline to the top left, in pixels, y down.
    };

    static GlyphCache* getInstance();

    /// Not owned. Forgets all fonts and glyphs.
    void setRenderer(Renderer* device);

    /// Null, with an error line the first time, when the font cannot be loaded.
    [[nodiscard]] Typeface* typeface(const std::string& fontFile);
    /// When the atlas is full it starts afresh, after the canvas has drawn what it gathered.
    [[nodiscard]] Glyph glyph(Canvas& canvas, Typeface& face, char32_t character, int sizeInPixels);
    [[nodiscard]] Texture* atlas() const { return texture.get(); }

private:
    Rect reserve(Canvas& canvas, int width, int height);

    Renderer* renderer = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Typeface>> typefaces;
    std::map<std::tuple<Typeface*, char32_t, int>, Glyph> glyphs;
    std::shared_ptr<Texture> texture;
    /// Glyphs are laid left to right on shelves.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};
