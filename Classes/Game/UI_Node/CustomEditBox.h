#pragma once

#include "engine/widgets/TextInputBox.h"

/// A text box in the game's font whose keyboard can be switched off, so that it shows a text that may not be edited.
class CustomEditBox : public TextInputBox {
public:
    /// Null without a normal background. The other two may be null.
    static Ref<CustomEditBox> create(Size size, const Ref<SliceImage>& normalBackground,
                                     const Ref<SliceImage>& pressedBackground = nullptr,
                                     const Ref<SliceImage>& disabledBackground = nullptr);

    [[nodiscard]] bool getEnableKeyBoard() const { return enableKeyBoard; }
    void setEnableKeyBoard(bool enable) { enableKeyBoard = enable; }

protected:
    void onTouchDown() override;

private:
    bool enableKeyBoard = true;
};
