#pragma once

#include "Game/Layer/Base/FramedPopUp.h"
#include "Game/Layer/Base/PopUpLayer.h"

class LocalRootScene;

/// A pop-up of the local hub. It is made only while that hub exists.
class HubPopUp : public FramedPopUp {
protected:
    [[nodiscard]] static LocalRootScene& hub();
    /// Where a list has room. In a wide window the hub's area is lower than two rows, so it covers the bars as well.
    [[nodiscard]] static Rect listRoom(const Rect& hubArea);
    /// A message over everything, which the player closes.
    static void showInfoDialog(const std::string& text);

    /// On the frame's top right corner.
    ButtonItem* addCloseButton(float scale = 1);

    /// Whether the host is told that a pop-up is in front, so that it can move its advertising.
    [[nodiscard]] virtual bool reportsScreenCode() const { return true; }
    void onEnter() override;
    void onExit() override;
};
