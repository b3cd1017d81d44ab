#pragma once

#include "Game/Object/Battle/PartySprite.h"

/// The hero, idling from the start.
class PlayerSprite : public PartySprite {
public:
    static Ref<PlayerSprite> create() { return createNode<PlayerSprite>(); }
    bool init();

    /// Hops on the spot every few seconds, until animate or die.
    void attack();
};
