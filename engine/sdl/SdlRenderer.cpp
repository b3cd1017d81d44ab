/*
 * Draws textured and plain triangles through an SDL renderer and makes the textures they use. A
 * frame starts with begin, which picks the window or a texture as target, resets the clip and
 * clears; setClip and draw follow, and present shows the window. Pictures arrive as RGBA and are
 * converted to the texture's format on upload, except that the software renderer decodes PNG files
 * straight into texture memory. Textures hold only a weak reference to the device, so they may
 * outlive it.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/sdl/BandedGeometry.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlTypeface.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr int kBytesPerPixel = sizeof(Rgba);
/// The layout that every renderer, and the software one's fastest blits, take as it is.
constexpr Uint32 kFullFormat = SDL_PIXELFORMAT_ARGB8888;
/// Converting a large picture in bands keeps its second copy small.
constexpr int kRowsPerUpload = 16;

class SdlTexture final : public Texture {
public:
    SdlTexture(const std::shared_ptr<SDL_Renderer>& owner, SDL_Texture* texture, Uint32 pixelFormat, Size pixels)
        : Texture(pixels), handle(texture), format(pixelFormat), device(owner) {}
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    ~SdlTexture() override {
        // Destroying the renderer has already destroyed its textures, so the handle dangles once
        // the device is gone.
        if (!device.expired())
            SDL_DestroyTexture(handle);
    }

    void write(int x, int y, const Bitmap& bitmap) override {
        const int pitch = bitmap.width * kBytesPerPixel;
        // One buffer, sized for the tallest band, serves them all: a bitmap 40 rows high goes up
        // as 16, 16 and 8 rows.
        std::vector<Rgba> converted(static_cast<std::size_t>(bitmap.width) * std::min(bitmap.height, kRowsPerUpload));
        for (int row = 0; row < bitmap.height; row += kRowsPerUpload) {
            const SDL_Rect band{x, y + row, bitmap.width, std::min(bitmap.height - row, kRowsPerUpload)};
            SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32,
                              &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], pitch, format,
                              converted.data(), pitch);
            SDL_UpdateTexture(handle, &band, converted.data(), pitch);
        }
    }

    SDL_Texture* const handle;

private:
    Uint32 format;
    std::weak_ptr<SDL_Renderer> device;
};

SDL_Texture* handleOf(Texture* texture) {
    // The cast is unchecked: textures passed in must have been made by an SdlRenderer.
    return texture ? static_cast<SdlTexture*>(texture)->handle : nullptr;
}

SDL_RendererInfo infoOf(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    return info;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer)
    : device(sdlRenderer, SDL_DestroyRenderer), software((infoOf(sdlRenderer).flags & SDL_RENDERER_SOFTWARE) != 0) {}

std::optional<Bitmap> SdlRenderer::loadBitmap(const std::string& path) const {
    PngFile file(path);
    // A file that is no PNG gives an empty bitmap here, and decode then returns false.
    Bitmap bitmap{file.width(), file.height(), std::vector<Rgba>(std::size_t(file.width()) * file.height())};
    if (!file.decode(PNG_FORMAT_RGBA, bitmap.pixels.data(), bitmap.width * kBytesPerPixel))
        return std::nullopt;
    return bitmap;
}

std::unique_ptr<Typeface> SdlRenderer::loadTypeface(const std::string& path) {
    return loadSdlTypeface(path);
}

std::shared_ptr<Texture> SdlRenderer::createTexture(const Bitmap& bitmap, PixelFormat format) {
    // When the renderer lacks the 16-bit format, the texture takes the full one instead.
    const bool small = format == PixelFormat::RGBA4444 && supports(SDL_PIXELFORMAT_RGBA4444);
    auto texture = makeTexture(small ? Uint32{SDL_PIXELFORMAT_RGBA4444} : kFullFormat, SDL_TEXTUREACCESS_STATIC,
                               bitmap.width, bitmap.height);
    if (texture)
        texture->write(0, 0, bitmap);
    return texture;
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::string& path, PixelFormat format) {
    if (!software)
        return Renderer::loadTexture(path, format);
    // A software texture is main memory, so decoding straight into it spares a second copy of the picture.
    PngFile file(path);
    // BGRA32 names the byte order in memory, as PNG_FORMAT_BGRA does, so no conversion is needed.
    // A file that is no PNG asks for 0 by 0, which SDL refuses, and so ends in null.
    auto texture = makeTexture(SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING, file.width(), file.height());
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(handleOf(texture.get()), nullptr, &pixels, &pitch) != 0)
        return nullptr;
    // Rows are written at the pitch SDL gives, which may exceed the picture's width in bytes. The
    // unlock must follow even when decoding fails.
    const bool decoded = file.decode(PNG_FORMAT_BGRA, pixels, pitch);
    SDL_UnlockTexture(handleOf(texture.get()));
    return decoded ? texture : nullptr;
}

std::shared_ptr<Texture> SdlRenderer::createTarget(int width, int height) {
    return makeTexture(kFullFormat, SDL_TEXTUREACCESS_TARGET, width, height);
}

std::shared_ptr<Texture> SdlRenderer::makeTexture(std::uint32_t format, int access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(device.get(), format, access, width, height);
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(device, texture, format, Size{float(width), float(height)});
}

bool SdlRenderer::supports(std::uint32_t format) const {
    const SDL_RendererInfo info = infoOf(device.get());
    return std::count(info.texture_formats, info.texture_formats + info.num_texture_formats, format) > 0;
}

Size SdlRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    if (!SDL_GetRenderTarget(device.get()) && SDL_GetRendererOutputSize(device.get(), &width, &height) == 0)
        windowSize = {float(width), float(height)};
    return windowSize;
}

void SdlRenderer::begin(Texture* target, Rgba background) {
    SDL_SetRenderTarget(device.get(), handleOf(target));
    // The target is switched first, because outputSize asks SDL afresh only while no texture is
    // set.
    const Size size = target ? target->size : outputSize();
    clip = {0, 0, size.width, size.height};
    // Drops a clip left by an earlier setClip. The field above has to stay in step, because draw
    // cuts geometry by it.
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_SetRenderDrawColor(device.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(device.get());
}

void SdlRenderer::setClip(const Rect& pixels) {
    clip = pixels;
    const SDL_Rect rect{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    SDL_RenderSetClipRect(device.get(), &rect);
}

void SdlRenderer::draw(Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices) {
    const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture for textured triangles and from the renderer for
    // plain ones.
    if (texture)
        SDL_SetTextureBlendMode(handleOf(texture), mode);
    else
        SDL_SetRenderDrawBlendMode(device.get(), mode);
    if (texture && software) {
        // A result without indices means that nothing is left to draw; no result at all falls
        // through to the uncut triangles.
        if (const auto banded = BandedGeometry::cut(vertices, indices, static_cast<int>(texture->size.width),
                                                    static_cast<int>(texture->size.height), clip)) {
            if (!banded->indices.empty())
                submit(texture, banded->vertices, banded->indices);
            return;
        }
    }
    submit(texture, vertices, indices);
}

void SdlRenderer::submit(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // SDL reads position, colour and source straight out of the vertex array, stepping by
    // sizeof(Vertex), so Rgba must stay laid out like SDL_Color. At least one vertex is required,
    // since the addresses are taken from the first.
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(device.get(), handleOf(texture), &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.source.x,
                          sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

void SdlRenderer::present() {
    SDL_RenderPresent(device.get());
}
