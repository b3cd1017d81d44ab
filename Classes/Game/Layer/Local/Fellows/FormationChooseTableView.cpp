/*
 * Lists the fellows who could join the party and are not in it yet. A tap asks for confirmation,
 * the confirmation writes the fellow into the position formationIdx, and closing then informs the
 * delegate twice: at the start, to refresh the speed, and at the end, with whether anything
 * changed. The owner has to set the delegate and the position before a choice is made.
 */
#include "Game/Layer/Local/Fellows/FormationChooseTableView.h"

#include "Game/Layer/Local/Fellows/FormationChooseTableViewCell.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace {

constexpr Vec2 kMargin{12, 8};
constexpr Size kLargestShare{0.8F, 0.9F}; ///< Of the hub's drawable area.
constexpr float kCloseButtonScale = 0.8F;

} // namespace

bool FormationChooseTableView::init() {
    if (!BasePopUpLayer::init())
        return false;
    reloadFellowID();

    // The frame holds at most a party's worth of rows, as large as they fit; the rest scroll.
    const Rect room = listRoom(hub().getDrawableRectWithIconAds());
    const int mostRows = GameLogicManager::getInstance()->getMaxAttackingSoldier();
    // With room for 5, a list of 3 gives 3 rows and one of 9 gives 5. An empty list counts as one
    // row, which keeps the division below from dividing by zero.
    const auto rows = static_cast<float>(std::clamp(static_cast<int>(ids.size()), 1, mostRows));
    const float tallest = (room.height * kLargestShare.height - 2 * kMargin.y) / rows - kRowGap;
    // The tighter of two limits decides the width: the height left for each row, turned into a
    // width by the aspect, or the share of the room's width.
    const Size row = rowOfWidth(std::min(tallest * kRowAspect, room.width * kLargestShare.width - 2 * kMargin.x));

    addFrame({row.width + 2 * kMargin.x, rows * (row.height + kRowGap) + 2 * kMargin.y}, room.center());
    addTable(insideFrame(kMargin), row);
    addCloseButton(kCloseButtonScale);
    setOnClosed([this] { onHideDoneCallback(); });
    return true;
}

void FormationChooseTableView::reloadFellowID() {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    ids = game.getListAttackableSoldier(true);
    std::erase_if(ids, [&](int id) { return game.isSoldierAttacking(id); });
}

Ref<ScrollTableCell> FormationChooseTableView::createCell() {
    return FormationChooseTableViewCell::create(rowSize);
}

void FormationChooseTableView::fillCell(ScrollTableCell& cell) {
    static_cast<FormationChooseTableViewCell&>(cell).updateInfo(ids.at(cell.getIndex()));
}

void FormationChooseTableView::onRowTapped(ScrollTableCell& cell) {
    DebugLog("cell touched at index: %i", static_cast<int>(cell.getIndex()));
    const int id = ids.at(cell.getIndex());
    // The ids are gathered once, in init(), so the fellow's state is checked again at the tap.
    if (GameLogicManager::getInstance()->isSoldierAttacking(id))
        return;
    // The id travels with the dialog, and the callback reads it back from there.
    ask(formatText("%s を使う？", nameOf(id)), id,
        std::bind_front(&FormationChooseTableView::onPopUpConfirmChangeFormationOKCallback, this));
}

void FormationChooseTableView::onPopUpConfirmChangeFormationOKCallback(PopUpLayer* dialog) {
    // The party must change before hide(), because onHide() has the delegate read the new speed.
    GameLogicManager::getInstance()->setFormation(formationIdx, dialog->getAdditionalData().toInt());
    changed = true;
    hide();
}

void FormationChooseTableView::onHide() {
    if (delegate)
        delegate->updateExpAfterChoseFellow();
    ListPopUp::onHide();
}

void FormationChooseTableView::onHideDoneCallback() {
    if (delegate)
        delegate->formationChooseViewDidHide(changed);
}
