/*
 * Builds a dialog of a message and one or two buttons, and fits its frame around them. The
 * contents are created first, because layout measures them to find the frame's size. An answer
 * runs the caller's callback if there is one and otherwise closes the dialog. Closing goes through
 * remove, which shuts off the buttons and shrinks the frame.
 */
#include "Game/Layer/Base/PopUpLayer.h"

#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "engine/scene/VisibleArea.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

#include <algorithm>
#include <utility>

namespace {
// Shares of the window.
constexpr double kMessageWidthShare = 0.6;
constexpr float kMinWidthShare = 0.7F;
constexpr float kMinHeightShare = 0.5F;
} // namespace

bool PopUpLayer::init(const std::string& text, Callback onCancel, Callback onOk) {
    if (!BasePopUpLayer::init())
        return false;
    // Stored before addButtons runs, which looks at okCallback to choose the buttons.
    cancelCallback = std::move(onCancel);
    okCallback = std::move(onOk);

    frame = addChild(SliceImage::create(getFileNameBackground(), getBackground9SliceRect()), kFrameTag, kFrameTag);
    frame->setPosition(VisibleArea::center());
    // Lets the fade of the frame reach the message and the buttons, which would otherwise stay
    // opaque.
    frame->setCascadeOpacity(true);
    addMessage(text);
    addButtons();
    layout();
    return true;
}

void PopUpLayer::addMessage(const std::string& text) {
    message = frame->addChild(TextNode::create(text, getFontName(), getFontSize()), kMessageTag, kMessageTag);
    message->setAlignment(TextAlign::Center, VerticalAlign::Center);
    // Despite its name, getBackgroundWidth limits the text line and not the frame. By default a
    // window 568 wide gives 340.8, cut to 340.
    message->setMaxLineWidth(std::trunc(getBackgroundWidth()));
    message->setColor(getMessageColor());
}

void PopUpLayer::addButtons() {
    buttonRow = frame->addChild(ButtonMenu::create(), kButtonRowTag, kButtonRowTag);
    const auto addButton = [this](const std::string& picture, void (PopUpLayer::*handler)(ButtonItem*), Tag buttonTag) {
        buttonRow->addChild(MenuItemSpriteFrame::createTinted(picture, std::bind_front(handler, this)), 0, buttonTag);
    };
    if (okCallback)
        addButton(getFileNameYesBtn(), &PopUpLayer::onBtnOKClick, kOkButtonTag);
    // Without an OK callback this is the only button and shows the back picture, but keeps the
    // cancel tag and handler.
    addButton(okCallback ? getFileNameNoBtn() : getFileNameBackBtn(), &PopUpLayer::onBtnCancelClick, kCancelButtonTag);
}

void PopUpLayer::layout() {
    // The row is aligned first, because its width is measured from the first button's left edge to
    // the last one's right edge.
    buttonRow->alignInRow(getMenuItemPaddingX());
    const Rect firstButton = buttonRow->getItems().front()->getBoundingBox();
    const float rowWidth = buttonRow->getItems().back()->getBoundingBox().maxX() - firstButton.x;
    const Size text = message->getBoundingBox().size();
    const Vec2 padding{getContentPaddingX(), getContentPaddingY()};
    const Size window = VisibleArea::size();

    // A window of 320 x 480 sets a minimum of 224 x 240. At that height, with buttons 40 high and
    // a vertical padding of 20, the message is centred at 140 and the buttons at 40.
    const Size size{std::max(std::max(text.width, rowWidth) + 2 * padding.x, window.width * kMinWidthShare),
                    std::max(text.height + firstButton.height + 3 * padding.y, window.height * kMinHeightShare)};
    frame->setContentSize(size);
    message->setPosition({size.width / 2, (size.height + firstButton.height) / 2});
    buttonRow->setPosition({size.width / 2, padding.y + firstButton.height / 2});
}

std::string PopUpLayer::getFileNameBackground() const {
    return theme::kDialogPanel.frameName;
}

Rect PopUpLayer::getBackground9SliceRect() const {
    return theme::kDialogPanel.capRect;
}

std::string PopUpLayer::getFontName() const {
    return theme::kRegularFont;
}

float PopUpLayer::getBackgroundWidth() const {
    return static_cast<float>(VisibleArea::size().width * kMessageWidthShare);
}

void PopUpLayer::onEnter() {
    // Only the frame grows; the dimmed rectangle is there at once.
    animateIn(frame);
}

// The button is disabled first, so a second tap cannot answer again. A callback takes over
// entirely: the dialog stays up unless the callback closes it.
void PopUpLayer::answer(ButtonItem& button, const Callback& callback) {
    button.setEnabled(false);
    if (callback)
        callback(this);
    else
        remove();
}

// Only the first call counts, and a callback given to a later one is dropped. A callback replaces
// the default removal, so it has to take the dialog out of the scene itself.
void PopUpLayer::remove(std::function<void()> callback) {
    if (std::exchange(closing, true))
        return;
    for (ButtonItem* button : buttonRow->getItems())
        button->setEnabled(false);
    if (!callback)
        callback = [this] { removeFromParent(); };
    animateOut(frame, std::move(callback));
}
