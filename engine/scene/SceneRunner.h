#pragma once

#include "engine/scene/SceneRoot.h"
#include "engine/scene/TouchDispatcher.h"

class SceneTransition;
class Window;

/// Owns the window and the running scene, and takes them through the frames that the host calls for.
class SceneRunner {
public:
    using WindowOpener = std::function<std::unique_ptr<Window>(const std::string& title)>;

    static SceneRunner* getInstance();

    // For the game.

    [[nodiscard]] Window* getWindow() const { return window.get(); }
    /// Asks the host for a window. False when it has none to give.
    bool openWindow(const std::string& title);
    /// In pixels.
    [[nodiscard]] Size getFrameSize() const;
    /// Fixes the scene's width in points; its height follows the shape that the window has now. A window that
    /// changes its shape later gets bars.
    void setDesignWidth(float points);
    /// In points.
    [[nodiscard]] Size getWindowSize() const { return windowSize; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }
    [[nodiscard]] double getFrameInterval() const { return frameInterval; }

    /// A scene, or a transition to one, takes over when this frame ends, or else when the transition under way
    /// has. Of several the last counts; null is passed over.
    void replaceScene(Ref<SceneRoot> scene);
    /// During a transition, the transition.
    [[nodiscard]] SceneRoot* getRunningScene() const { return running.get(); }
    /// While the frame loop is stopped no time passes and nothing is drawn or touched.
    void stopFrameLoop();
    void startFrameLoop() { looping = true; }

    // For the host.

    void setWindowOpener(WindowOpener opener) { windowOpener = std::move(opener); }
    /// One frame's actions, then its timers, then a change of scene.
    void update(float seconds);
    /// Draws the scene into the window, without presenting it.
    void draw();
    /// Ends the scene, empties the picture caches and closes the window. The runner can start again afterwards.
    void shutDown();

    /// False during a transition, from the moment one is asked for, and while the frame loop is stopped.
    [[nodiscard]] bool takesInput() const;
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void turnWheel(Vec2 location, float notches);

    /// The part of the window that shows the scene, in pixels from the top left.
    [[nodiscard]] Rect getViewport() const;
    [[nodiscard]] Transform sceneToPixels(const Rect& viewport) const;

private:
    SceneRunner();
    ~SceneRunner();

    [[nodiscard]] SceneTransition* runningTransition() const;
    void endTransition(SceneTransition& transition);
    void startNextScene();
    void endRunningScene();

    WindowOpener windowOpener;
    std::unique_ptr<Window> window;
    Size windowSize;
    double frameInterval = 0;
    bool looping = true;
    Ref<SceneRoot> running;
    Ref<SceneRoot> next;
    TouchDispatcher touches;
};
