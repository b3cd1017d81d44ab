#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

/// The values are stored in saves. The last world's is the sum of the four kingdoms'.
enum class GameWorldID : int { NoWhere = 0, World2 = 2, World4 = 4, World8 = 8, World16 = 16, World30 = 30 };

/// The worlds in the order in which the data files list them.
inline constexpr std::array kGameWorldIds{GameWorldID::World2, GameWorldID::World4, GameWorldID::World8,
                                          GameWorldID::World16, GameWorldID::World30};

/// The balance record of a world.
struct GameWorld {
    GameWorldID id = GameWorldID::NoWhere;
    int bossId = 0;                         ///< Among the single-mode bosses.
    std::unordered_map<int, float> effects; ///< EXP factors by soldier id.
    std::vector<int> soldiers;              ///< The ids that can appear here, in the table's order.
    std::string name;
    std::string background; ///< Sprite frame of the battle page.
    std::string enemy;      ///< Object name of the enemies' animated sprite.
};

namespace game_world {

[[nodiscard]] bool canSoldierAppear(const GameWorld& world, int soldierId);
/// The factor on the soldier's EXP speed; 0 when the world gives it none.
[[nodiscard]] float getEffectOfSoldier(const GameWorld& world, int soldierId);

} // namespace game_world
