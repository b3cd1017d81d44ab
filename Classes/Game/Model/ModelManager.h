#pragma once

#include "Game/Model/Balance/Boss.h"
#include "Game/Model/Balance/Field.h"
#include "Game/Model/Balance/GameWorld.h"
#include "Game/Model/Balance/ItemEffect.h"
#include "Game/Model/Balance/Soldier.h"
#include "Game/Model/Balance/TrialCave.h"
#include "engine/base/Singleton.h"

#include <map>

/// Loads and owns every balance record. The records never change once they are loaded.
///
/// A look-up by id hands out a reference that lasts as long as the manager. For an absent id it reports an assertion
/// and gives a default record, so ask the matching have... first when the id comes from a save or from the server.
///
/// The first getInstance loads the tables on the calling thread. No other thread may call it until that has returned.
class ModelManager : public Singleton<ModelManager> {
public:
    /// Destroys the manager with its records. The next getInstance loads them anew.
    static void purgeManager() { destroyInstance(); }

    /// Copies of whole tables, in ascending order of id: for setting up a screen, not for every frame.
    [[nodiscard]] std::map<int, Soldier> getSoldiers() const;
    [[nodiscard]] std::map<int, ItemEffect> getItemEffects() const;
    [[nodiscard]] std::map<int, Field> getFields() const;
    [[nodiscard]] std::map<int, TrialCave> getTrials() const;
    [[nodiscard]] std::map<GameWorldID, GameWorld> getWorlds() const;
    [[nodiscard]] std::map<int, Boss> getSingleModeBoss() const;
    [[nodiscard]] std::map<int, Boss> getMultiModeBoss() const;

    [[nodiscard]] bool haveSoldier(int id) const;
    [[nodiscard]] const Soldier& getSoldier(int id) const;
    [[nodiscard]] double getSoldierExpSpeedAtLevel(int id, int level) const;
    /// The hiring price in EXP of a soldier of any kind but a monster.
    [[nodiscard]] double getHumanCostBuy(int id) const;
    [[nodiscard]] const CostMap& getMonsterCostBuy(int id) const;
    [[nodiscard]] double getSoldierCostUpgrade(int id, int level) const;
    [[nodiscard]] int getSoldierMaxLevel(int id) const;

    [[nodiscard]] bool haveItem(int id) const;
    [[nodiscard]] const ItemEffect& getItem(int id) const;
    [[nodiscard]] bool haveFieldLevel(int level) const;
    [[nodiscard]] const Field& getFieldLevel(int level) const;
    [[nodiscard]] bool haveTrialLevel(int level) const;
    [[nodiscard]] const TrialCave& getTrialLevel(int level) const;

    [[nodiscard]] bool haveWorld(GameWorldID id) const;
    [[nodiscard]] const GameWorld& getWorld(GameWorldID id) const;
    [[nodiscard]] bool canAppearSoldierInWorld(int soldierId, GameWorldID worldId) const;
    [[nodiscard]] float getEffectOfSoldierInWorld(int soldierId, GameWorldID worldId) const;

    [[nodiscard]] bool haveSingleModeBoss(int id) const;
    [[nodiscard]] const Boss& getSingleModeBoss(int id) const;
    [[nodiscard]] bool haveMultiModeBoss(int id) const;
    [[nodiscard]] const Boss& getMultiModeBoss(int id) const;
    [[nodiscard]] int getMultiBossCount() const;
    /// The ids of the group bosses run from 1 without gaps, so this equals their number.
    [[nodiscard]] int getMultiBossMaxID() const;

private:
    friend class Singleton<ModelManager>;
    ModelManager() = default;

    /// Always true: a table that fails to load is reported and does not keep the others from loading.
    bool init();

    /// Each says whether it read its files. All but the first read nothing into a table that holds records.
    bool lazyInitWorld();
    bool lazyInitSoldier();
    bool lazyInitItem();
    bool lazyInitTrial();
    bool lazyInitField();
    bool lazyInitSingleModeBoss();
    bool lazyInitMultiModeBoss();
    void applyObjectNames();

    std::map<int, Soldier> soldiers;
    std::map<int, ItemEffect> items;
    std::map<int, Field> fields;
    std::map<int, TrialCave> trials;
    std::map<GameWorldID, GameWorld> worlds;
    std::map<int, Boss> singleModeBosses;
    std::map<int, Boss> multiModeBosses;
};
