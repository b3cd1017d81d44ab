/*
 * Shows a price as a row of icon and amount pairs. init makes one pair for each currency, and
 * update fills, hides and places them from left to right.
 */
#include "Game/UI_Node/Cost/MonsterCostNode.h"

#include "Game/UI_Node/Cost/StoneAndCostNode.h"

#include <array>

namespace {

/// From left to right. A pair's tag is its place in this list.
constexpr std::array kCurrencies{CurrencyType::StoneRed,    CurrencyType::StoneBlue,    CurrencyType::StoneGreen,
                                 CurrencyType::StoneYellow, CurrencyType::StoneSpecial, CurrencyType::Coin};
constexpr float kPairScale = 0.5F;
constexpr float kPairGap = 5;

} // namespace

bool MonsterCostNode::init() {
    for (int tag = 0; tag < std::ssize(kCurrencies); ++tag) {
        GraphNode* pair = addChild(StoneAndCostNode::create(), tag, tag);
        if (!pair)
            return false;
        // With this anchor a pair's position is its left edge, which update relies on.
        pair->setAnchor(anchor::kBottomLeft);
        pair->setScale(kPairScale);
    }
    // Seen as a plain GraphNode, a pair measures as its icon alone, already scaled.
    setContentSize({0, getChildren().front()->getBoundingBox().height});
    return true;
}

void MonsterCostNode::update(const CostMap& price) {
    width = 0;
    int tag = 0;
    for (const CurrencyType type : kCurrencies) {
        auto* pair = getChildByTag<StoneAndCostNode>(tag++);
        const double amount = currency::getCostFromMap(price, type);
        pair->setVisible(amount > 0);
        if (!pair->isVisible())
            continue;
        pair->update(type, amount);
        pair->setPosition({width, 0});
        // The pair is measured after its text is set. Widths of 30 and 40 put the second pair at
        // 35 and end with a width of 80.
        width += pair->getBoundingBox().width + kPairGap;
    }
}
