// GameLogicManager: soldiers, monsters, the party and the lists that show them.

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/GameEvents.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Logic/SoldierSort.h"
#include "Game/Logic/WorldLogic.h"
#include "Game/Model/ModelManager.h"

#include <algorithm>

namespace {

/// The attribute code of the monsters that the last world shows on the main tab, in the party or not.
constexpr int kLastWorldAttribute = 15;

/// The humans and monsters that the soldier list shows: those owned, and the world's humans that can be hired.
std::vector<int> listedFellows(const UserGameData& state) {
    // These are owned already and the loop below adds only humans who are not, so the two parts
    // cannot share an id.
    std::vector<int> ids = logic::getListAttackableSoldier(state, false);
    for (const int id : logic::getSoldiersOfCurrentWorld(state)) {
        if (!logic::haveSoldier(state, id) && soldier::isHuman(ModelManager::getInstance()->getSoldier(id)))
            ids.push_back(id);
    }
    return ids;
}

// Splits listedFellows between two tabs: getSoldierTableViewList keeps the ids for which this is
// true and getSoldierTableViewList2 the others, so an id lands on one tab and not on both.
bool belongsOnMainTab(const UserGameData& state, int id) {
    const Soldier& record = ModelManager::getInstance()->getSoldier(id);
    if (logic::isSoldierAttacking(state, record))
        return true;
    // In World30 a human outside the party goes to the second tab and the monsters of one
    // attribute stay here. In the other worlds it is the humans who stay, and monsters outside the
    // party go.
    if (state.current_world == GameWorldID::World30)
        return soldier::isMonster(record) && record.attribute == kLastWorldAttribute;
    return soldier::isHuman(record);
}

} // namespace

bool GameLogicManager::haveSoldier(int id) const {
    return logic::haveSoldier(*gameData, id);
}

const UserSoldier& GameLogicManager::getSoldier(int id) const {
    return logic::getSoldier(*gameData, id);
}

bool GameLogicManager::isSoldierMaxLevel(int id) const {
    // Ownership is tested first because getSoldier asserts on a missing id and returns an empty
    // record, whose level would mean nothing.
    return logic::require(haveSoldier(id), "Don't have this soldier") && logic::isSoldierMaxLevel(getSoldier(id));
}

double GameLogicManager::getSoldierEXPSpeed(int id) const {
    return logic::getEXPSpeedOfSoldierInCurrentWorld(*gameData, id);
}

bool GameLogicManager::canBuySoldier(int id) const {
    return logic::canBuySoldier(*gameData, id);
}

// The logic function takes the payment, adds the soldier and tells through two flags what else
// changed; this method turns the flags into events. A refusal returns before any of them is sent.
bool GameLogicManager::buySoldier(int id) {
    bool partyChanged = false;
    bool newMonster = false;
    if (!logic::buySoldier(*gameData, id, partyChanged, newMonster))
        return false;
    // The speeds are refreshed before the reports go out, so that a handler reading them finds
    // those of the new party.
    if (partyChanged)
        refreshSpeeds();
    reportEXP();
    reportNewFellow(id, partyChanged, newMonster);
    return true;
}

// Sends the events that buySoldier and unlockMonster have in common. The caller must already have
// refreshed the speeds if partyChanged is set.
void GameLogicManager::reportNewFellow(int id, bool partyChanged, bool newMonster) {
    reportData(game_event::kUpdateFellowInfo, id);
    reportData(game_event::kUpdateFellowNumber);
    if (partyChanged)
        reportData(game_event::kPartyChange);
    if (newMonster)
        reportData(game_event::kNewMonster, true);
}

