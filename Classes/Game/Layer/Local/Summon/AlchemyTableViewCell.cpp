/*
 * Draws one monster row, which is either open, with price and speed, or dimmed, with the levels
 * still missing. init() creates the nodes for both states, and updateInfo() toggles their
 * visibility on each fill, so a cell can pass from one state to the other. The price row may be
 * absent, and the code that uses it checks for that.
 */
#include "Game/Layer/Local/Summon/AlchemyTableViewCell.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/UI_Node/Cost/MonsterCostNode.h"
#include "Utils/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/ColorQuad.h"
#include "engine/text/TextNode.h"

namespace {

constexpr float kFontSize = 14;
// An alpha of 120 out of 255 darkens the row by a little under half, so the name and icon still
// show through.
constexpr Rgba kLockedDim{0, 0, 0, 120};

} // namespace

bool AlchemyTableViewCell::init(Size size) {
    const RowLayout row(size);
    setUpRow(size, row.margin);
    nameLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(2)}, row.textRight);
    speedLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(0)}, row.textRight);

    costRow = addChild(MonsterCostNode::create());
    if (costRow)
        costRow->place(anchor::kLeft, {row.textLeft, size.height / 2});
    // Kept for updateCostMonster(), which has to fit prices of varying width into the same space.
    costRoom = row.textRight - row.textLeft;

    dimCover = addChild(ColorQuad::create(kLockedDim));
    dimCover->setContentSize(size);
    // Shares its place with speedLabel; updateInfo() shows one or the other.
    lockLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(0)}, row.textRight);
    return true;
}

void AlchemyTableViewCell::updateInfo(int monsterId) {
    AssertLog(ModelManager::getInstance()->haveSoldier(monsterId), "Soldier not found");
    const Soldier& record = ModelManager::getInstance()->getSoldier(monsterId);
    updateName(record.name);
    // The monster's own picture is tried first, and the plain icon is used if that cannot be set.
    if (!updateIcon(record.resource))
        updateIcon(record.icon);
    updateEXPIncrease(record.expSpeed);

    int missingLevels = 0;
    // Fills missingLevels as well, which only the locked branch below uses.
    const bool unlocked = GameLogicManager::getInstance()->isUnlockedMonster(monsterId, missingLevels);
    if (costRow)
        costRow->setVisible(unlocked);
    speedLabel->setVisible(unlocked);
    dimCover->setVisible(!unlocked);
    lockLabel->setVisible(!unlocked);
    if (unlocked)
        updateCostMonster(soldier::getMonsterCostBuy(record));
    else
        lockLabel->setText(formatText("仲間の合計レベルが\nあと %d でアンロック", missingLevels));
    checkFontSize();
}

void AlchemyTableViewCell::updateCostMonster(const CostMap& price) {
    if (!costRow)
        return;
    costRow->update(price);
    // Only shrinks, never enlarges: 250 wide in a room of 200 gives 0.8, while 150 gives 1. The
    // width is read after update(), since it depends on the new price, and setting 1 undoes the
    // shrinking of an earlier one.
    costRow->setScale(costRow->getWidth() > costRoom ? costRoom / costRow->getWidth() : 1);
}

void AlchemyTableViewCell::updateEXPIncrease(double expPerSecond) {
    speedLabel->setText(formatText("PerSec: +%s", format::formatEXPSpeed_short(expPerSecond).c_str()));
}

void AlchemyTableViewCell::updateOfflineIncrease(double share) {
    // The share is a fraction: 0.05 is formatted as 5, and the doubled percent sign prints a
    // single one.
    speedLabel->setText(formatText("オフライン + %s%%", format::formatEXPSpeed(share * 100).c_str()));
}

void AlchemyTableViewCell::updateClickIncrease(double factor) {
    // Unlike the offline share, the factor is written as it is, without turning it into a
    // percentage.
    speedLabel->setText(formatText("クリック x %s", format::formatEXPSpeed(factor).c_str()));
}

void AlchemyTableViewCell::updateAward(double exp) {
    speedLabel->setText(formatText("成果: %s EXP", format::formatEXP_short(exp).c_str()));
}
