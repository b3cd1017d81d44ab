/*
 * Fills one row of the fellow list from a soldier's ID. updateInfo looks up the record, writes
 * name and icon, and then takes one of two paths: the trial soldier's level, price and award come
 * from the trial table, while another soldier's come from its record and the player's game state.
 * Both paths end in small methods that each turn a number into the text of one label. The labels
 * are made once in init and rewritten by later calls.
 */
#include "Game/Layer/Local/Fellows/SoldierTableViewCell.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Utils/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

namespace {

constexpr float kFontSize = 14;
// The name takes 72% of the text width and the level the rest. In a row of 416 by 120 the texts
// start at 114 and share 296, so the level starts at about 327.
constexpr float kNameShare = 0.72F;
constexpr const char* kMaxLevelText = "レベル：Max";

} // namespace

bool SoldierTableViewCell::init(Size size) {
    const RowLayout row(size);
    const float levelLeft = row.textLeft + row.textWidth * kNameShare;
    setUpRow(size, row.margin);
    nameLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(2)}, levelLeft);
    // The level may run to the row's edge, past the right margin that the price and bonus keep.
    levelLabel = addText(kFontSize, anchor::kBottomLeft, {levelLeft, row.line(2)}, size.width);
    costLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(1)}, row.textRight);
    bonusLabel = addText(kFontSize, anchor::kBottomLeft, {row.textLeft, row.line(0)}, row.textRight);
    return true;
}

void SoldierTableViewCell::updateInfo(int soldierId) {
    AssertLog(ModelManager::getInstance()->haveSoldier(soldierId), "Soldier ID not found");
    const Soldier& record = ModelManager::getInstance()->getSoldier(soldierId);
    updateName(record.name);
    updateIcon(record.icon);
    if (soldierId == kTrialSoldierId)
        updateInfoTrial();
    else
        updateInfoSoldier(record);
    // Has to come last, because it measures the texts just written.
    checkFontSize();
}

void SoldierTableViewCell::updateInfoSoldier(const Soldier& record) {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    const bool owned = game.haveSoldier(record.id);
    // A soldier not yet hired has no level to read, so it counts as level 0 and its price is that
    // of hiring.
    const int level = owned ? game.getSoldier(record.id).level : 0;
    if (!owned)
        updateCost(soldier::getEXPCostBuy(record));
    else if (game.isSoldierMaxLevel(record.id))
        costLabel->setText(kMaxLevelText);
    else
        updateCost(soldier::getSoldierCostUpgrade(record, level + 1));
    updateLevel(level);
    updateBonus(record, level);
}

void SoldierTableViewCell::updateBonus(const Soldier& record, int level) {
    const GameLogicManager& game = *GameLogicManager::getInstance();
    // Click and offline fellows show the record's own expSpeed, as a factor and as a share, so
    // their text does not change with the level.
    switch (record.type) {
    case Soldier::Type::ClickBonus:
        updateClickIncrease(record.expSpeed);
        break;
    case Soldier::Type::OfflineBonus:
        updateOfflineIncrease(record.expSpeed);
        break;
    case Soldier::Type::Trial:
        updateAward(ModelManager::getInstance()
                        ->getTrialLevel(game.isSoldierMaxLevel(kTrialSoldierId) ? level : level + 1)
                        .award);
        break;
    default:
        updateEXPIncrease(logic::getEXPSpeedOfSoldierInWorld(record.id, 1, static_cast<int>(game.getCurrentWorld())));
    }
}

void SoldierTableViewCell::updateInfoTrial() {
    const ModelManager& model = *ModelManager::getInstance();
    const int level = GameLogicManager::getInstance()->getTrialLevel();
    updateLevel(level);
    // The row shows what comes next: at level 3, with a level 4 in the table, it reads Lv.3 beside
    // the price and award of level 4. At the last level there is no price, and the award is that
    // of the level reached.
    if (model.haveTrialLevel(level + 1)) {
        const TrialCave& next = model.getTrialLevel(level + 1);
        updateCost(currency::getCostEXP(next.cost));
        updateAward(next.award);
    } else {
        costLabel->setText(kMaxLevelText);
        updateAward(model.getTrialLevel(level).award);
    }
}

void SoldierTableViewCell::updateLevel(int level) {
    levelLabel->setText(formatText("Lv.%d", level));
}

void SoldierTableViewCell::updateCost(double exp) {
    costLabel->setText(formatText("EXP: %s", format::formatEXP_short(exp).c_str()));
}

void SoldierTableViewCell::updateAward(double exp) {
    bonusLabel->setText(formatText("成果: %s EXP", format::formatEXP_short(exp).c_str()));
}

void SoldierTableViewCell::updateEXPIncrease(double expPerSecond) {
    bonusLabel->setText(formatText("PerSec: +%s", format::formatEXPSpeed_short(expPerSecond).c_str()));
}

void SoldierTableViewCell::updateClickIncrease(double factor) {
    bonusLabel->setText(formatText("クリック x %s", format::formatEXPSpeed_short(factor).c_str()));
}

void SoldierTableViewCell::updateOfflineIncrease(double share) {
    // A share of 0.25 reads as 25.0%.
    bonusLabel->setText(formatText("オフライン + %.1f%%", share * 100));
}
