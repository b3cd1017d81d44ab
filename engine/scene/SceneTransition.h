#pragma once

#include "engine/scene/SceneRoot.h"

/// The scene that runs between two others. It draws the incoming scene, then the outgoing one, then its own
/// children; a derived transition hides whichever it does not want. Both scenes run meanwhile, without touches.
class SceneTransition : public SceneRoot {
public:
    /// False without a scene.
    bool init(float seconds, Ref<SceneRoot> scene);

    /// Fades the running scene out to a colour, and the new one in from it. Null without a scene.
    static Ref<SceneTransition> fade(float seconds, Ref<SceneRoot> scene, Color through = color::kBlack);

protected:
    /// When this frame ends the incoming scene takes over. Further calls change nothing.
    void finish() { finished = true; }
    void hideOutgoingShowIncoming();
    void draw(Canvas& canvas, const Brush& brush) override;

    float duration = 0;
    Ref<SceneRoot> incoming;
    Ref<SceneRoot> outgoing; ///< Set when the transition enters.

private:
    friend class SceneRunner;

    bool finished = false;
};
