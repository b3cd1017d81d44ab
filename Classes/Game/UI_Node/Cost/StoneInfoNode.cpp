/*
 * Lays out one line with the icon at the left, the stone's name beside it and the count at the
 * right edge. init settles places and scales once, and update only swaps the picture and texts.
 */
#include "Game/UI_Node/Cost/StoneInfoNode.h"

#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "Game/UI_Node/Theme.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

#include <algorithm>

namespace {

/// Every line is laid out for this stone, so that all of them get the same scale.
constexpr CurrencyType kLayoutStone = CurrencyType::StoneBlue;
constexpr float kFontSize = 16;
constexpr float kNameGap = 2;
// The part of the line's width that the name may fill.
constexpr float kNameWidthShare = 0.3F;

// Shrinks but never enlarges: 40 in a room of 20 gives 0.5, and 10 gives 1.
float scaleToFit(float extent, float room) {
    return extent > room ? room / extent : 1;
}

} // namespace

bool StoneInfoNode::init(const Size& size) {
    setContentSize(size);
    const Rect line = getContentRect();

    auto* icon = addChild(ImageNode::create(currency::iconFrameName(kLayoutStone)), kIconTag, kIconTag);
    icon->place(anchor::kLeft, line.at(anchor::kLeft));
    icon->setScale(scaleToFit(icon->getContentSize().height, line.height));

    auto* name = addChild(TextNode::create(currency::stoneName(kLayoutStone), theme::kRegularFont, kFontSize), kNameTag,
                          kNameTag);
    // Must follow the icon's scaling, since the bounding box includes it.
    name->place(anchor::kLeft, {icon->getBoundingBox().maxX() + kNameGap, line.midY()});
    const float textScale = std::min(scaleToFit(name->getContentSize().height, line.height),
                                     scaleToFit(name->getContentSize().width, line.width * kNameWidthShare));
    name->setScale(textScale);

    auto* count = addChild(TextNode::create("", theme::kRegularFont, kFontSize), kCountTag, kCountTag);
    count->place(anchor::kRight, line.at(anchor::kRight));
    // The count is still empty and cannot be measured, so it borrows the name's scale.
    count->setScale(textScale);
    return true;
}

void StoneInfoNode::update(CurrencyType type, double amount) {
    getChildByTag<ImageNode>(kIconTag)->setFrame(currency::iconFrameName(type));
    getChildByTag<TextNode>(kNameTag)->setText(currency::stoneName(type));
    getChildByTag<TextNode>(kCountTag)->setText(formatText("%.0f%s", amount, "個"));
}
