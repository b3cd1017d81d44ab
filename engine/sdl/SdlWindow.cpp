/*
 * Opens a resizable SDL window with its renderer and feeds its events to the running scene.
 * pumpEvents drains the queue, gathers changes of the window itself as reports, and offers each
 * event to the pointer and keyboard handlers, which ignore the kinds that are not theirs. Pointer
 * positions pass from window units to output pixels and on to scene coordinates. Keys and text
 * reach the focused text box only while the scene runner takes input.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneRunner.h"
#include "engine/widgets/TextInputBox.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Finger ids are masked to be non-negative below, so -1 cannot clash with one.
constexpr int kMouseTouchId = -1;
constexpr float kShareOfMonitorHeight = 0.9F;
constexpr float kPortraitAspect = 9.0F / 16;

Size defaultSize() {
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The width limits the height too, so that a 9:16 window fits: usable bounds of 1920 by 1040
    // give a height of 936 and a width of 526.5.
    const float height = std::min(float(usable.h), float(usable.w) / kPortraitAspect) * kShareOfMonitorHeight;
    return {height * kPortraitAspect, height};
}

/// SDL falls back on drivers that show nothing; a game that nobody can see must not start unless that was asked for.
bool hasDisplay() {
    // The video subsystem must be running by now, or there is no driver name to read.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy"))
        return true;
    SDL_SetError("there is no display");
    return false;
}

void deliverKey(TextInputBox& box, const SDL_Keysym& key) {
    const bool paste =
        (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
    if (paste) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        box.type(text.get());
    } else if (key.sym == SDLK_BACKSPACE) {
        box.eraseLast();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        box.pressReturn();
    } else if (key.sym == SDLK_ESCAPE) {
        box.endEditing();
    }
}

void deliverKeyboard(const SDL_Event& event) {
    TextInputBox* box = SceneRunner::getInstance()->takesInput() ? TextInputBox::focused() : nullptr;
    // SDL_TEXTINPUT brings finished text, SDL_TEXTEDITING what an input method is still composing.
    if (box && event.type == SDL_TEXTINPUT)
        box->type(event.text.text);
    else if (box && event.type == SDL_TEXTEDITING)
        box->compose(event.edit.text);
    else if (box && event.type == SDL_KEYDOWN)
        deliverKey(*box, event.key.keysym);
}

std::optional<SdlWindow::Report> reportOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return SdlWindow::Report::Closed;
    if (event.type != SDL_WINDOWEVENT)
        return std::nullopt;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        return SdlWindow::Report::Minimized;
    if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        return SdlWindow::Report::Restored;
    return std::nullopt;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::optional<Size> size) {
    // The hints come before the video subsystem starts, as some are read then. Without this one
    // SDL would also send each finger as a mouse, and a touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window count as a click in it as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && hasDisplay()) {
        // Or else the software renderer loads all of OpenGL, some 100 MB, only to show its finished picture.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const Size wanted = size.value_or(defaultSize());
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(wanted.width),
                                  int(wanted.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        ErrorLog("Cannot open a window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(window, renderer);
}

SdlWindow::SdlWindow(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer)
    : window(sdlWindow), device(std::make_unique<SdlRenderer>(sdlRenderer)) {
    // SDL can switch text input on by itself when video starts; it stays off here until
    // setTextInput is given a box.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window and must go before it.
    device.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setTextInput(std::optional<Rect> box) {
    if (!box) {
        SDL_StopTextInput();
        return;
    }
    // The box comes in pixels while SDL wants window units: 800 units over 1600 pixels give 0.5,
    // so an x of 300 becomes 150.
    const float units = sizeInUnits().width / device->outputSize().width;
    const SDL_Rect place{int(box->x * units), int(box->y * units), int(box->width * units), int(box->height * units)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

std::vector<SdlWindow::Report> SdlWindow::pumpEvents(int waitMs) {
    std::vector<Report> reports;
    SDL_Event event;
    // Only the first fetch may wait, and only with a time above 0; the rest just empty the queue.
    for (int got = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event); got != 0;
         got = SDL_PollEvent(&event)) {
        if (const auto report = reportOf(event))
            reports.push_back(*report);
        deliverPointer(event);
        deliverKeyboard(event);
    }
    return reports;
}

void SdlWindow::copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlWindow::deliverPointer(const SDL_Event& event) {
    SceneRunner& runner = *SceneRunner::getInstance();
    const auto mouse = [this](int x, int y) { return Touch{kMouseTouchId, toScene({float(x), float(y)})}; };
    const auto finger = [&] {
        // SDL gives finger positions as fractions of the window, from 0 to 1.
        const Vec2 point{event.tfinger.x * sizeInUnits().width, event.tfinger.y * sizeInUnits().height};
        return Touch{static_cast<int>(event.tfinger.fingerId & INT32_MAX), toScene(point)};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            runner.beginTouch(mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            runner.endTouch(mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Motion is passed on with no button held as well, so the runner also gets moves that no
        // beginTouch came before.
        runner.moveTouch(mouse(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        runner.turnWheel(mouse(event.wheel.mouseX, event.wheel.mouseY).location, event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        runner.beginTouch(finger());
        break;
    case SDL_FINGERMOTION:
        runner.moveTouch(finger());
        break;
    case SDL_FINGERUP:
        runner.endTouch(finger());
        break;
    default:
        break;
    }
}

Vec2 SdlWindow::toScene(Vec2 point) const {
    const SceneRunner& runner = *SceneRunner::getInstance();
    const Vec2 pixel = point * (device->outputSize().width / sizeInUnits().width);
    // Falls back on the origin when the transform cannot be undone.
    return runner.sceneToPixels(runner.getViewport()).unapply(pixel).value_or(Vec2{});
}

Size SdlWindow::sizeInUnits() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // At least 1 each, because the scale factors divide by the width.
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}
