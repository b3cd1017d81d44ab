/*
 * Owns the window and the running scene, and drives both frame by frame. update advances actions
 * and timers, frees removed nodes and only then changes scenes, so no node callback is on the
 * stack when a scene goes. replaceScene merely stores the next scene. A transition runs as a scene
 * of its own that holds the outgoing and incoming ones; when it finishes, the incoming scene takes
 * its place. Input reaches nodes only while no change is waiting or under way.
 */
#include "engine/scene/SceneRunner.h"

#include "engine/actions/ActionRunner.h"
#include "engine/base/FrameScheduler.h"
#include "engine/render/AnimationStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureStore.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneTransition.h"
#include "engine/text/GlyphCache.h"
#include "engine/widgets/TextInputBox.h"

#include <utility>

SceneRunner::SceneRunner() = default;
SceneRunner::~SceneRunner() = default;

SceneRunner* SceneRunner::getInstance() {
    static auto* instance = new SceneRunner;
    return instance;
}

bool SceneRunner::openWindow(const std::string& title) {
    window = windowOpener ? windowOpener(title) : nullptr;
    if (!window)
        return false;
    TextureStore::getInstance()->setRenderer(&window->renderer());
    GlyphCache::getInstance()->setRenderer(&window->renderer());
    return true;
}

Size SceneRunner::getFrameSize() const {
    return window ? window->renderer().outputSize() : Size{};
}

void SceneRunner::setDesignWidth(float points) {
    const Size frame = getFrameSize();
    // Rounds the height up to a whole point: a frame of 1000 by 1501 at width 500 gives 750.5, so
    // 751. Without a frame width the scene is square.
    windowSize = {points, frame.width > 0 ? std::ceil(frame.height * points / frame.width) : points};
}

void SceneRunner::replaceScene(Ref<SceneRoot> scene) {
    // A later call before the next change replaces the waiting scene, which then never enters.
    if (scene)
        next = std::move(scene);
}

void SceneRunner::stopFrameLoop() {
    touches.cancelAll();
    looping = false;
}

void SceneRunner::update(float seconds) {
    if (!looping)
        return;
    TextureStore::getInstance()->update();
    ActionRunner::getInstance()->update(seconds);
    FrameScheduler::getInstance()->update(seconds);
    GraphNode::releaseRemovedNodes();
    if (SceneTransition* transition = runningTransition(); transition && transition->finished)
        endTransition(*transition);
    if (next && !runningTransition())
        startNextScene();
}

SceneTransition* SceneRunner::runningTransition() const {
    return dynamic_cast<SceneTransition*>(running.get());
}

void SceneRunner::endTransition(SceneTransition& transition) {
    // Taken out of the transition first, so that endRunningScene does not exit the scene about to
    // take over. It entered when the transition began and now needs only finishTransition.
    const Ref<SceneRoot> incoming = std::exchange(transition.incoming, nullptr);
    endRunningScene();
    running = incoming;
    running->setVisible(true);
    running->finishTransition();
}

void SceneRunner::startNextScene() {
    touches.cancelAll();
    // Emptied before any scene enters, so a replaceScene call from onEnter is kept for a later
    // update.
    const Ref<SceneRoot> scene = std::exchange(next, nullptr);
    if (auto* transition = dynamic_cast<SceneTransition*>(scene.get())) {
        // The outgoing scene is not exited here; it keeps running until the transition ends.
        transition->outgoing = std::exchange(running, scene);
        transition->incoming->enter();
        transition->enter();
        return;
    }
    endRunningScene();
    running = scene;
    running->enter();
    running->finishTransition();
}

void SceneRunner::endRunningScene() {
    // The two scenes are held by the transition's own fields, so its exit alone is not relied on
    // to reach them. Either may be null here.
    if (const SceneTransition* transition = runningTransition()) {
        for (const auto& scene : {transition->outgoing, transition->incoming}) {
            if (scene)
                scene->exit();
        }
    }
    if (running)
        running->exit();
    GraphNode::releaseRemovedNodes();
    running = nullptr;
}

void SceneRunner::draw() {
    if (!window)
        return;
    Renderer& renderer = window->renderer();
    renderer.begin(nullptr, {0, 0, 0, kOpaque});
    const Rect viewport = getViewport();
    Canvas canvas(renderer, viewport);
    if (running)
        running->visit(canvas, {sceneToPixels(viewport), {}});
}

// Lets go of nodes, frames and caches before the window, whose renderer they were made with. The
// stores lose their renderer pointer before it dies.
void SceneRunner::shutDown() {
    touches = {};
    endRunningScene();
    // Cleared after the running scene has ended, since an onExit may have asked for another.
    next = nullptr;
    // Stopped actions may still hold frames.
    ActionRunner::getInstance()->update(0);
    GraphNode::releaseRemovedNodes();
    AnimationStore::getInstance()->clear();
    FrameCache::getInstance()->clear();
    TextureStore::getInstance()->setRenderer(nullptr);
    GlyphCache::getInstance()->setRenderer(nullptr);
    window = nullptr;
    // Lets update work again if a window is opened later.
    looping = true;
}

bool SceneRunner::takesInput() const {
    return looping && running && !next && !runningTransition();
}

void SceneRunner::beginTouch(const Touch& touch) {
    if (!takesInput() || !running->getContentRect().contains(touch.location))
        return;
    // A touch outside the focused box ends its editing and still goes on to the nodes.
    if (TextInputBox* box = TextInputBox::focused(); box && !box->containsWorldPoint(touch.location))
        box->endEditing();
    touches.begin(*running, touch);
}

void SceneRunner::moveTouch(const Touch& touch) {
    if (takesInput())
        touches.move(touch);
}

void SceneRunner::endTouch(const Touch& touch) {
    if (takesInput())
        touches.end(touch);
}

void SceneRunner::turnWheel(Vec2 location, float notches) {
    if (takesInput())
        touches.turnWheel(*running, location, notches);
}

Rect SceneRunner::getViewport() const {
    const Size frame = getFrameSize();
    if (windowSize.width <= 0 || windowSize.height <= 0)
        return {0, 0, frame.width, frame.height};
    // The scene's height was rounded up to a whole point, which must not cost the window a bar.
    const float fit = std::min(frame.width / windowSize.width, frame.height / (windowSize.height - 1));
    // With a frame of 1000 by 1501 and a scene of 500 by 751, fit is min(2, 1501 / 750) = 2. The
    // height of 1502 is then cut to 1501, and the full width stays in use.
    const Size shown{std::round(windowSize.width * fit), std::min(std::round(windowSize.height * fit), frame.height)};
    return {std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2), shown.width,
            shown.height};
}

// Scene y points up and pixel y down, so the y axis is negative and the scene's origin lands on
// the viewport's bottom left. Needs a window size above 0.
Transform SceneRunner::sceneToPixels(const Rect& viewport) const {
    return {{viewport.width / windowSize.width, 0},
            {0, -viewport.height / windowSize.height},
            {viewport.x, viewport.maxY()}};
}
