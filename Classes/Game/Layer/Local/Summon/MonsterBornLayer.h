#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"
#include "Game/Object/Boss/MonsterBornSprite.h"

/// The summoning show, a child of the monster list. It cannot be skipped, and mutes the music from its set-up on.
class MonsterBornLayer : public BasePopUpLayer, public MonsterBornDelegate {
public:
    /// Hidden until showMonster.
    static Ref<MonsterBornLayer> create() { return createNode<MonsterBornLayer>(); }
    bool init();

    /// A monster that the player already owns.
    [[nodiscard]] int getsoldierID() const { return soldierId; }
    void setsoldierID(int id) { soldierId = id; }

    /// Plays the show. For a monster without a picture it ends at once.
    void showMonster();
    /// Hands back to the list and brings the music back.
    void monsterBornDidShow() override;

    /// The steps of a summoning in a pot, which the show leaves out. They act on the child with kPotTag, if any.
    void showLag();
    void playSoundLag();
    void closeDoor();
    void showSmoke() {}
    void endMonsterAnimation() {}

    static constexpr int kPotTag = 2;

private:
    void showCircle();
    void hideBackGround();
    void showMainFrame();
    void showParticle();
    void showText();
    void playSoundSuccess();

    int soldierId = 0;
    ImageNode* circle = nullptr;
    GraphNode* flash = nullptr;
    GraphNode* shade = nullptr;
    ImageNode* plate = nullptr;
    ImageNode* logo = nullptr;
};
