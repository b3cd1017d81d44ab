#pragma once

#include "Game/Layer/Base/BaseRootChildLayer.h"

class ButtonItem;
class ButtonMenu;

/// The hub's summon page: a magic circle with the button that opens the monster list, and the player's gold.
class AlchemyLayer : public BaseRootChildLayer {
public:
    /// The hub must exist, with its rectangles laid out.
    static Ref<AlchemyLayer> create() { return createNode<AlchemyLayer>(); }
    bool init();

    /// The summoning room's picture, stretched to the window's height.
    [[nodiscard]] static Ref<GraphNode> createBackdrop();

    void enable() override;
    void disable() override;
    void setMenuEnable(bool enable);

protected:
    void onEnter() override;

private:
    void initBackground(const Rect& area);
    void initMenu(const Rect& area);
    void onClickAlchemyList(ButtonItem* sender);

    ButtonMenu* menu = nullptr;
};
