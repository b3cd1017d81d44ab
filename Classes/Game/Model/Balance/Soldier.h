#pragma once

#include "Game/Model/CurrencyModel.h"

#include <string>
#include <vector>

/// The soldier that every player owns. Its level is the level of the tower trial.
inline constexpr int kTrialSoldierId = 1001;

/// Bits of Soldier::attribute.
enum class GameAttribute : int {
    None = 0,
    Click = 1 << 0,
    Offline = 1 << 1,
    Support = 1 << 7, ///< Helps from outside the party. On its own it marks the trial soldier.
};

/// The balance record of a fellow: a soldier or a monster.
struct Soldier {
    enum class Type : int { None, Human, PassiveExp, OfflineBonus, ClickBonus, Monster, Trial };

    int id = 0;
    Type type = Type::None;
    int attribute = 0;
    bool flag = false;          ///< From the table. No rule reads it.
    double expSpeed = 0;        ///< Per level.
    int levelRequireCount = 0;  ///< Decides when a monster can be unlocked; 0 for the other kinds.
    std::vector<CostMap> costs; ///< Entry L - 1 is the price of reaching level L, so entry 0 hires or unlocks.
    std::string name;
    std::string icon;     ///< Sprite frame.
    std::string resource; ///< Object name of the animated sprite.
};

/// Asking for a price of the wrong kind or level reports an assertion. A price that does not exist is empty, or 0.
namespace soldier {

[[nodiscard]] double getSoldierExpSpeedAtLevel(const Soldier& soldier, int level);
[[nodiscard]] int getSoldierMaxLevel(const Soldier& soldier);

/// The price of getting a soldier of any kind.
[[nodiscard]] const CostMap& getSoldierCostBuy(const Soldier& soldier);
/// In EXP, for every kind but monsters.
[[nodiscard]] double getEXPCostBuy(const Soldier& soldier);
[[nodiscard]] double getHumanCostBuy(const Soldier& soldier);
/// In gold and stones.
[[nodiscard]] const CostMap& getMonsterCostBuy(const Soldier& soldier);

/// The price of reaching a level, from 2 to the maximum, from the one below.
[[nodiscard]] const CostMap& getSoldierCostUpgradeMap(const Soldier& soldier, int level);
/// The same in EXP.
[[nodiscard]] double getSoldierCostUpgrade(const Soldier& soldier, int level);

[[nodiscard]] bool isHuman(const Soldier& soldier);
[[nodiscard]] bool isMonster(const Soldier& soldier);
/// Whether the soldier can be placed in the party.
[[nodiscard]] bool canShowOnAttackList(const Soldier& soldier);

/// Whether all the bits of the attribute are set.
[[nodiscard]] bool isHaveAttribute(int code, GameAttribute attribute);
[[nodiscard]] bool isHaveAttribute(const Soldier& soldier, GameAttribute attribute);

} // namespace soldier
