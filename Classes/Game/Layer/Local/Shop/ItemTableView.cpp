/*
 * Lists what gold can buy and takes the player from a tapped row to a finished purchase. One row
 * index runs through three ranges: the items, a single field row, then the stones. A tap leads to
 * offer(), which asks for confirmation or says that gold is short; the subject travels in the
 * dialog, and the matching OK handler reads it back, buys, and ends in conclude().
 */
#include "Game/Layer/Local/Shop/ItemTableView.h"

#include "Game/Layer/Local/Shop/ItemTableViewCell.h"
#include "Game/Logic/GameShorthand.h"
#include "Game/Model/ModelManager.h"
#include "Game/UI_Node/Cost/CurrencyDisplay.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonItem.h"

namespace {

constexpr Vec2 kMargin{13, 8};
constexpr float kCloseButtonInset = 0.15F; ///< Of its width.
// The order here is the order of the stone rows, and getRowCount() takes its last part from this
// array's size.
constexpr std::array kStones{CurrencyType::StoneRed, CurrencyType::StoneGreen, CurrencyType::StoneBlue,
                             CurrencyType::StoneYellow, CurrencyType::StoneSpecial};

const ModelManager& model() {
    return *ModelManager::getInstance();
}

} // namespace

bool ItemTableView::init() {
    if (!BasePopUpLayer::init())
        return false;
    // The ids must be loaded before the table is built, because the row count and the place of the
    // field row both follow from them.
    reloadItemID();
    addFrame(fullFrameSize(), VisibleArea::center());
    const Rect area = insideFrame(kMargin);
    addTable(area, rowOfWidth(area.width));
    ButtonItem* close = addCloseButton();
    // Moves the button left by 15% of its width: one 40 wide shifts by 6.
    close->setPositionX(close->getPosition().x - kCloseButtonInset * close->getContentSize().width);
    return true;
}

void ItemTableView::reloadItemID() {
    // Clearing first lets a repeated load replace the list instead of doubling it.
    itemIds.clear();
    for (const auto& [id, item] : model().getItemEffects())
        itemIds.push_back(id);
}

std::size_t ItemTableView::getRowCount() const {
    return fieldRow() + 1 + kStones.size();
}

CurrencyType ItemTableView::stoneAt(std::size_t row) const {
    // With 10 items the field is row 10, so row 11 gives index 0, the red stone, and row 15 gives
    // index 4, the special one. A row at or before the field wraps round to a huge unsigned index,
    // on which at() throws.
    return kStones.at(row - fieldRow() - 1);
}

Ref<ScrollTableCell> ItemTableView::createCell() {
    return ItemTableViewCell::create(rowSize);
}

void ItemTableView::fillCell(ScrollTableCell& cell) {
    auto& good = static_cast<ItemTableViewCell&>(cell);
    const std::size_t row = cell.getIndex();
    if (row < fieldRow())
        good.updateInfo(itemIds[row]);
    else if (row == fieldRow())
        good.updateInfoField();
    else
        good.updateInfoStone(stoneAt(row));
}

void ItemTableView::onRowTapped(ScrollTableCell& cell) {
    const std::size_t row = cell.getIndex();
    DebugLog("cell touched at index: %zi", static_cast<std::ptrdiff_t>(row));
    playButtonSound();
    if (row < fieldRow()) {
        offerItem(itemIds[row]);
    } else if (row == fieldRow()) {
        offerField();
    } else {
        const CurrencyType stone = stoneAt(row);
        // The stone is stored as its integer value, which onPopUpBuyStoneOKCallback() turns back
        // into the enum.
        offer(game().canBuyStone(stone, 1), currency::stoneName(stone), static_cast<int>(stone),
              &ItemTableView::onPopUpBuyStoneOKCallback);
    }
}

void ItemTableView::offerItem(int itemId) {
    if (game().haveItem(itemId))
        showInfoDialog(ItemTableViewCell::kAlreadyHeldText);
    else
        offer(game().canBuyItem(itemId), model().getItem(itemId).name, itemId,
              &ItemTableView::onPopUpBuyItemOKCallback);
}

void ItemTableView::offerField() {
    // The top level is ruled out first, since the lookup below asks for the level after the
    // current one.
    if (game().isMaxLevelField()) {
        showInfoDialog("超魔法攻撃レベルは最大だ。");
        return;
    }
    offer(game().canUpgradeField(), model().getFieldLevel(game().getFieldLevel() + 1).name, {},
          &ItemTableView::onPopUpBuyFieldOKCallback);
}

void ItemTableView::offer(bool affordable, const std::string& name, Variant subject, Handler onOk) {
    // The affordability test only decides which dialog opens. The purchase itself happens in the
    // OK handler, whose own result decides what is reported.
    if (affordable)
        ask(formatText("%s を購入する?", name.c_str()), std::move(subject), std::bind_front(onOk, this));
    else
        showInfoDialog(kGoldShortText);
}

void ItemTableView::conclude(PopUpLayer* dialog, bool bought, const std::string& name) {
    reportPurchase(bought, formatText("%s を手に入れた！", name.c_str()));
    dialog->remove();
}

void ItemTableView::onPopUpBuyItemOKCallback(PopUpLayer* dialog) {
    const int id = dialog->getAdditionalData().toInt();
    conclude(dialog, game().buyItem(id), model().getItem(id).name);
}

void ItemTableView::onPopUpBuyFieldOKCallback(PopUpLayer* dialog) {
    // The upgrade has to run before the name is looked up: after a successful step from level 3 to
    // 4, getFieldLevel() yields 4 and the message names the level just bought.
    const bool bought = game().upgradeFieldItem();
    conclude(dialog, bought, model().getFieldLevel(game().getFieldLevel()).name);
}

void ItemTableView::onPopUpBuyStoneOKCallback(PopUpLayer* dialog) {
    const CurrencyType stone{dialog->getAdditionalData().toInt()};
    conclude(dialog, game().buyStone(stone), currency::stoneName(stone));
}
