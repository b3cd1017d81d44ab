#include "support/game/HeadlessWindow.h"

#include <SDL.h>
#include <SDL_image.h>

HeadlessWindow::HeadlessWindow(Size pixels)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, int(pixels.width), int(pixels.height), 32, SDL_PIXELFORMAT_RGB888),
              SDL_FreeSurface),
      device(SDL_CreateSoftwareRenderer(surface.get())) {}

Color HeadlessWindow::pixelAt(int x, int y) const {
    Color color;
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->w + x], surface->format, &color.r, &color.g,
               &color.b);
    return color;
}

void HeadlessWindow::savePng(const std::string& path) const {
    IMG_SavePNG(surface.get(), path.c_str());
}
