#pragma once

#include "Game/Layer/Base/FramedPopUp.h"

class ButtonMenu;
class CustomEditBox;
class OnlineRootScene;
class TextNode;

/// What the online hub's forms, menus and pop-ups share: a frame in the middle of the hub, and the things that go in
/// it. They are made only while a hub exists.
class OnlinePopUp : public FramedPopUp {
protected:
    static constexpr float kFormWidth = 260;
    static constexpr float kMargin = 20;
    static constexpr float kSpacing = 10;

    using Handler = std::function<void(ButtonItem*)>;
    struct Button {
        const char* frameName;
        Handler onTap;
    };
    struct Field {
        CustomEditBox* box;
        float top; ///< Of the caption.
    };

    bool initWithFrame(Size size);
    /// The set-up of a form that is one captioned text box over yes and no. Gives the box; null when it fails.
    CustomEditBox* initWithOneField(const std::string& caption, Handler onYes, Handler onNo);

    [[nodiscard]] static OnlineRootScene& hub();
    /// The point at that height on the frame's middle line.
    [[nodiscard]] Vec2 middleAt(float y) const { return {frameSize().width / 2, y}; }

    // These add to the frame, and count in its space.

    /// The text shrinks to stay within the frame's margins.
    TextNode* addText(const std::string& text, float fontSize, Vec2 anchorPlace, Vec2 point);
    /// Side by side, standing on that height.
    ButtonMenu* addButtonRow(const std::vector<Button>& buttons, float bottom, float gap);
    ButtonMenu* addButtonColumn(const std::vector<Button>& buttons, float centerY);
    /// The yes and no buttons at the foot of a form.
    ButtonMenu* addFormButtons(Handler onYes, Handler onNo);
    /// A text box that stands on that height, with its caption above it.
    Field addField(const std::string& caption, float widthShare, float bottom);
    /// Labels at the left margin and their values at the right one, centred as a block on that height.
    void addTable(const std::vector<std::pair<std::string, std::string>>& rows, float centerY, float gap);

    /// The upper edge of a row of buttons.
    [[nodiscard]] static float topOf(const ButtonMenu& row);

private:
    ButtonMenu* addMenu(const std::vector<Button>& buttons);
};
