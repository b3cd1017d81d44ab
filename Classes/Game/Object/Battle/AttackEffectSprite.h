#pragma once

#include "Game/Object/GameObjectSprite.h"

/// The flash on an enemy that is hit. Its look follows the field level.
class AttackEffectSprite : public GameObjectSprite {
public:
    static Ref<AttackEffectSprite> create() { return createNode<AttackEffectSprite>(); }
    bool init() { return GameObjectSprite::init("attack_effect"); }

    void animate(std::function<void()> callback);
};
