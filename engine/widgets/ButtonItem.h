#pragma once

#include "engine/scene/ImageNode.h"

/// A button with a picture for each state. It takes touches through the ButtonMenu that is its parent.
class ButtonItem : public ImageNode {
public:
    /// Gets the button that was tapped.
    using Callback = std::function<void(ButtonItem*)>;

    ButtonItem();

    /// A state without a frame shows the normal one, which also gives the button its size.
    void setFrames(FrameRef normal, FrameRef pressed = nullptr, FrameRef disabled = nullptr);
    void setCallback(Callback function) { callback = std::move(function); }
    [[nodiscard]] bool isEnabled() const { return enabled; }
    void setEnabled(bool value);

    /// The finger came down on the button or slid onto it.
    virtual void selected();
    /// The finger slid off or was lifted.
    virtual void unselected();
    /// The finger was lifted on the button: an enabled one calls its callback.
    virtual void activate();

private:
    void showState();

    FrameRef normalFrame;
    FrameRef pressedFrame;
    FrameRef disabledFrame;
    Callback callback;
    bool enabled = true;
    bool isPressed = false;
};
