/*
 * Holds the rules for hiring, upgrading and placing soldiers and monsters, working directly on the
 * player's state. Hiring checks the price, pays, adds the soldier, counts its levels and looks for
 * a free place in the party. The level count in turn decides which monsters are unlocked, so
 * hiring and upgrading can both raise a new monster mark. Changes to the party end in a sort by
 * speed. The overloads that take an id fetch the record and pass it to those that do the work.
 */
#include "Game/Logic/SoldierLogic.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/SoldierSort.h"
#include "Game/Logic/WorldLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/Saturate.h"

#include <algorithm>

namespace logic {
namespace {

constexpr int kStartingLevel = 1;
/// The share of a monster's requirement that is left once a world has been finished.
constexpr float kLaterRequirementFactor = 0.3F;

const Soldier& recordOf(int id) {
    return ModelManager::getInstance()->getSoldier(id);
}

// The party maps positions to ids, so a soldier has to be searched for by value.
bool isInParty(const UserGameData& state, int id) {
    return std::ranges::any_of(state.attacking, [id](const auto& place) { return place.second == id; });
}

/// Adds to the fellow level count if the soldier's kind counts, and says whether a monster has become available.
bool countLevels(UserGameData& state, const Soldier& record, int levels) {
    // Levels of other kinds leave the count as it is and can therefore make no monster available.
    const bool counts = soldier::canShowOnAttackList(record) || record.type == Soldier::Type::PassiveExp;
    return counts && increaseFellowLevelCount(state, levels);
}

bool takeFreePosition(UserGameData& state, int id) {
    if (std::ssize(state.attacking) >= kPartySize)
        return false;
    // With fewer than kPartySize places taken, a free one lies within the range. If 0 and 1 are
    // occupied, this stops at 2.
    int position = 0;
    while (getSoldierIDAtPosition(state, position) != 0)
        ++position;
    return setSoldierPosition(state, position, id, false);
}

/// A record without prices, such as that of an unknown id, is not for sale.
bool canHire(const UserGameData& state, const Soldier& record) {
    // The test for prices stands before getSoldierCostBuy, so that a price is not asked of a
    // record that has none.
    return !haveSoldier(state, record.id) && !record.costs.empty() &&
           currency::haveEnoughCost(state.currency, soldier::getSoldierCostBuy(record));
}

} // namespace

bool haveSoldier(const UserGameData& state, int id) {
    return state.soldiers.contains(id);
}

const UserSoldier& getSoldier(const UserGameData& state, int id) {
    // Static, so that the reference returned for a missing soldier stays valid.
    static const UserSoldier none;
    return require(haveSoldier(state, id), "Soldier not found") ? state.soldiers.at(id) : none;
}

bool isSoldierMaxLevel(const UserSoldier& owned) {
    return isSoldierMaxLevel(owned, recordOf(owned.id));
}

bool isSoldierMaxLevel(const UserSoldier& owned, const Soldier& record) {
    return owned.level >= soldier::getSoldierMaxLevel(record);
}

bool canBuySoldier(const UserGameData& state, int id) {
    return canBuySoldier(state, recordOf(id));
}

// True for a soldier who can be hired and also for an owned one who can be upgraded. buySoldier
// accepts the first case alone; the second belongs to upgradeSoldier.
bool canBuySoldier(const UserGameData& state, const Soldier& record) {
    return canHire(state, record) || canUpgradeSoldier(state, record);
}

bool buySoldier(UserGameData& state, int id, bool& partyChanged, bool& newMonster) {
    return buySoldier(state, recordOf(id), partyChanged, newMonster);
}

bool buySoldier(UserGameData& state, const Soldier& record, bool& partyChanged, bool& newMonster) {
    // Cleared before the check, so that the caller reads false in both after a refusal.
    partyChanged = newMonster = false;
    if (!require(canHire(state, record), "Can not buy this soldier"))
        return false;
    currency::decreaseCostData(state.currency, soldier::getSoldierCostBuy(record));
    return addNewSoldier(state, {record.id, kStartingLevel}, record, partyChanged, newMonster);
}

bool addNewSoldier(UserGameData& state, const UserSoldier& owned, const Soldier& record, bool& partyChanged,
                   bool& newMonster) {
    // Must come before takeFreePosition, because setSoldierPosition refuses a soldier who is not
    // owned. An entry that already exists is left unchanged by emplace.
    state.soldiers.emplace(owned.id, owned);
    newMonster = countLevels(state, record, owned.level);
    // A full party leaves partyChanged false, and the soldier is owned but has no place. A
    // ClickBonus soldier takes no place, yet counts as a change because it acts at once.
    partyChanged = soldier::canShowOnAttackList(record) ? takeFreePosition(state, owned.id)
                                                        : record.type == Soldier::Type::ClickBonus;
    return true;
}

bool canUpgradeSoldier(const UserGameData& state, int id) {
    return canUpgradeSoldier(state, recordOf(id));
}

bool canUpgradeSoldier(const UserGameData& state, const Soldier& record) {
    if (!haveSoldier(state, record.id))
        return false;
    const UserSoldier& owned = getSoldier(state, record.id);
    // The price is that of the level to be reached: a soldier at level 4 needs the cost of level
    // 5.
    return !isSoldierMaxLevel(owned, record) &&
           currency::haveEnoughCost(state.currency, soldier::getSoldierCostUpgradeMap(record, owned.level + 1));
}

bool upgradeSoldier(UserGameData& state, int id, bool& newMonster) {
    return upgradeSoldier(state, recordOf(id), newMonster);
}

bool upgradeSoldier(UserGameData& state, const Soldier& record, bool& newMonster) {
    newMonster = false;
    if (!require(canUpgradeSoldier(state, record), "Can not upgrade this soldier")) {
        // Adds a second message when the refusal is due to the level and not to the price.
        AssertLog(!haveSoldier(state, record.id) || !isSoldierMaxLevel(getSoldier(state, record.id), record),
                  "Already max level");
        return false;
    }
    // The level is raised first and the price then looked up for the new value, the same one that
    // canUpgradeSoldier checked.
    const int level = ++state.soldiers.at(record.id).level;
    currency::decreaseCostData(state.currency, soldier::getSoldierCostUpgradeMap(record, level));
    newMonster = countLevels(state, record, 1);
    // The new level can change the soldier's speed and so its rank in the party.
    if (isInParty(state, record.id))
        sortAttackingFellow(state);
    return true;
}

bool increaseFellowLevelCount(UserGameData& state, int levels) {
    state.soldier_level += levels;
    return checkNewMonsterMark(state);
}

int realSoldierLevelRequireCount(const UserGameData& state, int requirement) {
    if (state.level_require_offset.empty())
        return requirement;
    // The last offset is added to the reduced requirement: an offset of 100 and a requirement of
    // 50 give 100 + 15 = 115.
    return saturate<int>(static_cast<float>(state.level_require_offset.back()) +
                         static_cast<float>(requirement) * kLaterRequirementFactor);
}

bool isMonsterUnlocked(const UserGameData& state, int id, int& missing) {
    return isMonsterUnlocked(state, recordOf(id), missing);
}

bool isMonsterUnlocked(const UserGameData& state, const Soldier& record, int& missing) {
    AssertLog(soldier::isMonster(record), "Only monster");
    // Levels beyond the requirement do not make this negative: 115 required with 90 counted gives
    // 25, and with 130 counted gives 0.
    missing = std::max(0, realSoldierLevelRequireCount(state, record.levelRequireCount) - state.soldier_level);
    return missing == 0;
}

bool canUnlockMonster(const UserGameData& state, int id, bool& coinsShort) {
    return canUnlockMonster(state, recordOf(id), coinsShort);
}

bool canUnlockMonster(const UserGameData& state, const Soldier& record, bool& coinsShort) {
    coinsShort = false;
    if (!require(soldier::isMonster(record), "Must be a monster") ||
        !require(!haveSoldier(state, record.id), "Already have this soldier"))
        return false;
    // Tells the caller whether coins are what is lacking. It stays false when one of the checks
    // above has refused.
    coinsShort = currency::getCostCoin(state.currency) < currency::getCostCoin(soldier::getMonsterCostBuy(record));
    return canHire(state, record);
}

bool unlockMonster(UserGameData& state, int id, bool& partyChanged, bool& newMonster) {
    return unlockMonster(state, recordOf(id), partyChanged, newMonster);
}

bool unlockMonster(UserGameData& state, const Soldier& record, bool& partyChanged, bool& newMonster) {
    partyChanged = newMonster = false;
    return require(soldier::isMonster(record), "Soldier is not a monster") &&
           buySoldier(state, record, partyChanged, newMonster);
}

bool canUpgradeMonster(const UserGameData& state, int id) {
    return canUpgradeMonster(state, recordOf(id));
}

bool canUpgradeMonster(const UserGameData& state, const Soldier& record) {
    return require(soldier::isMonster(record), "Must be a monster") && canUpgradeSoldier(state, record);
}

bool checkNewMonsterMark(UserGameData& state) {
    bool marked = false;
    for (const int id : getMonstersOfCurrentWorld(state)) {
        // The mark is tried only for unlocked monsters. The loop does not stop at the first
        // success, so several monsters unlocked by one change are all marked.
        if (int missing = 0; isMonsterUnlocked(state, id, missing) && setHaveNewMonsterMark(state, id))
            marked = true;
    }
    return marked;
}

bool setHaveNewMonsterMark(UserGameData& state, int id) {
    // True just the first time: an id already in the map keeps its mark, even one that has since
    // been set to false.
    return state.marked_monster.emplace(id, true).second;
}

bool haveNewMonsterMark(const UserGameData& state) {
    return std::ranges::any_of(state.marked_monster, [](const auto& mark) { return mark.second; });
}

void setHaveNoNewMonsterMark(UserGameData& state) {
    for (auto& [id, isNew] : state.marked_monster)
        isNew = false;
}

std::vector<int> getListAttackableSoldier(const UserGameData& state, bool sorted) {
    std::vector<int> ids;
    for (const auto& [id, owned] : state.soldiers) {
        DebugLog("id = %d", id);
        if (soldier::canShowOnAttackList(recordOf(id)))
            ids.push_back(id);
    }
    return sorted ? sort::sortSoldierBySpeed(ids, true) : ids;
}

bool isSoldierAttacking(const UserGameData& state, int id) {
    return isSoldierAttacking(state, recordOf(id));
}

// Party members count, and so do four kinds that act without holding a place.
bool isSoldierAttacking(const UserGameData& state, const Soldier& record) {
    using enum Soldier::Type;
    return isInParty(state, record.id) || record.type == ClickBonus || record.type == PassiveExp ||
           record.type == OfflineBonus || record.type == Trial;
}

int getSoldierIDAtPosition(const UserGameData& state, int position) {
    // 0 stands for an empty place, which takeFreePosition relies on.
    const auto place = state.attacking.find(position);
    return place != state.attacking.end() ? place->second : 0;
}

bool setSoldierPosition(UserGameData& state, int position, int id, bool check) {
    // Keeps out kinds that cannot fight and stops a soldier from holding two places.
    // takeFreePosition skips this test because its caller has checked the kind and the soldier is
    // new.
    if (check && (!soldier::canShowOnAttackList(recordOf(id)) || isInParty(state, id)))
        return false;
    if (!require(haveSoldier(state, id), "Soldier not found") ||
        !require(position >= 0 && position < kPartySize, "No such party position"))
        return false;
    // A soldier who held this place leaves the party but is still owned. The sort that follows may
    // give the newcomer another position.
    state.attacking[position] = id;
    sortAttackingFellow(state);
    return true;
}

// Ranks the party by speed in the current world and numbers it from 0 without gaps: places 0, 2
// and 3 become 0, 1 and 2.
void sortAttackingFellow(UserGameData& state) {
    std::vector<SpeedStruct> party;
    for (const auto& [position, id] : state.attacking)
        sort::insertToSorted(party, id, getEXPSpeedOfSoldierInCurrentWorld(state, id), true);
    // The ids are already copied into the sorted list, so the map can be emptied. Without this,
    // old positions beyond the new count would remain and repeat a soldier.
    state.attacking.clear();
    for (int position = 0; const SpeedStruct& fellow : party)
        state.attacking[position++] = fellow.id;
}

} // namespace logic