bool GameLogicManager::upgradeSoldier(int id) {
    bool newMonster = false;
    if (!logic::upgradeSoldier(*gameData, id, newMonster))
        return false;
    // This is also true for kinds that act without a place in the party, so upgrading a ClickBonus
    // soldier refreshes the speeds too.
    if (isSoldierAttacking(id)) {
        refreshSpeeds();
        reportData(game_event::kPartyChange);
    }
    reportEXP();
    reportData(game_event::kUpdateFellowInfo, id);
    // A higher level adds to the fellow level count, which can bring a monster within reach.
    if (newMonster)
        reportData(game_event::kNewMonster, true);
    return true;
}

// The party

int GameLogicManager::getMaxAttackingSoldier() const {
    return logic::kPartySize;
}

std::vector<int> GameLogicManager::getListAttackableSoldier(bool sorted) const {
    return logic::getListAttackableSoldier(*gameData, sorted);
}

bool GameLogicManager::isSoldierAttacking(int id) const {
    return logic::isSoldierAttacking(*gameData, id);
}

int GameLogicManager::getSoldierIDAtPosition(int position) const {
    return logic::getSoldierIDAtPosition(*gameData, position);
}

// The soldier need not end up at the given position: the logic function sorts the party by speed
// after placing it.
bool GameLogicManager::setFormation(int position, int id) {
    if (!logic::setSoldierPosition(*gameData, position, id))
        return false;
    refreshSpeeds();
    reportData(game_event::kPartyChange);
    return true;
}

// Monsters

bool GameLogicManager::isUnlockedMonster(int id, int& missing) const {
    return logic::isMonsterUnlocked(*gameData, id, missing);
}

bool GameLogicManager::canBuyMonster(int id, bool& coinsShort) const {
    return logic::canUnlockMonster(*gameData, id, coinsShort);
}

bool GameLogicManager::canUpgradeMonster(int id) const {
    return logic::canUpgradeMonster(*gameData, id);
}

bool GameLogicManager::unlockMonster(int id) {
    bool partyChanged = false;
    bool newMonster = false;
    if (!logic::unlockMonster(*gameData, id, partyChanged, newMonster))
        return false;
    // A price without coins leaves the coin display alone, while the stone event below goes out
    // after each unlocking.
    if (currency::getCostCoin(ModelManager::getInstance()->getMonsterCostBuy(id)) > 0)
        reportCoin();
    reportData(game_event::kStoneChange);
    if (partyChanged)
        refreshSpeeds();
    reportNewFellow(id, partyChanged, newMonster);
    return true;
}

bool GameLogicManager::haveNewMonsterMark() const {
    return logic::haveNewMonsterMark(*gameData);
}

// The marks are set to false but stay in the saved state, so a monster that was announced once is
// not announced again.
void GameLogicManager::setHaveNoNewMonsterMark() {
    logic::setHaveNoNewMonsterMark(*gameData);
    reportData(game_event::kNewMonster, false);
}

// The lists

std::vector<int> GameLogicManager::getSoldierTableViewList() const {
    std::vector<int> ids = listedFellows(*gameData);
    std::erase_if(ids, [this](int id) { return !belongsOnMainTab(*gameData, id); });
    ids = sort::sortSoldierBySpeed(ids, true);
    // These three go in after the sort, so they head the list in this order whatever their speeds
    // are.
    ids.insert(ids.begin(), {kTrialSoldierId, logic::kOfflineSoldierId, logic::kTapSoldierId});
    return ids;
}

std::vector<int> GameLogicManager::getSoldierTableViewList2() const {
    std::vector<int> ids = listedFellows(*gameData);
    std::erase_if(ids, [this](int id) { return belongsOnMainTab(*gameData, id); });
    DebugLog("total = %ld", static_cast<long>(ids.size()));
    // Unlike the main tab, this one is ordered by id, so its rows do not move when speeds change.
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> GameLogicManager::getAlchemyTableViewList() const {
    std::vector<int> ids = logic::getMonstersOfCurrentWorld(*gameData);
    // A monster leaves this list as soon as it has been unlocked, because it is then owned.
    std::erase_if(ids, [this](int id) { return haveSoldier(id); });
    return ids;
}
