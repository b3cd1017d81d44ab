/*
 * Fills a default UserGameData in place: progress, clock and currencies first, then soldiers,
 * items and a group with its attack history. The helpers only add to the state passed in.
 * joinGroup reads start_time, so that has to be set before it runs.
 */
#include "support/LateGame.h"

#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "Utils/Codec/Md5.h"
#include "Utils/TimerHelper.h"

namespace {

constexpr int kFellowLevel = 40;
constexpr int kMembers = 5;
constexpr int kAttacks = 30;

void hireEveryone(UserGameData& state) {
    for (const auto& [id, record] : ModelManager::getInstance()->getSoldiers()) {
        // Whoever the default data already holds keeps the level found there and is not counted
        // again.
        if (state.soldiers.contains(id))
            continue;
        // The lower of the two limits, less one: a maximum of 100 gives 39, a maximum of 1 gives
        // 0.
        const int level = std::min(kFellowLevel, soldier::getSoldierMaxLevel(record)) - 1;
        bool partyChanged = false;
        bool newMonster = false;
        logic::addNewSoldier(state, {id, level}, record, partyChanged, newMonster);
        logic::increaseFellowLevelCount(state, level);
    }
}

void buyItems(UserGameData& state) {
    // Later records overwrite earlier ones of the same type, so the last in table order wins.
    std::map<ItemEffect::Type, int> bestOfKind;
    for (const auto& [id, record] : ModelManager::getInstance()->getItemEffects())
        bestOfKind[record.type] = id;
    for (const auto& [kind, id] : bestOfKind)
        state.items.emplace(id, UserItem(id));
}

void joinGroup(UserGameData& state) {
    state.group_online.id = "123456789012";
    state.group_online.name = "あかつきの騎士団";
    auto& members = state.group_online.members;
    for (int member = 0; member < kMembers; ++member) {
        const std::string number = std::to_string(member);
        members.push_back({md5(number), "ゆうしゃ" + number, OnlineMember::Role::Member, state.start_time});
    }
    for (int attack = 0; attack < kAttacks; ++attack) {
        const double start = state.start_time + attack * 600.125;
        // Attacks go round the members, so attack 7 belongs to member 2; the members must be in
        // place first.
        state.boss_online.history.push_back({1, members.at(attack % kMembers).id, start, start + 12.5, 1e4 / 7, false});
        ++state.boss_online.version;
    }
}

} // namespace

UserGameData makeLateGame() {
    UserGameData state;
    data::initDefaultGameData(state);
    state.finished_world.assign(kGameWorldIds.begin(), kGameWorldIds.end() - 1);
    // One offset for each finished world, so both lists have the same length.
    state.level_require_offset.assign(state.finished_world.size(), 0);
    state.current_world = kGameWorldIds.back();
    state.alive = true;
    state.last_calculate_time = TimerHelper::getTimeMilliSeconds();
    // Twenty hours back, so the last attack, 17403.625 seconds after the start, still lies in the
    // past.
    state.start_time = state.last_calculate_time / kMsPerSecond - 20 * 3600;
    state.currency[CurrencyType::EXP] = 1e12 / 7;
    state.currency[CurrencyType::Coin] = 54'321;
    hireEveryone(state);
    buyItems(state);
    joinGroup(state);
    return state;
}
