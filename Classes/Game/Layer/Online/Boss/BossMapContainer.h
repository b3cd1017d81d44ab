#pragma once

#include "engine/widgets/ButtonItem.h"

class ButtonMenu;

/// The online hub's tall map: one portal for each group boss from the bottom up, and the player below the current
/// one. All that it shows follows from the stored boss.
class BossMapContainer : public GraphNode {
public:
    /// The lock over boss n has the tag kLockTagBase + n. The portals are the menu's items, tagged with their boss.
    enum Tag { kLockTagBase = 3, kPortalMenuTag = 1000, kMarkerTag };
    /// Of the picture inside a portal.
    static constexpr int kBossPictureTag = 0;

    static Ref<BossMapContainer> create(float width, const ButtonItem::Callback& onPortal) {
        return createNode<BossMapContainer>(width, onPortal);
    }
    bool init(float width, const ButtonItem::Callback& onPortal);

    /// Marks every portal for the stored boss, and has the hub scroll to the player.
    void updateMap(bool animated);
    /// Opens a portal in place of the one before it and puts the player on it, whatever the stored boss.
    void unlockBoss(int boss);
    void disableTouch();

private:
    void addBackgrounds(float width);
    void addPortal(int boss, const ButtonItem::Callback& onPortal);
    void addLock(int boss);
    /// False when the stored boss has no portal.
    bool markProgress();
    void markPortal(ButtonItem& portal, int currentBoss);
    void scrollToMarker(bool animated);
    [[nodiscard]] Vec2 portalCenter(int boss) const;

    ButtonMenu* portals = nullptr;
    GraphNode* marker = nullptr;
};
