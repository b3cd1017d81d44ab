#pragma once

#include "Game/Layer/Base/PopUpLayer.h"

class LocalRootScene;

/// A pop-up of the local hub: a frame that grows when it enters, and shrinks when it closes.
class HubPopUp : public BasePopUpLayer {
public:
    /// Animates the frame out, then removes the pop-up. Only the first call counts.
    void hide();

protected:
    [[nodiscard]] static LocalRootScene& hub();
    /// A message over everything, which the player closes.
    static void showInfoDialog(const std::string& text);

    void addFrame(Size size, Vec2 center);
    /// On the frame's top right corner.
    ButtonItem* addCloseButton(float scale = 1);
    [[nodiscard]] bool isClosing() const { return closing; }

    /// Whether the host is told that a pop-up is in front, so that it can move its advertising.
    [[nodiscard]] virtual bool reportsScreenCode() const { return true; }
    virtual void onBtnCloseCallback(ButtonItem* sender);
    /// When the frame starts to shrink, and when the pop-up has been removed.
    virtual void onHide() {}
    virtual void onHideDoneCallback() {}
    void onEnter() override;
    void onExit() override;

    GraphNode* frame = nullptr;

private:
    bool closing = false;
};
