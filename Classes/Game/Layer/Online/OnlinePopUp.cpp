/*
 * Builds the frame of an online pop-up and lays out texts, buttons, boxes and tables inside it.
 * initWithFrame has to come first, since the other helpers add to the frame and measure its size.
 * Several helpers hand back what they made or its upper edge, so that a form can be stacked from
 * the foot up, as initWithOneField does.
 */
#include "Game/Layer/Online/OnlinePopUp.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "engine/scene/SliceImage.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ButtonMenu.h"

#include <utility>

namespace {

constexpr float kOneFieldHeight = 170;
constexpr float kOneFieldWidthShare = 0.85F;
constexpr float kOneFieldLift = 40;
constexpr float kFormButtonGap = 30;
constexpr float kColumnButtonGap = 20;
constexpr float kBoxHeight = 30;
constexpr float kCaptionFontSize = 15;
constexpr float kTableFontSize = 14;

} // namespace

OnlineRootScene& OnlinePopUp::hub() {
    // Dereferences without a check, so a hub must exist whenever this is called.
    return *OnlineRootScene::getInstance();
}

bool OnlinePopUp::initWithFrame(Size size) {
    if (!BasePopUpLayer::init())
        return false;
    addFrame(size, hub().getDrawableRect().center());
    return true;
}

CustomEditBox* OnlinePopUp::initWithOneField(const std::string& caption, Handler onYes, Handler onNo) {
    if (!initWithFrame({kFormWidth, kOneFieldHeight}))
        return nullptr;
    const ButtonMenu* buttons = addFormButtons(std::move(onYes), std::move(onNo));
    return addField(caption, kOneFieldWidthShare, topOf(*buttons) + kOneFieldLift).box;
}

TextNode* OnlinePopUp::addText(const std::string& text, float fontSize, Vec2 anchorPlace, Vec2 point) {
    TextNode* label = frame->addChild(TextNode::create(text, theme::kRegularFont, fontSize));
    label->place(anchorPlace, point);
    theme::fitToWidth(*label, frameSize().width - 2 * kSpacing);
    return label;
}

ButtonMenu* OnlinePopUp::addMenu(const std::vector<Button>& buttons) {
    ButtonMenu* menu = frame->addChild(ButtonMenu::create());
    for (const Button& button : buttons)
        menu->addChild(MenuItemSpriteFrame::createTinted(button.frameName, button.onTap));
    return menu;
}

ButtonMenu* OnlinePopUp::addButtonRow(const std::vector<Button>& buttons, float bottom, float gap) {
    ButtonMenu* row = addMenu(buttons);
    row->alignInRow(gap);
    // Counts on the new menu still being at y 0 with its items centred on it. Items 40 high then
    // reach up to 20, and a bottom of 20 puts the row's middle at 40.
    row->setPosition(middleAt(bottom + topOf(*row)));
    return row;
}

ButtonMenu* OnlinePopUp::addButtonColumn(const std::vector<Button>& buttons, float centerY) {
    ButtonMenu* column = addMenu(buttons);
    column->alignInColumn(kColumnButtonGap);
    column->setPosition(middleAt(centerY));
    return column;
}

ButtonMenu* OnlinePopUp::addFormButtons(Handler onYes, Handler onNo) {
    return addButtonRow({{"main_btn_yes.png", std::move(onYes)}, {"main_btn_no.png", std::move(onNo)}}, kMargin,
                        kFormButtonGap);
}

float OnlinePopUp::topOf(const ButtonMenu& row) {
    // The item's box is relative to the menu, hence the added y. Only the first item is measured,
    // so a row needs at least one button, and buttons of equal height.
    return row.getPosition().y + row.getItems().front()->getBoundingBox().maxY();
}

OnlinePopUp::Field OnlinePopUp::addField(const std::string& caption, float widthShare, float bottom) {
    const Size size{frameSize().width * widthShare, kBoxHeight};
    CustomEditBox* box = frame->addChild(CustomEditBox::create(size, theme::makePanel(theme::kHudPanel, size)));
    box->place(anchor::kBottom, middleAt(bottom));
    const TextNode* label =
        addText(caption, kCaptionFontSize, anchor::kBottom, middleAt(bottom + kBoxHeight + kSpacing));
    return {box, label->getBoundingBox().maxY()};
}

void OnlinePopUp::addTable(const std::vector<std::pair<std::string, std::string>>& rows, float centerY, float gap) {
    GraphNode* table = frame->addChild(GraphNode::create());
    table->setCascadeOpacity(true);
    const float width = frameSize().width - 2 * kMargin;
    float height = 0;
    for (const auto& [labelText, valueText] : rows) {
        TextNode* label = table->addChild(TextNode::create(labelText, theme::kRegularFont, kTableFontSize));
        TextNode* value = table->addChild(TextNode::create(valueText, theme::kRegularFont, kTableFontSize));
        const Size labelSize = label->getContentSize();
        // Rows run downwards from 0. Two labels 16 high with a gap of 4 sit at -8 and -28, and
        // height ends at 40.
        const float y = -height - labelSize.height / 2;
        label->place(anchor::kLeft, {0, y});
        value->place(anchor::kRight, {width, y});
        // Only the value shrinks. In a frame 260 wide the table is 220 wide, and a label of 80
        // leaves its value 130.
        theme::fitToWidth(*value, width - labelSize.width - kSpacing);
        height += labelSize.height + gap;
    }
    // The gap after the last row doesn't count: 40 less 4 is 36, so the top goes 18 above centerY
    // and the block reaches 18 below it.
    table->setPosition({kMargin, centerY + (height - gap) / 2});
}
