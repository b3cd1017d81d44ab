#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

class ButtonItem;

/// A pop-up around one frame, which grows as the pop-up enters and shrinks as it closes.
class FramedPopUp : public BasePopUpLayer {
public:
    /// Animates the frame out, then removes the pop-up, which meanwhile answers neither taps nor events.
    /// Only the first call counts.
    void hide();
    /// Runs when hide has removed the pop-up.
    void setOnClosed(std::function<void()> callback) { onClosed = std::move(callback); }

protected:
    /// Part of every set-up.
    void addFrame(Size size, Vec2 center);
    [[nodiscard]] Size frameSize() const { return frame->getContentSize(); }

    /// What a button does that closes the pop-up.
    void clickAndHide();
    virtual void onBtnCloseCallback(ButtonItem*) { clickAndHide(); }
    [[nodiscard]] bool isClosing() const { return closing; }
    /// When the frame starts to shrink.
    virtual void onHide() {}
    void onEnter() override { animateIn(frame); }

    GraphNode* frame = nullptr;

private:
    std::function<void()> onClosed;
    bool closing = false;
};
