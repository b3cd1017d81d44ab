/*
 * Keeps two scenes drawn at once beneath its own children, and builds a fade on that. The fade is
 * timed by one action sequence on a colour quad, which switches the scenes' visibility while the
 * quad covers them. The sequence's last step raises the flag that ends the transition.
 */
#include "engine/scene/SceneTransition.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorQuad.h"

namespace {

class FadeTransition final : public SceneTransition {
public:
    bool init(float seconds, Ref<SceneRoot> scene, Color through) {
        veil = addChild(ColorQuad::create({through.r, through.g, through.b, 0}));
        return SceneTransition::init(seconds, std::move(scene));
    }

private:
    void onEnter() override {
        incoming->setVisible(false);
        // A duration of 1 gives 0.5 to each fade. The switch comes between them, with the veil at
        // its fullest, so the cut doesn't show.
        veil->runAction(act::sequence(act::fadeIn(duration / 2), act::call([this] { hideOutgoingShowIncoming(); }),
                                      act::fadeOut(duration / 2), act::call([this] { finish(); })));
    }

    ColorQuad* veil = nullptr;
};

} // namespace

bool SceneTransition::init(float seconds, Ref<SceneRoot> scene) {
    duration = seconds;
    incoming = std::move(scene);
    return incoming != nullptr;
}

Ref<SceneTransition> SceneTransition::fade(float seconds, Ref<SceneRoot> scene, Color through) {
    return createNode<FadeTransition>(seconds, std::move(scene), through);
}

void SceneTransition::hideOutgoingShowIncoming() {
    incoming->setVisible(true);
    if (outgoing)
        outgoing->setVisible(false);
}

void SceneTransition::draw(Canvas& canvas, const Brush& brush) {
    incoming->visit(canvas, brush);
    if (outgoing)
        outgoing->visit(canvas, brush);
}
