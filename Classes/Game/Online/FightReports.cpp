#include "Game/Online/FightReports.h"

#include "Game/Logic/BossLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Utils/TimerHelper.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace online {
namespace {

using Attacks = std::vector<OnlineAttack>;

/// The group's entry has the time of joining, which the player's own record lacks.
OnlineMember storedMember() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    OnlineMember member{.id = game.getOnlinePlayerInfo().id, .name = {}};
    data::getOnlineMember(game.getOnlineGroupInfo(), member, member.id);
    return member;
}

/// Whether the player attacked in the round that the last of these attacks ended, and it did not end before he joined.
bool hasShare(const Attacks& attacks, const OnlineMember& player) {
    // Leaving forgets what was paid, so without this a member who came back would be paid again.
    if (attacks.back().start_time < player.join_time)
        return false;
    const auto earlierDefeat =
        std::find_if(std::next(attacks.rbegin()), attacks.rend(), std::mem_fn(&OnlineAttack::boss_defeated));
    return std::ranges::count(attacks.rbegin(), earlierDefeat, player.id, &OnlineAttack::attack_member) > 0;
}

/// For a win the attacks end with the defeat.
VariantMap reportOn(int bossId, Attacks attacks, bool win) {
    const OnlineMember player = storedMember();
    VariantMap report{{"win", win}, {"last_player_id", attacks.empty() ? "" : attacks.back().attack_member}};
    if (win && !hasShare(attacks, player))
        attacks.clear();
    logic::getRewardFromMultiBoss(bossId, attacks, player, report);
    return report;
}

} // namespace

VariantMap reportSince(const OnlineBoss& known, const OnlineBoss& newer) {
    const Attacks& history = newer.history;
    const auto unseen = history.begin() + std::min(std::ssize(known.history), std::ssize(history));
    const auto defeat = std::find_if(unseen, history.end(), [&](const OnlineAttack& attack) {
        return attack.boss_defeated && attack.boss_id == known.id;
    });
    const bool win = defeat != history.end();
    return reportOn(known.id, Attacks(history.begin(), win ? std::next(defeat) : defeat), win);
}

std::optional<VariantMap> findUnpaidVictory() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    const ModelManager& model = *ModelManager::getInstance();
    const Attacks& history = game.getOnlineBoss().history;
    std::map<int, int> sharesByBoss;
    for (auto attack = history.begin(); attack != history.end(); ++attack) {
        const int bossId = attack->boss_id;
        if (!attack->boss_defeated || !model.haveMultiModeBoss(bossId))
            continue;
        VariantMap report = reportOn(bossId, Attacks(history.begin(), std::next(attack)), true);
        if (valueAt(report, "reward").toDouble() <= 0)
            continue;
        const auto payments = std::ranges::count(game.getOnlineData().boss_reward, bossId);
        // The same test as receiveReward's: a victory that it refuses to pay would be reported for ever.
        const bool payable = payments == 0 || bossId == model.getMultiBossCount();
        if (++sharesByBoss[bossId] > payments && payable)
            return report;
    }
    return std::nullopt;
}

double getFightRemainTime(const OnlineBoss& boss) {
    const double seconds =
        boss.history.empty() ? 0 : boss.history.back().end_time - TimerHelper::getGlobalTimeInSecond();
    return seconds > std::numeric_limits<float>::epsilon() ? seconds : 0;
}

} // namespace online
