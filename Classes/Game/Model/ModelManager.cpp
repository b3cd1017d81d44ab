/*
 * Holds the balance records in maps, loads them in init and answers lookups from them afterwards.
 * The getters for whole tables return copies, while those for one record return a reference into
 * the map or to a shared default. Each single lookup has a have... method to ask first, since an
 * unknown id is reported as an assertion. Questions about prices, levels and worlds find the
 * record here and leave the calculation to the helpers in soldier and game_world.
 */
#include "Game/Model/ModelManager.h"

#include "engine/base/Log.h"

namespace {

template <class Id, class Record>
const Record& recordOrDefault(const std::map<Id, Record>& table, Id id) {
    // Being static, the default outlives the call, so returning a reference to it is valid. There
    // is one for each pair of id and record type, which means that both boss maps share theirs.
    static const Record kDefault;
    const auto found = table.find(id);
    return found != table.end() ? found->second : kDefault;
}

} // namespace

bool ModelManager::init() {
    // The results of the loaders are not looked at: a table that cannot be read stays empty, and
    // init returns true all the same.
    lazyInitWorld();
    lazyInitSoldier();
    lazyInitItem();
    lazyInitTrial();
    lazyInitField();
    lazyInitSingleModeBoss();
    lazyInitMultiModeBoss();
    // This has to follow the loaders, because it only changes records that exist and would
    // otherwise find none to name.
    applyObjectNames();

    DebugLog("total soldier in list %ld", static_cast<long>(soldiers.size()));
    DebugLog("total item in list %ld", static_cast<long>(items.size()));
    DebugLog("total worlds in list %ld", static_cast<long>(worlds.size()));
    DebugLog("total field in list %ld", static_cast<long>(fields.size()));
    DebugLog("total trial in list %ld", static_cast<long>(trials.size()));
    return true;
}

// Copies the entire map with every price list in it; for one soldier, getSoldier copies nothing.
std::map<int, Soldier> ModelManager::getSoldiers() const {
    return soldiers;
}

std::map<int, ItemEffect> ModelManager::getItemEffects() const {
    return items;
}

std::map<int, Field> ModelManager::getFields() const {
    return fields;
}

std::map<int, TrialCave> ModelManager::getTrials() const {
    return trials;
}

std::map<GameWorldID, GameWorld> ModelManager::getWorlds() const {
    return worlds;
}

std::map<int, Boss> ModelManager::getSingleModeBoss() const {
    return singleModeBosses;
}

std::map<int, Boss> ModelManager::getMultiModeBoss() const {
    return multiModeBosses;
}

bool ModelManager::haveSoldier(int id) const {
    return soldiers.contains(id);
}

const Soldier& ModelManager::getSoldier(int id) const {
    // After the report the caller still gets a usable reference, to the default record.
    AssertLog(haveSoldier(id), "Soldier %d not found", id);
    return recordOrDefault(soldiers, id);
}

double ModelManager::getSoldierExpSpeedAtLevel(int id, int level) const {
    // For an unknown id the helper works on the default soldier, after getSoldier has reported it.
    return soldier::getSoldierExpSpeedAtLevel(getSoldier(id), level);
}

double ModelManager::getHumanCostBuy(int id) const {
    return soldier::getEXPCostBuy(getSoldier(id));
}

const CostMap& ModelManager::getMonsterCostBuy(int id) const {
    // getSoldier returns a stored or static record, not a temporary, so a reference taken from it
    // does not dangle here.
    return soldier::getMonsterCostBuy(getSoldier(id));
}

double ModelManager::getSoldierCostUpgrade(int id, int level) const {
    return soldier::getSoldierCostUpgrade(getSoldier(id), level);
}

int ModelManager::getSoldierMaxLevel(int id) const {
    return soldier::getSoldierMaxLevel(getSoldier(id));
}

bool ModelManager::haveItem(int id) const {
    return items.contains(id);
}

const ItemEffect& ModelManager::getItem(int id) const {
    AssertLog(haveItem(id), "Item effect not found");
    return recordOrDefault(items, id);
}

bool ModelManager::haveFieldLevel(int level) const {
    return fields.contains(level);
}

const Field& ModelManager::getFieldLevel(int level) const {
    AssertLog(haveFieldLevel(level), "Field level not found");
    return recordOrDefault(fields, level);
}

bool ModelManager::haveTrialLevel(int level) const {
    return trials.contains(level);
}

const TrialCave& ModelManager::getTrialLevel(int level) const {
    AssertLog(haveTrialLevel(level), "Trial level not found");
    return recordOrDefault(trials, level);
}

bool ModelManager::haveWorld(GameWorldID id) const {
    return worlds.contains(id);
}

const GameWorld& ModelManager::getWorld(GameWorldID id) const {
    AssertLog(haveWorld(id), "World not found");
    return recordOrDefault(worlds, id);
}

bool ModelManager::canAppearSoldierInWorld(int soldierId, GameWorldID worldId) const {
    // An unknown world is reported, and the question then goes to a default GameWorld.
    return game_world::canSoldierAppear(getWorld(worldId), soldierId);
}

float ModelManager::getEffectOfSoldierInWorld(int soldierId, GameWorldID worldId) const {
    return game_world::getEffectOfSoldier(getWorld(worldId), soldierId);
}

bool ModelManager::haveSingleModeBoss(int id) const {
    return singleModeBosses.contains(id);
}

const Boss& ModelManager::getSingleModeBoss(int id) const {
    AssertLog(haveSingleModeBoss(id), "Boss not found");
    // Ids count separately in the two modes, so boss 1 here and boss 1 of the multi mode are
    // different records.
    return recordOrDefault(singleModeBosses, id);
}

bool ModelManager::haveMultiModeBoss(int id) const {
    return multiModeBosses.contains(id);
}

const Boss& ModelManager::getMultiModeBoss(int id) const {
    AssertLog(haveMultiModeBoss(id), "Boss not found");
    return recordOrDefault(multiModeBosses, id);
}

int ModelManager::getMultiBossCount() const {
    return static_cast<int>(multiModeBosses.size());
}

int ModelManager::getMultiBossMaxID() const {
    // The count equals the highest id as long as the ids run from 1 without gaps: ids 1, 2 and 3
    // give 3. The table of multi bosses has to keep to that.
    return getMultiBossCount();
}
