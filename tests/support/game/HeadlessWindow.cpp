/*
 * Gives the game a window whose renderer draws into an SDL surface in memory, from which pixels
 * and PNG files are read.
 */
#include "support/game/HeadlessWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace {

class BlankRenderer final : public SdlRenderer {
public:
    using SdlRenderer::SdlRenderer;

    [[nodiscard]] std::optional<Bitmap> loadBitmap(const std::string& path) const override {
        // A missing file still gives no bitmap, so blank pictures do not hide a wrong path.
        return std::filesystem::exists(path) ? std::optional(Bitmap{1, 1, {Rgba()}}) : std::nullopt;
    }
    [[nodiscard]] std::shared_ptr<Texture> loadTexture(const std::string& path, PixelFormat format) override {
        return Renderer::loadTexture(path, format); // NOLINT(bugprone-parent-virtual-call): by way of loadBitmap.
    }
};

} // namespace

HeadlessWindow::HeadlessWindow(Size pixels, Pictures pictures)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, int(pixels.width), int(pixels.height), 32, SDL_PIXELFORMAT_RGB888),
              SDL_FreeSurface) {
    // The renderer draws into the surface, which is declared before the device and so is destroyed
    // after it.
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    if (pictures == Pictures::Blank)
        device = std::make_unique<BlankRenderer>(software);
    else
        device = std::make_unique<SdlRenderer>(software);
}

Color HeadlessWindow::pixelAt(int x, int y) const {
    Color color;
    // Pixels take 32 bits each, so on a surface 640 wide the pixel (3, 2) is entry 2 * 640 + 3 =
    // 1283.
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->w + x], surface->format, &color.r, &color.g,
               &color.b);
    return color;
}

void HeadlessWindow::savePng(const std::string& path) const {
    IMG_SavePNG(surface.get(), path.c_str());
}
