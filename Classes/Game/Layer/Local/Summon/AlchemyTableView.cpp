/*
 * Lets the player pick a monster, confirm the price and watch it being summoned. A tap on an
 * unlocked row opens a question, and its OK handler calls summon(), which buys the monster, keeps
 * the purchase and starts the show. When returnToCollectView() is called, it swaps the show for a
 * dialog naming the monster, and closing that dialog hides the list. shownMonster carries the id
 * through these steps, and monsterIds is read once in init().
 */
#include "Game/Layer/Local/Summon/AlchemyTableView.h"

#include "Game/Layer/Local/Summon/AlchemyTableViewCell.h"
#include "Game/Layer/Local/Summon/MonsterBornLayer.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/UI_Node/Cost/TotalStoneInfoNode.h"
#include "Utils/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"

namespace {

constexpr Vec2 kMargin{12, 8};
// The tags identify the two children later: one to find and remove the show, the other to
// recognise the dialog that ends the list. They serve as z orders too, which puts the dialog above
// the show.
enum Tag { kShowTag = 1, kObtainedTag };

} // namespace

bool AlchemyTableView::init() {
    if (!BasePopUpLayer::init())
        return false;
    monsterIds = GameLogicManager::getInstance()->getAlchemyTableViewList();

    addFrame(fullFrameSize(), VisibleArea::center());
    Rect area = insideFrame(kMargin);
    const Size row = rowOfWidth(area.width);
    stonePanel = frame->addChild(TotalStoneInfoNode::create(row));
    stonePanel->place(anchor::kTopLeft, area.at(anchor::kTopLeft));
    updateStoneLabel();

    // The stone panel takes the height of one row at the top: an area 300 high with rows of 60
    // leaves 240 for the table.
    area.height -= row.height;
    addTable(area, row);
    addCloseButton();
    return true;
}

void AlchemyTableView::updateStoneLabel() {
    stonePanel->update(GameLogicManager::getInstance()->getCurrency());
}

Ref<ScrollTableCell> AlchemyTableView::createCell() {
    return AlchemyTableViewCell::create(rowSize);
}

void AlchemyTableView::fillCell(ScrollTableCell& cell) {
    static_cast<AlchemyTableViewCell&>(cell).updateInfo(monsterIds.at(cell.getIndex()));
}

void AlchemyTableView::onRowTapped(ScrollTableCell& cell) {
    DebugLog("cell touched at index: %zi", static_cast<std::ptrdiff_t>(cell.getIndex()));
    const GameLogicManager& game = *GameLogicManager::getInstance();
    const int id = monsterIds.at(cell.getIndex());
    // A locked monster ignores the tap without sound or dialog; its row already tells how many
    // levels are missing.
    if (int missingLevels = 0; !game.isUnlockedMonster(id, missingLevels))
        return;

    playButtonSound();
    // The flag set by canBuyMonster() stays in scope in the else branch, where it chooses between
    // the message for gold and the one for stones.
    if (bool coinsShort = false; game.canBuyMonster(id, coinsShort))
        ask(obtainQuestion(id), id, std::bind_front(&AlchemyTableView::onPopUpUnlockMonsterOKCallback, this));
    else
        showInfoDialog(coinsShort ? kGoldShortText : "石が足りない。");
}

void AlchemyTableView::onPopUpUnlockMonsterOKCallback(PopUpLayer* dialog) {
    const int id = dialog->getAdditionalData().toInt();
    // The price is checked again, as the currency may have changed while the question was open. If
    // it no longer suffices, the dialog closes and nothing is bought.
    if (bool coinsShort = false; GameLogicManager::getInstance()->canBuyMonster(id, coinsShort))
        summon(id);
    dialog->remove();
}

void AlchemyTableView::summon(int monsterId) {
    if (!GameLogicManager::getInstance()->unlockMonster(monsterId)) {
        showInfoDialog(kFailureText);
        return;
    }
    // Set only after the unlock has succeeded, because both the show and the final message take
    // the monster from here.
    shownMonster = monsterId;
    keepPurchase();
    updateStoneLabel();
    showMonster();
    // From now on offsetToKeep() returns this value instead of the table's current offset.
    offsetAfterUnlock = table->getContentOffset() - Vec2{0, rowSize.height};
}

void AlchemyTableView::showMonster() {
    // A show that is still present blocks a second one.
    if (getChildByTag(kShowTag))
        return;
    MonsterBornLayer* show = addChild(MonsterBornLayer::create(), kShowTag, kShowTag);
    show->setsoldierID(shownMonster);
    // The show is started by an action on itself, after its monster has been set. The raw pointer
    // in the lambda holds because the node that runs the action is the one it points to.
    show->runAction(act::call([show] { show->showMonster(); }));
}

void AlchemyTableView::returnToCollectView() {
    const auto onClose = std::bind_front(&AlchemyTableView::onPopUpCancelCallback, this);
    addChild(PopUpLayer::create(obtainedText(shownMonster), onClose), kObtainedTag, kObtainedTag);
    removeChildByTag(kShowTag);
}

void AlchemyTableView::onPopUpCancelCallback(PopUpLayer* dialog) {
    dialog->remove();
    // Other dialogs that end up here simply go away and leave the list open.
    if (dialog->getTag() == kObtainedTag)
        hide();
}
