/*
 * Draws a currency's icon as the node's own image, with the amount in a child label. Its size and
 * box are worked out from both.
 */
#include "Game/UI_Node/Cost/StoneAndCostNode.h"

#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "Game/UI_Node/Theme.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

#include <algorithm>

namespace {
constexpr int kLabelTag = 1;
constexpr float kFontSize = 20;
constexpr float kLabelGap = 4;
} // namespace

bool StoneAndCostNode::init() {
    if (!setFrame(currency::iconFrameName(CurrencyType::Coin)))
        return false;
    label = addChild(TextNode::create("", theme::kRegularFont, kFontSize), kLabelTag, kLabelTag);
    // Placed once, by the coin's width: a coin 40 wide puts the label at 44. update does not move
    // it.
    label->place(anchor::kBottomLeft, {ImageNode::getContentSize().width + kLabelGap, 0});
    return true;
}

void StoneAndCostNode::update(CurrencyType type, double amount) {
    if (type == CurrencyType::EXP) {
        AssertLog(false, "Type invalid!");
        return;
    }
    setFrame(currency::iconFrameName(type));
    label->setText(formatText("x%.0f", amount));
}

Size StoneAndCostNode::getContentSize() const {
    const Rect amount = label->getBoundingBox();
    // The ImageNode qualifier asks for the icon's size; without it this method would call itself.
    return {amount.maxX(), std::max(ImageNode::getContentSize().height, amount.maxY())};
}

Rect StoneAndCostNode::getBoundingBox() const {
    const Size size = getContentSize();
    // Gives the box in the parent's space, so a scale of 0.5 turns a width of 74 into 37.
    return getTransform().bounds({0, 0, size.width, size.height});
}
