/*
 * Lays out three lines of text to the right of a square space at the row's left end: name and
 * level, the gain for each level, and the total. The texts are created once by setUpTexts(), which
 * a derived row calls with its own font size, and updateInfo() refills them whenever the cell gets
 * another fellow.
 */
#include "Game/Layer/Local/Fellows/FormationTableViewCell.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Utils/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/text/TextNode.h"

namespace {

constexpr float kFontSize = 10;
constexpr float kMargin = 6;
constexpr float kColumnGap = 3;
constexpr float kLineGap = 2;
constexpr float kNameShare = 0.72F;

} // namespace

bool FormationTableViewCell::init(Size size) {
    setUpTexts(size, kFontSize, 0);
    return true;
}

float FormationTableViewCell::lineHeight(Size size) {
    // What is left for each of three lines after two margins and two gaps: a row 60 high gives (60
    // - 12 - 4) / 3, about 14.7.
    return (size.height - 2 * kMargin - 2 * kLineGap) / 3;
}

void FormationTableViewCell::setUpTexts(Size size, float fontSize, float levelShift) {
    // In a row of 200 by 60 the texts start at 60 - 6 + 3 = 57 and end at 194. The level starts
    // after 72 percent of that span, at about 155.6, and the name has to end 3 points before it.
    const float left = size.height - kMargin + kColumnGap;
    const float right = size.width - kMargin;
    const float levelLeft = left + (right - left) * kNameShare + levelShift;
    const float middle = size.height / 2;
    const float lineStep = lineHeight(size) + kLineGap;

    setUpRow(size, kMargin);
    nameLabel = addText(fontSize, anchor::kLeft, {left, middle + lineStep}, levelLeft - kColumnGap);
    levelLabel = addText(fontSize, anchor::kLeft, {levelLeft, middle + lineStep}, size.width);
    perLevelLabel = addText(fontSize, anchor::kLeft, {left, middle}, right);
    totalLabel = addText(fontSize, anchor::kLeft, {left, middle - lineStep}, right);
}

void FormationTableViewCell::updateInfo(int soldierId) {
    const bool known = ModelManager::getInstance()->haveSoldier(soldierId);
    // An id of 0 is a normal empty position. Any other unknown id is reported, and its row is
    // hidden as well.
    AssertLog(known || soldierId == 0, "%s", unknownSoldierMessage());
    // Set in both cases, so a cell that was hidden for an empty position shows again when it is
    // refilled.
    setVisible(known);
    if (!known)
        return;

    const GameLogicManager& game = *GameLogicManager::getInstance();
    const Soldier& record = ModelManager::getInstance()->getSoldier(soldierId);
    updateName(record.name);
    updateIcon(record.icon);
    updateLevel(game.getSoldier(soldierId).level);
    // Passes a fixed 1 instead of the fellow's level, so this figure doesn't grow with upgrades,
    // while the total below is asked for by id from the game state.
    updateEXPIncrease(logic::getEXPSpeedOfSoldierInWorld(soldierId, 1, static_cast<int>(game.getCurrentWorld())));
    updateTotalValue(game.getSoldierEXPSpeed(soldierId));
    checkFontSize();
}

void FormationTableViewCell::updateLevel(int level) {
    levelLabel->setText(formatText("Lv.%d", level));
}

void FormationTableViewCell::updateEXPIncrease(double expPerSecond) {
    perLevelLabel->setText(formatText("PerSec: +%s", format::formatEXPSpeed_short(expPerSecond).c_str()));
}

void FormationTableViewCell::updateTotalValue(double expPerSecond) {
    totalLabel->setText(formatText("Total: +%s", format::formatEXPSpeed_short(expPerSecond).c_str()));
}
