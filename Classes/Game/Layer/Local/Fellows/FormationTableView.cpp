/*
 * Shows the party in a table with one row for each position, below a header with the total speed.
 * A tap on a row opens the chooser as a child of this list, with the list as its delegate. When
 * the chooser starts to close the header is refreshed, and once it has closed after a change the
 * rows are reloaded too.
 */
#include "Game/Layer/Local/Fellows/FormationTableView.h"

#include "Game/Layer/Local/Fellows/FormationTableViewCell.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

#include <algorithm>

namespace {

constexpr Vec2 kMargin{12, 8};
constexpr float kHeightShare = 0.95F; ///< Of the hub's drawable area.
constexpr float kHeaderFontSize = 14;
constexpr float kHeaderPadding = 20;
constexpr float kCloseButtonScale = 0.7F;
constexpr int kChooserTag = 6;

} // namespace

bool FormationTableView::init() {
    if (!BasePopUpLayer::init())
        return false;

    // The header is as large as a row, and the whole party shows beneath it.
    const Rect room = listRoom(hub().getDrawableRectWithIconAds());
    const float height = room.height * kHeightShare;
    // The header counts as one more row. With 5 positions and a height of 376, each slot gets (376
    // - 16) / 6 = 60, and the row is that less the gap.
    const float slotHeight = (height - 2 * kMargin.y) / static_cast<float>(getRowCount() + 1);
    const Size row = rowOfWidth((slotHeight - kRowGap) * kRowAspect);

    addFrame({row.width + 2 * kMargin.x, height}, room.center());
    Rect area = insideFrame(kMargin);
    // Takes one row off the top of the table's area, and the header is then centred in the strip
    // this frees.
    area.height -= row.height;
    addTable(area, row);
    addHeader({area.midX(), area.maxY() + row.height / 2});
    addCloseButton(kCloseButtonScale);
    return true;
}

void FormationTableView::addHeader(Vec2 center) {
    frame->addChild(theme::makePanel(theme::kInsetPanel, rowSize))->setPosition(center);
    speedLabel = frame->addChild(TextNode::create("", theme::kRegularFont, kHeaderFontSize));
    speedLabel->setPosition(center);
    // The label is created empty; this gives it its text and scale.
    updateEXPSpeed();
}

void FormationTableView::updateEXPSpeed() {
    const double speed = GameLogicManager::getInstance()->getBaseEXPSpeed();
    speedLabel->setText(formatText("%s EXP/sec", format::formatEXPSpeed_short(speed).c_str()));
    // Shrinks a long text to the row and never enlarges a short one. In a row 200 wide, a text of
    // 230 gets 200 / (230 + 20) = 0.8.
    speedLabel->setScale(std::min(1.0F, rowSize.width / (speedLabel->getContentSize().width + kHeaderPadding)));
}

std::size_t FormationTableView::getRowCount() const {
    return GameLogicManager::getInstance()->getMaxAttackingSoldier();
}

Ref<ScrollTableCell> FormationTableView::createCell() {
    return FormationTableViewCell::create(rowSize);
}

void FormationTableView::fillCell(ScrollTableCell& cell) {
    // The row's index is the party position. For an empty position the id is 0, and the cell hides
    // itself.
    const int id = GameLogicManager::getInstance()->getSoldierIDAtPosition(static_cast<int>(cell.getIndex()));
    static_cast<FormationTableViewCell&>(cell).updateInfo(id);
}

void FormationTableView::onRowTapped(ScrollTableCell& cell) {
    const int position = static_cast<int>(cell.getIndex());
    DebugLog("cell touched at index: %i", position);
    // If there are no more fellows than positions, nobody is left to swap in, and the tap does
    // nothing.
    if (GameLogicManager::getInstance()->getListAttackableSoldier(false).size() <= getRowCount())
        return;
    const auto chooser = FormationChooseTableView::create();
    // The chooser gets its delegate and position before it enters the scene. It doesn't own the
    // delegate, but as a child of this list it relies on the list staying alive.
    chooser->setDelegate(this);
    chooser->setFormationIdx(position);
    addChild(chooser, kChooserTag, kChooserTag);
}

void FormationTableView::formationChooseViewDidHide(bool changed) {
    if (!changed)
        return;
    table->reloadData();
    updateEXPSpeed();
}

void FormationTableView::onPopUpOKCallback(PopUpLayer* dialog) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    const int id = dialog->getAdditionalData().toInt();
    // The purchase is checked again at confirmation. The call needs coinsShort as an output,
    // though its value isn't used here.
    if (bool coinsShort = false; game.canBuyMonster(id, coinsShort))
        reportPurchase(game.unlockMonster(id), obtainedText(id));
}
