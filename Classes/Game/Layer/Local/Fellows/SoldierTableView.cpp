/*
 * Lists the fellows to buy or upgrade, on one or two tabs. Both id lists are read in init(), and
 * rememberedTab decides which one the table shows. A tap leads either to a notice of why nothing
 * can be bought or to a question, whose callback makes the purchase and closes the dialog.
 * Changing tabs stores the scroll offset of the old tab and restores that of the new one.
 */
#include "Game/Layer/Local/Fellows/SoldierTableView.h"

#include "Game/Layer/Local/Fellows/SoldierTableViewCell.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/Balance/Soldier.h"
#include "Game/UI_Node/MenuItemSpriteFrame.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonMenu.h"

namespace {

constexpr Vec2 kMargin{13, 8};
constexpr float kTabGap = 10;
constexpr unsigned kOffsetKeysPerList = 10;
constexpr const char* kLevelUpText = "レベルが上がった！";

} // namespace

bool SoldierTableView::init() {
    if (!BasePopUpLayer::init())
        return false;
    // The lists must be there before the table is built, since its cells are filled from them.
    reloadFellowIdArray(Tab::Main);
    reloadFellowIdArray(Tab::Sub);
    const bool hasSubTab = !idLists.at(Tab::Sub).empty();
    // The remembered tab can still be Sub from an earlier showing. Without this the table would
    // show an empty list, with no buttons to leave it.
    if (!hasSubTab)
        rememberedTab = Tab::Main;

    addFrame(fullFrameSize(), {hub().getRootRectWithIconAds().midX(), VisibleArea::center().y});
    const Rect area = insideFrame(kMargin);
    addTable(area, rowOfWidth(area.width));
    addCloseButton();
    if (hasSubTab)
        addTabButtons();
    return true;
}

void SoldierTableView::reloadFellowIdArray(Tab tab) {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    // The assignment also creates the entry for the tab, which at() and changeToTab() expect to
    // find.
    idLists[tab] = tab == Tab::Main ? game.getSoldierTableViewList() : game.getSoldierTableViewList2();
}

void SoldierTableView::addTabButtons() {
    tabMenu = frame->addChild(ButtonMenu::create());
    for (const auto& [tab, picture] : {std::pair(Tab::Main, "main_tab_main.png"), {Tab::Sub, "main_tab_sub.png"}}) {
        const auto onTap = std::bind_front(&SoldierTableView::onBtnTabCallback, this);
        // The tag carries the tab, and the callback and showTabButtons() turn it back into one.
        tabMenu->addChild(MenuItemSpriteFrame::createTinted(picture, onTap), 0, static_cast<int>(tab));
    }
    const Size button = tabMenu->getItems().front()->getContentSize();
    // Puts the pair of buttons above the frame, flush with its left edge. With buttons of 80 by 30
    // the row is 170 long, so its centre is at 80 + 5 = 85, and it lies (30 + 10) / 2 = 20 above
    // the frame, which leaves a gap of 5.
    tabMenu->setPosition({button.width + kTabGap / 2, frameSize().height + (button.height + kTabGap) / 2});
    tabMenu->alignInRow(kTabGap);
    showTabButtons();
}

void SoldierTableView::showTabButtons() {
    // There is no menu when the second list is empty.
    if (!tabMenu)
        return;
    // Only the button of the tab on show is made unavailable, so this has to run after every
    // change of rememberedTab.
    for (ButtonItem* button : tabMenu->getItems())
        theme::setAvailable(*button, Tab{button->getTag()} != rememberedTab);
}

// Gives each tab its own stored offset: a list with tag 7 and a tab of value 1 gets 71. Tab values
// must stay below 10, or they would run into the keys of the next tag. The sum is unsigned because
// signed overflow is undefined.
std::optional<int> SoldierTableView::offsetKey() const {
    // The hub's tags are so large that this wraps around.
    return static_cast<int>(static_cast<unsigned>(getTag()) * kOffsetKeysPerList +
                            static_cast<unsigned>(rememberedTab));
}

void SoldierTableView::onBtnTabCallback(ButtonItem* sender) {
    playButtonSound();
    changeToTab(Tab{sender->getTag()});
}

void SoldierTableView::changeToTab(Tab tab) {
    AssertLog(idLists.contains(tab), "Not init data yet");
    if (!idLists.contains(tab))
        return;
    updateTableView(rememberedTab, tab);
    showTabButtons();
}

void SoldierTableView::updateTableView(Tab from, Tab to) {
    if (from == to) {
        table->reloadData();
        return;
    }
    // offsetKey() depends on rememberedTab, so the old offset is stored before the switch and the
    // new one read after it. The reload comes in between, so that the offset is applied to the new
    // list's rows.
    storeOffset();
    rememberedTab = to;
    table->reloadData();
    restoreOffset();
}

Ref<ScrollTableCell> SoldierTableView::createCell() {
    return SoldierTableViewCell::create(rowSize);
}

void SoldierTableView::fillCell(ScrollTableCell& cell) {
    static_cast<SoldierTableViewCell&>(cell).updateInfo(currentList().at(cell.getIndex()));
}

void SoldierTableView::onRowTapped(ScrollTableCell& cell) {
    DebugLog("cell touched at index: %li", static_cast<long>(cell.getIndex()));
    playButtonSound();

    const GameLogicManager& game = *GameLogicManager::getInstance();
    const int id = currentList().at(cell.getIndex());
    const bool owned = game.haveSoldier(id);
    // One check covers both buying and upgrading. If it fails, an owned fellow at the highest
    // level gets its own message, and every other case is put down to missing EXP.
    if (!game.canBuySoldier(id)) {
        showInfoDialog(owned && game.isSoldierMaxLevel(id) ? "レベル: Max です。" : "EXP が不足している。");
    } else if (owned) {
        ask(formatText("%s の\n\nレベルを上げる？", nameOf(id)), id,
            std::bind_front(&SoldierTableView::onPopUpUpgradeSoldierOKCallback, this));
    } else {
        ask(obtainQuestion(id), id, std::bind_front(&SoldierTableView::onPopUpBuySoldierOKCallback, this));
    }
}

void SoldierTableView::onPopUpUpgradeSoldierOKCallback(PopUpLayer* dialog) {
    // The result goes to reportPurchase(), and the dialog closes whether or not the upgrade
    // succeeded.
    reportPurchase(GameLogicManager::getInstance()->upgradeSoldier(dialog->getAdditionalData().toInt()), kLevelUpText);
    dialog->remove();
}

void SoldierTableView::onPopUpBuySoldierOKCallback(PopUpLayer* dialog) {
    const int id = dialog->getAdditionalData().toInt();
    reportPurchase(GameLogicManager::getInstance()->buySoldier(id), obtainedText(id));
    dialog->remove();
}

void SoldierTableView::onPopUpOKCallback(PopUpLayer* dialog) {
    const bool isTrial = dialog->getAdditionalData().toInt() == kTrialSoldierId;
    AssertLog(isTrial, "already removed");
    // Only the trial fellow is upgraded here. For any other id the dialog just closes.
    if (isTrial)
        reportPurchase(GameLogicManager::getInstance()->upgradeTrial(), kLevelUpText);
    dialog->remove();
}
