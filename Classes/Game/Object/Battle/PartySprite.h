#pragma once

#include "Game/Object/GameObjectSprite.h"

/// What the player and the fellows have in common: they idle, and they fall.
class PartySprite : public GameObjectSprite {
public:
    /// Stops every action, and idles after a random pause, so that the party does not move in step.
    void animate();
    void animateForever();
    /// Stops every action, falls and stays down.
    void die();
};
