/*
 * Reads a font with SDL_ttf, measures its characters and renders them to bitmaps. One font object
 * serves both jobs: measuring sets it to 1000 pixels and rasterizing to the size asked for, with
 * the current size remembered to skip needless changes. Measured advances are cached, while
 * bitmaps are made anew each time.
 */
#include "engine/sdl/SdlTypeface.h"

#include "engine/sdl/SdlHandle.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

namespace {

/// Advances are measured so large that rounding them to pixels does not matter.
constexpr int kMeasuringSize = 1000;

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(const std::string& path) {
        TTF_Init();
        font.reset(TTF_OpenFont(path.c_str(), size));
        if (font)
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    ~SdlTypeface() override {
        // The font must be closed while SDL_ttf is still running.
        font.reset();
        TTF_Quit();
    }

    [[nodiscard]] bool isOpen() const { return font != nullptr; }

    float advance(char32_t character) override {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            int pixels = 0;
            resize(kMeasuringSize);
            TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
            // Advances are fractions of the font size: 500 pixels at size 1000 give 0.5.
            entry->second = static_cast<float>(pixels) / kMeasuringSize;
        }
        return entry->second;
    }

    Glyph rasterize(char32_t character, int sizeInPixels) override {
        resize(sizeInPixels);
        // White text leaves the glyph's coverage in the alpha byte, the top one of each 32-bit
        // pixel.
        const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}));
        return surface ? crop(*surface, TTF_FontAscent(font.get())) : Glyph{};
    }

private:
    void resize(int pixels) {
        if (pixels != size)
            TTF_SetFontSize(font.get(), size = pixels);
    }

    /// The rendered surface is a whole line high; only its inked rows are kept.
    static Glyph crop(const SDL_Surface& surface, int baseline) {
        Glyph glyph{{surface.w, 0, {}}, {}};
        int inkedRows = 0;
        for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
            const std::span row(static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4, surface.w);
            const bool inked = std::any_of(row.begin(), row.end(), [](Uint32 pixel) { return pixel >> 24 != 0; });
            if (glyph.bitmap.height == 0 && !inked)
                continue;
            // With y downwards, a first inked row of 12 and an ascent of 40 give -28: 28 pixels
            // above the baseline.
            if (glyph.bitmap.height++ == 0)
                glyph.offset.y = static_cast<float>(y - baseline);
            // Marks the height up to the last inked row, so blank rows in between stay and
            // trailing ones are cut below. A blank glyph ends with height 0 and no pixels.
            inkedRows = inked ? glyph.bitmap.height : inkedRows;
            for (const Uint32 pixel : row)
                glyph.bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(pixel >> 24)});
        }
        glyph.bitmap.height = inkedRows;
        glyph.bitmap.pixels.resize(static_cast<std::size_t>(inkedRows) * surface.w);
        return glyph;
    }

    SdlHandle<TTF_Font, TTF_CloseFont> font;
    int size = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
};

} // namespace

std::unique_ptr<Typeface> loadSdlTypeface(const std::string& path) {
    auto typeface = std::make_unique<SdlTypeface>(path);
    return typeface->isOpen() ? std::move(typeface) : nullptr;
}
