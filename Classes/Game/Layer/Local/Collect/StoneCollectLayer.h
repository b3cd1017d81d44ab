#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"
#include "Game/Model/CurrencyModel.h"

/// Tells the player which stone the collector has picked up.
class StoneCollectLayer : public BasePopUpLayer {
public:
    static Ref<StoneCollectLayer> create(CurrencyType stone) { return createNode<StoneCollectLayer>(stone); }
    bool init(CurrencyType stone);

    void remove();

private:
    void onEnter() override { animateIn(frame); }
    void onClickOK();

    GraphNode* frame = nullptr;
};
