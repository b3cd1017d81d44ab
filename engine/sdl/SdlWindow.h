#pragma once

#include "engine/render/Window.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

/// A desktop window. It turns mouse, fingers and keyboard into the scene runner's touches and text.
class SdlWindow : public Window {
public:
    /// What happened to the window itself.
    enum class Report { Minimized, Restored, Closed };

    /// Without a size it is a 9:16 portrait window that fits the monitor. Null, with an error line, on failure.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::optional<Size> size);
    SdlWindow(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer);
    ~SdlWindow() override;

    Renderer& renderer() override { return *device; }
    void setTextInput(std::optional<Rect> box) override;

    /// Waits up to that long for a first event, then delivers all input that has arrived.
    [[nodiscard]] std::vector<Report> pumpEvents(int waitMs);
    static void copyToClipboard(const std::string& text);

private:
    void deliverPointer(const SDL_Event& event);
    /// From the window's own units, which on a dense display are larger than pixels.
    [[nodiscard]] Vec2 toScene(Vec2 point) const;
    [[nodiscard]] Size sizeInUnits() const;

    SDL_Window* window;
    std::unique_ptr<SdlRenderer> device;
};
