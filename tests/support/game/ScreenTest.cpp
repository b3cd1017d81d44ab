/*
 * Drives the scene runner by hand, and finds, reads and touches what it shows. Time goes through
 * step, which moves the wall clock and the runner together; the waits are loops around it.
 * Searches walk the visible part of the scene graph, and the tap helpers pass what they find to
 * the touch functions. Pixels are read only after present has drawn the current state.
 */
#include "support/game/ScreenTest.h"

#include "engine/files/FileAccess.h"
#include "engine/render/FrameCache.h"
#include "engine/widgets/TextInputBox.h"
#include "support/game/HeadlessWindow.h"

#include <filesystem>
#include <thread>

namespace {

constexpr float kPixelsPerPoint = 2;
constexpr double kPopUpSeconds = 0.25;
constexpr auto kLongestRealWait = std::chrono::seconds(120);

// Collects a parent before its children, and siblings in their stored order. A hidden node leaves
// out its whole subtree, even children that are marked visible themselves.
void collectShowing(GraphNode& node, std::vector<GraphNode*>& found) {
    if (!node.isVisible())
        return;
    found.push_back(&node);
    for (const auto& child : node.getChildren())
        collectShowing(*child, found);
}

} // namespace

ScreenTest::ScreenTest() {
    FileAccess::getInstance()->setPackageDirectory(MORROWKEEP_PACKAGE_DIR);
    FileAccess::getInstance()->setSearchPaths({"particle", "images", "data", "fonts", "sounds", "animation_data"});
    runner().setWindowOpener(
        [this](const std::string&) { return std::make_unique<HeadlessWindow>(windowPoints * kPixelsPerPoint); });
}

ScreenTest::~ScreenTest() {
    runner().shutDown();
    // The opener captures this test, while the runner is a singleton that outlives it.
    runner().setWindowOpener(nullptr);
    std::set<std::string> sounds = audio.preloaded;
    sounds.insert(audio.effects.begin(), audio.effects.end());
    sounds.insert(audio.tracks.begin(), audio.tracks.end());
    // The set checks a sound once however often it was played, and EXPECT lets the loop report all
    // that are missing.
    for (const std::string& sound : sounds)
        EXPECT_TRUE(FileAccess::getInstance()->exists(sound)) << "The package lacks " << sound;
}

SceneRoot& ScreenTest::openStage(const std::vector<std::string>& sheets) {
    runner().openWindow("test");
    runner().setDesignWidth(windowPoints.width);
    FrameCache::getInstance()->setContentScale(kPixelsPerPoint);
    for (const std::string& sheet : sheets)
        FrameCache::getInstance()->addSheet(sheet + ".plist");
    show(std::make_shared<SceneRoot>());
    return scene();
}

void ScreenTest::show(const Ref<SceneRoot>& newScene) {
    runner().replaceScene(newScene);
    // A step of zero length lets the runner take up the new scene without game time passing.
    step(0);
}

HeadlessWindow& ScreenTest::window() {
    return static_cast<HeadlessWindow&>(*runner().getWindow());
}

void ScreenTest::step(float seconds) {
    // The clock moves first, so code that reads it during the update sees the time at the frame's
    // end.
    clock.advance(seconds);
    runner().update(seconds);
}

void ScreenTest::wait(double seconds, float frameSeconds) {
    // The count is rounded: 0.25 seconds at 1/60 make 15 frames, and less than half a frame makes
    // none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        step(frameSeconds);
}

void ScreenTest::idle(double seconds) {
    constexpr int kFrames = 20;
    constexpr float kLongFrameSeconds = 0.1F;
    for (int frame = 0; frame < kFrames; ++frame) {
        // step adds the last 0.1 seconds of each share itself. For an hour, each of the 20 frames
        // moves the clock by 179.9 + 0.1 = 180 seconds, while animations see 2 seconds in all. The
        // time asked for should be at least those 2 seconds, or this advance is negative.
        clock.advance(seconds / kFrames - kLongFrameSeconds);
        step(kLongFrameSeconds);
    }
}

bool ScreenTest::waitUntil(const std::function<bool()>& condition, double withinSeconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (; !condition() && withinSeconds > 0; withinSeconds -= kFrameSeconds)
        step();
    return condition();
}

bool ScreenTest::waitForThreads(const std::function<bool()>& condition) {
    // The deadline is on the real steady clock, because the test's own clock stands still in this
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + kLongestRealWait;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step(0);
    }
    return condition();
}

void ScreenTest::waitForScene() {
    ASSERT_TRUE(waitUntil([] { return runner().takesInput(); }));
}

std::vector<GraphNode*> ScreenTest::showingNodes(GraphNode& root) {
    std::vector<GraphNode*> found;
    collectShowing(root, found);
    return found;
}

TextNode* ScreenTest::findText(std::string_view part) {
    TextNode* match = nullptr;
    // Going on after a match lets the last one win.
    for (TextNode* label : findAll<TextNode>())
        match = label->getText().find(part) != std::string::npos ? label : match;
    return match;
}

ImageNode* ScreenTest::findFrame(std::string_view frameName) {
    ImageNode* match = nullptr;
    for (ImageNode* image : findAll<ImageNode>())
        match = image->getFrame() && image->getFrame()->name == frameName ? image : match;
    return match;
}

std::vector<std::string> ScreenTest::texts(GraphNode& root) {
    std::vector<std::string> found;
    for (const TextNode* label : findAll<TextNode>(root))
        found.push_back(label->getText());
    return found;
}

void ScreenTest::present() {
    runner().draw();
    runner().getWindow()->renderer().present();
}

void ScreenTest::shoot(const std::string& name) {
    present();
    std::filesystem::create_directories("shots");
    window().savePng("shots/" + name + ".png");
}

Color ScreenTest::colorAt(Vec2 point) {
    present();
    // Scene points become window pixels through the current viewport, and the casts drop the
    // fraction.
    const Vec2 pixel = runner().sceneToPixels(runner().getViewport()).apply(point);
    return window().pixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void ScreenTest::tap(Vec2 point) {
    runner().beginTouch({0, point});
    runner().endTouch({0, point});
    step();
}

void ScreenTest::tap(const GraphNode* node) {
    // The assertion leaves only this function; the calling test runs on, already marked as failed.
    ASSERT_TRUE(node) << "Nothing to tap among " << testing::PrintToString(texts());
    // The world box takes the node's parents into account, as touches are given in scene
    // coordinates.
    tap(node->getWorldBox().center());
    wait(kPopUpSeconds);
}

void ScreenTest::tapText(std::string_view part) {
    SCOPED_TRACE(part);
    tap(findText(part));
}

void ScreenTest::tapFrame(std::string_view frameName) {
    SCOPED_TRACE(frameName);
    tap(findFrame(frameName));
}

void ScreenTest::drag(Vec2 from, Vec2 to) {
    runner().beginTouch({0, from});
    runner().moveTouch({0, to});
    // The finger rests before it lifts, so that nothing coasts.
    wait(kPopUpSeconds);
    runner().endTouch({0, to});
    step();
}

void ScreenTest::type(const std::string& text) {
    ASSERT_TRUE(TextInputBox::focused()) << "No box is being edited";
    TextInputBox::focused()->type(text);
}
