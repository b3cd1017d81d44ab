#pragma once

#include "Game/Layer/Base/BaseRootScene.h"
#include "Game/Layer/Base/SceneSheets.h"
#include "Game/Layer/Story/NarrationLayer.h"
#include "Game/Model/Balance/GameWorld.h"

class ButtonMenu;
class PlayerSprite;

/// The map on which the player picks a world, and where the opening, the call to the castle and an ending that is
/// still due are told. Of its base it uses only the message dialog.
class SelectWorldScene : public BaseRootScene {
public:
    static Ref<SelectWorldScene> create() { return createNode<SelectWorldScene>(); }
    bool init();

private:
    std::vector<Ref<ButtonItem>> generateButtons() override { return {}; }
    std::vector<Ref<BaseRootChildLayer>> generateLayers() override { return {}; }
    void onEnter() override;
    void onTransitionFinished() override;

    void addWorldButtons(float scale);
    void addMarker(float scale);
    [[nodiscard]] ButtonItem* buttonOf(GameWorldID world) const;
    /// The foot of a world's button, for a map of the given size stretched over the window.
    [[nodiscard]] static Vec2 posForWorld(GameWorldID world, Size designSize);
    [[nodiscard]] Vec2 markerPlaceOn(GameWorldID world) const;
    [[nodiscard]] static Action generateActionForWorldSprite();

    [[nodiscard]] static NarrationLayer::NarrationType dueNarration();
    void prepareOpening(NarrationLayer& narration);
    void revealCastle(NarrationLayer& narration);

    void onBtnChooseWorldCallback(ButtonItem* sender);
    void landOn(GameWorldID world);
    void showPopUpConfirm(GameWorldID world);
    void onPopUpConfirmChooseWorldOKCallback(PopUpLayer* dialog);

    SceneSheets sheets{{"main_select_world_1"}};
    ButtonMenu* worldMenu = nullptr;
    PlayerSprite* marker = nullptr;
    GameWorldID markedWorld = GameWorldID::World2;
};
