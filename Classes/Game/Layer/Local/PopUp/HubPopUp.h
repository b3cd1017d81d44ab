#pragma once

#include "Game/Layer/Base/FramedPopUp.h"
#include "Game/Layer/Base/PopUpLayer.h"

class LocalRootScene;

/// A pop-up of the local hub. It is made only while that hub exists.
class HubPopUp : public FramedPopUp {
protected:
    [[nodiscard]] static LocalRootScene& hub();
    /// A message over everything, which the player closes.
    static void showInfoDialog(const std::string& text);

    /// On the frame's top right corner.
    ButtonItem* addCloseButton(float scale = 1);

    /// Whether the host is told that a pop-up is in front, so that it can move its advertising.
    [[nodiscard]] virtual bool reportsScreenCode() const { return true; }
    void onEnter() override;
    void onExit() override;
};
