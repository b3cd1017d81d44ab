/*
 * Turns the report of a finished group fight into a table of results with one closing button. init
 * reads the report's fields by key, and a victory adds a reward row and has OnlineDataManager
 * collect it. The last attacker arrives as an id, which lastAttackerName looks up in the stored
 * group.
 */
#include "Game/Layer/Online/Boss/BossResultLayer.h"

#include "Game/Layer/Online/OnlineRootScene.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Utils/Format.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace {

// Shares of the hub's drawable rectangle.
constexpr float kWidthShare = 0.7F;
constexpr float kHeightShare = 0.6F;

/// What the title, the rows and the button need.
constexpr float kLeastHeight = 228;
constexpr float kFontSize = 14;

} // namespace

bool BossResultLayer::init(const VariantMap& report) {
    const Rect area = hub().getDrawableRect();
    // On a low screen the fixed minimum wins: 60 percent of 350 points is 210, so the frame gets
    // 228.
    if (!initWithFrame({area.width * kWidthShare, std::max(area.height * kHeightShare, kLeastHeight)}))
        return false;

    const bool win = valueAt(report, "win").toBool();
    const int bossId = valueAt(report, "boss_id").toInt();
    // The figures are formatted without decimals where a percentage is shown: 12.6 becomes "13%".
    std::vector<std::pair<std::string, std::string>> rows{
        {"ID", std::to_string(bossId)},
        {"削った HP", format::formatEXP_short(valueAt(report, "decrease_hp").toDouble())},
        {"削った HP の\nパーセンテージ", formatText("%.0f%%", valueAt(report, "decrease_percent").toDouble())},
        {"最後に戦った\nメンバー", lastAttackerName(report)},
    };
    if (win) {
        // Building the pop-up has this lasting effect, so it is not a mere view. The row below
        // shows the report's own figure, not a result of this call.
        OnlineDataManager::getInstance()->collectVictory(bossId);
        rows.emplace_back("報酬", formatText("%.0f", valueAt(report, "reward").toDouble()));
    }

    addText(win ? "チームの勝利！！" : "勝利できませんでした。。。", kFontSize, anchor::kTop,
            middleAt(frameSize().height - kSpacing));
    addTable(rows, frameSize().height / 2, kSpacing);
    addButtonRow({{"main_btn_yes.png", std::bind_front(&BossResultLayer::onBtnCloseCallback, this)}}, kSpacing, 0);
    return true;
}

std::string BossResultLayer::lastAttackerName(const VariantMap& report) {
    OnlineMember attacker;
    // Fills attacker in place. The result is not tested, because an untouched member already has
    // the empty name that callers expect.
    data::getOnlineMember(GameLogicManager::getInstance()->getOnlineGroupInfo(), attacker,
                          valueAt(report, "last_player_id").toString());
    return attacker.name;
}
