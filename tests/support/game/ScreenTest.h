#pragma once

#include "engine/scene/ImageNode.h"
#include "engine/scene/SceneRunner.h"
#include "engine/text/TextNode.h"
#include "support/EngineTest.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"

class HeadlessWindow;

/// A window without a display over the shipped package, with the hands and eyes of a player. Frames pass only when
/// the test steps them. A picture, font or sound that is asked for and missing fails the test.
class ScreenTest : public EngineTest {
protected:
    static constexpr float kFrameSeconds = 1.0F / 60;

    ScreenTest();
    ~ScreenTest() override;

    /// For tests of single nodes: opens the window, loads the sheets and runs an empty scene.
    SceneRoot& openStage(const std::vector<std::string>& sheets = {});
    void show(const Ref<SceneRoot>& newScene);

    [[nodiscard]] static SceneRunner& runner() { return *SceneRunner::getInstance(); }
    [[nodiscard]] static SceneRoot& scene() { return *runner().getRunningScene(); }
    [[nodiscard]] static HeadlessWindow& window();

    // Time. The wall clock moves with the frames.

    void step(float seconds = kFrameSeconds);
    /// Longer frames get through much time quickly.
    void wait(double seconds, float frameSeconds = kFrameSeconds);
    /// Lets hours or years pass on the wall clock, in a few frames. The game goes by that clock; animations do not.
    void idle(double seconds);
    /// Steps until the condition holds; false when it did not within the game time given.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double withinSeconds = 30);
    /// The same for what another thread must do first: it gives up after real seconds, and lets no game time pass.
    [[nodiscard]] bool waitForThreads(const std::function<bool()>& condition);
    /// Until the transition is over.
    void waitForScene();

    // Eyes. They see only what is showing, and of several matches the one drawn last.

    template <class Node>
    [[nodiscard]] static std::vector<Node*> findAll(GraphNode& root = scene()) {
        std::vector<Node*> found;
        for (GraphNode* node : showingNodes(root)) {
            if (auto* match = dynamic_cast<Node*>(node))
                found.push_back(match);
        }
        return found;
    }
    template <class Node>
    [[nodiscard]] static Node* find(GraphNode& root = scene()) {
        const auto found = findAll<Node>(root);
        return found.empty() ? nullptr : found.back();
    }
    /// A text that holds the given one.
    [[nodiscard]] static TextNode* findText(std::string_view part);
    [[nodiscard]] static ImageNode* findFrame(std::string_view frameName);
    [[nodiscard]] static std::vector<std::string> texts(GraphNode& root = scene());
    /// Draws the frame and shows it, for the window's pixels to be read.
    static void present();
    /// Draws the frame and writes it to tests/shots/<name>.png in the build folder.
    static void shoot(const std::string& name);
    /// Draws the frame and gives its colour at a point of the scene.
    [[nodiscard]] static Color colorAt(Vec2 point);

    // Hands.

    /// Down, up, and one frame.
    void tap(Vec2 point);
    /// These tap the centre and then wait for a pop-up to open or close. Nothing to tap fails the test.
    void tap(const GraphNode* node);
    void tapText(std::string_view part);
    void tapFrame(std::string_view frameName);
    void drag(Vec2 from, Vec2 to);
    /// Into the box being edited.
    void type(const std::string& text);

    TestClock clock;
    TestRandom random;
    /// The window has two pixels a point. Set this before it opens.
    Size windowPoints{320, 568};

private:
    static std::vector<GraphNode*> showingNodes(GraphNode& root);
};
