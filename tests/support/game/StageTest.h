#pragma once

#include "support/game/ScreenTest.h"

/// An empty scene with the common sheets and a new game in the first world, for tests of single nodes.
class StageTest : public ScreenTest {
protected:
    ~StageTest() override;
    void SetUp() override;

    /// Puts a node on the stage.
    template <class Node>
    static Node* add(const Ref<Node>& node, Vec2 position = {}) {
        node->setPosition(position);
        return scene().addChild(node);
    }

    [[nodiscard]] static const std::string& frameOf(const ImageNode* image) { return image->getFrame()->name; }
};
