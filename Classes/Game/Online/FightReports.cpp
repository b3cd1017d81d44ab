#include "Game/Online/FightReports.h"

#include "Game/Logic/BossLogic.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Utils/TimerHelper.h"

#include <algorithm>
#include <limits>

namespace online {
namespace {

using Attacks = std::vector<OnlineAttack>;
using Position = Attacks::const_iterator;

/// The attacks before a position, back to the defeat that came before the last of them.
Attacks roundEndingAt(const Attacks& history, Position end) {
    auto begin = end;
    while (begin != history.begin() && (begin == end || !std::prev(begin)->boss_defeated))
        --begin;
    return {begin, end};
}

/// The group's entry has the time of joining, which the player's own record lacks.
OnlineMember storedMember() {
    GameLogicManager& game = *GameLogicManager::getInstance();
    OnlineMember member{.id = game.getOnlinePlayerInfo().id, .name = {}};
    data::getOnlineMember(game.getOnlineGroupInfo(), member, member.id);
    return member;
}

VariantMap reportOn(int bossId, Attacks round, bool win) {
    const OnlineMember player = storedMember();
    VariantMap report{{"win", win}, {"last_player_id", round.empty() ? "" : round.back().attack_member}};
    // Leaving forgets what was paid, so without this a member who came back would be paid again.
    if (win && std::ranges::all_of(round, [&](const auto& attack) { return attack.start_time < player.join_time; }))
        round.clear();
    logic::getRewardFromMultiBoss(bossId, round, player, report);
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
    return reportOn(known.id, roundEndingAt(history, win ? std::next(defeat) : defeat), win);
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
        VariantMap report = reportOn(bossId, roundEndingAt(history, std::next(attack)), true);
        if (valueAt(report, "reward").toDouble() <= 0)
            continue;
        const auto payments = std::ranges::count(game.getOnlineData().boss_reward, bossId);
        const bool payable = payments == 0 || bossId == model.getMultiBossMaxID();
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
