/*
 * Renders a node into a texture the size of the viewport and wraps it as a sprite frame.
 */
#include "engine/scene/OffscreenTarget.h"

#include "engine/render/Canvas.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneRunner.h"

FrameRef OffscreenTarget::capture(GraphNode& node, Rgba background) {
    const SceneRunner& runner = *SceneRunner::getInstance();
    if (!runner.getWindow())
        return nullptr;
    Renderer& renderer = runner.getWindow()->renderer();
    const Rect pixels{0, 0, runner.getViewport().width, runner.getViewport().height};
    auto target = renderer.createTarget(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (!target)
        return nullptr;
    renderer.begin(target.get(), background);
    {
        Canvas canvas(renderer, pixels);
        // Ancestors take no part: the node's own transform applies directly to the scene.
        node.visit(canvas, {runner.sceneToPixels(pixels), {}});
    }
    // The frame covers the viewport's pixels but measures itself in scene points.
    return std::make_shared<SpriteFrame>(SpriteFrame{"", std::move(target), pixels, runner.getWindowSize()});
}
