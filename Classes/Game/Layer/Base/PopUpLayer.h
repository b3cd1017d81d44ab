#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"
#include "engine/base/Variant.h"

class ButtonItem;
class ButtonMenu;
class TextNode;

/// The message dialog: a framed text with one or two buttons. A derived dialog changes its look through the getters.
class PopUpLayer : public BasePopUpLayer {
public:
    /// Gets the dialog, and closes it with remove.
    using Callback = std::function<void(PopUpLayer*)>;

    enum Tag { kFrameTag = 0, kMessageTag = 9, kButtonRowTag, kOkButtonTag, kCancelButtonTag };

    /// There is an OK button, on the left, only with an OK callback. Without a cancel callback the other button
    /// just closes the dialog. Each button can be tapped once.
    static Ref<PopUpLayer> create(const std::string& text, Callback onCancel = {}, Callback onOk = {}) {
        return createNode<PopUpLayer>(text, std::move(onCancel), std::move(onOk));
    }
    bool init(const std::string& text, Callback onCancel, Callback onOk);

    /// Disables the buttons and animates the frame out. Then the dialog removes itself, unless there is a callback:
    /// that has to remove it. Only the first call counts.
    void remove(std::function<void()> callback = {});

    /// What the question is about, for the callbacks to read.
    [[nodiscard]] Variant getAdditionalData() const { return additionalData; }
    void setAdditionalData(Variant data) { additionalData = std::move(data); }

protected:
    virtual void layout();
    [[nodiscard]] virtual std::string getFileNameYesBtn() const { return "main_btn_yes.png"; }
    [[nodiscard]] virtual std::string getFileNameNoBtn() const { return "main_btn_no.png"; }
    /// The picture of the only button of a dialog that asks nothing.
    [[nodiscard]] virtual std::string getFileNameBackBtn() const { return "main_btn_yes.png"; }
    [[nodiscard]] virtual std::string getFileNameBackground() const;
    [[nodiscard]] virtual Rect getBackground9SliceRect() const;
    [[nodiscard]] virtual std::string getFontName() const;
    [[nodiscard]] virtual float getFontSize() const { return 14; }
    [[nodiscard]] virtual float getMenuItemPaddingX() const { return 15; }
    [[nodiscard]] virtual float getContentPaddingX() const { return 15; }
    [[nodiscard]] virtual float getContentPaddingY() const { return 15; }
    [[nodiscard]] virtual Color getMessageColor() const { return color::kWhite; }
    /// The width at which the message wraps.
    [[nodiscard]] virtual float getBackgroundWidth() const;

    void onEnter() override;

private:
    void addMessage(const std::string& text);
    void addButtons();
    void onBtnOKClick(ButtonItem* sender) { answer(*sender, okCallback); }
    void onBtnCancelClick(ButtonItem* sender) { answer(*sender, cancelCallback); }
    void answer(ButtonItem& button, const Callback& callback);

    Callback okCallback;
    Callback cancelCallback;
    Variant additionalData;
    GraphNode* frame = nullptr;
    TextNode* message = nullptr;
    ButtonMenu* buttonRow = nullptr;
    bool closing = false;
};
