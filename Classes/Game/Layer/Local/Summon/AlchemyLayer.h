#pragma once

#include "Game/Layer/Base/BaseRootChildLayer.h"

class ButtonItem;
class ButtonMenu;

/// The hub's summon page: a magic circle with the button that opens the monster list, and the player's gold.
class AlchemyLayer : public BaseRootChildLayer {
public:
    /// The summoning show plays in the same room.
    static constexpr const char* kRoomPicture = "main_back_summon_01.png";
    static constexpr const char* kCirclePicture = "main_back_summon_02.png";

    /// The hub must exist, with its rectangles laid out.
    static Ref<AlchemyLayer> create() { return createNode<AlchemyLayer>(); }
    bool init();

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
