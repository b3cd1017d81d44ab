#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

/// A cut-in: stacked pictures between two bands, with a burst of light turning behind those in front.
/// No screen shows one at present.
class AnimationLayer : public BasePopUpLayer {
public:
    static Ref<AnimationLayer> create() { return createNode<AnimationLayer>(); }

    /// Each takes the place of whatever the layer showed.
    void showCompleteFood() { show({"cutin_k_b_1.png", "cutin_k_b_2.png", "cutin_k_b_3.png"}); }
    void showCompleteAllFood() { show({"cutin_o_b_1.png", "cutin_o_b_2.png", "cutin_o_b_3.png", "cutin_o_b_4.png"}); }
    void showAfterSearch() { show({"cutin_n_b_1.png", "cutin_n_b_2.png", "cutin_n_b_3.png"}); }
    void showCompleteArea() { show({"cutin_g_b_1.png", "cutin_g_b_2.png", "cutin_g_b_3.png", "cutin_g_b_4.png"}); }
    void showCompleteAllAreas() { show({"cutin_m_b_1.png", "cutin_m_b_2.png", "cutin_m_b_3.png"}); }

private:
    /// The back picture, the one centred on it, then the figures that stand on its bottom edge.
    void show(const std::vector<std::string>& pictures);
    void addFrame(const Rect& picture);
    void addEmmision(const Rect& picture);
};
