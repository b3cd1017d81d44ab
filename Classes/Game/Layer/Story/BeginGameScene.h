#pragma once

#include "Game/Layer/Story/CommandTextLayer.h"
#include "engine/scene/SceneRoot.h"

/// Tells the opening story and the instructions after a reset of the game, then leaves for the hub.
class BeginGameScene : public SceneRoot, private CommandTextLayerDelegate {
public:
    static Ref<BeginGameScene> create() { return createNode<BeginGameScene>(); }
    bool init();

private:
    void onTransitionFinished() override;
    void runNextTextScheudle(float) { runNextText(); }
    void runNextText();
    void commandTextLayerDidPlayDone(int textTag) override;

    int textIndex = 0; ///< From 1.
    CommandTextLayer* textBox = nullptr;
};
