#pragma once

#include "engine/render/Window.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;

/// A window that exists only in memory, drawn by the real software renderer.
class HeadlessWindow : public Window {
public:
    /// Blank pictures are one white pixel each, which spares a test that changes scenes often most of its time.
    enum class Pictures { Real, Blank };

    explicit HeadlessWindow(Size pixels, Pictures pictures = Pictures::Real);

    Renderer& renderer() override { return *device; }
    void setTextInput(std::optional<Rect> box) override { keyboardOpen = box.has_value(); }

    /// Both read what was last presented. The pixel counts from the top left.
    [[nodiscard]] Color pixelAt(int x, int y) const;
    void savePng(const std::string& path) const;

    bool keyboardOpen = false;

private:
    std::shared_ptr<SDL_Surface> surface;
    std::unique_ptr<SdlRenderer> device;
};
