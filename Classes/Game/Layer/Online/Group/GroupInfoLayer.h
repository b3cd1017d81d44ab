#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"

class PopUpLayer;

/// The group's name, id and members. It shows the stored members at once, and the server's when they arrive.
/// A touch anywhere but on its button copies the id to the clipboard.
class GroupInfoLayer : public OnlinePopUp {
public:
    static Ref<GroupInfoLayer> create() { return createNode<GroupInfoLayer>(); }
    bool init();

    /// For the button of a message that should close this pop-up with it.
    void onPopUpNotifyGetGroupInfoFailedDone(PopUpLayer* message);

protected:
    void onEnter() override;
    bool onTouchBegin(const Touch& touch) override;

private:
    void onSyncGroupInfoDone();
    void copyGroupIDHandler();
    void copyGroupIDToClipboard() const;
    void resumeTouchAfterCopy() { copying = false; }

    std::string groupId;
    TextNode* idText = nullptr;
    TextNode* memberList = nullptr;
    float memberListRoom = 0; ///< Its greatest height, in points.
    bool copying = false;
};
