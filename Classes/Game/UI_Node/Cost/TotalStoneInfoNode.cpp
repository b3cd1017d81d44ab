/*
 * Arranges the five stones in two columns on a panel. init builds the lines, and update finds each
 * again by its tag to fill in the wallet's count.
 */
#include "Game/UI_Node/Cost/TotalStoneInfoNode.h"

#include "Game/UI_Node/Cost/StoneInfoNode.h"
#include "Game/UI_Node/Theme.h"

namespace {

constexpr int kFrameTag = 0;
constexpr int kFirstLineTag = 1;
constexpr int kStoneCount = 5;
constexpr int kColumns = 2;
// Rounds up, so five stones in two columns need three rows.
constexpr int kRows = (kStoneCount + kColumns - 1) / kColumns;
constexpr float kGap = 5;

} // namespace

bool TotalStoneInfoNode::init(const Size& size) {
    setContentSize(size);
    addChild(theme::makePanel(theme::kInsetPanel, size), kFrameTag, kFrameTag)->setPosition(size.center());

    // Gaps also run along the edges: a width of 215 leaves (215 - 15) / 2 = 100 for a cell.
    const Size cell{(size.width - (kColumns + 1) * kGap) / kColumns, (size.height - (kRows + 1) * kGap) / kRows};
    for (int i = 0; i < kStoneCount; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        auto* line = addChild(StoneInfoNode::create(cell), kFirstLineTag + i, kFirstLineTag + i);
        // Rows count down from the top edge, as y grows upwards.
        line->place(anchor::kTopLeft, {kGap + (cell.width + kGap) * static_cast<float>(column),
                                       size.height - kGap - (cell.height + kGap) * static_cast<float>(row)});
    }
    return true;
}

void TotalStoneInfoNode::update(const CostMap& wallet) {
    for (int i = 0; i < kStoneCount; ++i) {
        // Relies on the five stones having consecutive values in CurrencyType, starting with
        // StoneRed.
        const auto type = static_cast<CurrencyType>(static_cast<int>(CurrencyType::StoneRed) + i);
        getChildByTag<StoneInfoNode>(kFirstLineTag + i)->update(type, currency::getCostFromMap(wallet, type));
    }
}
