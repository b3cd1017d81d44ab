#pragma once

#include "Game/Model/Balance/GameWorld.h"
#include "Game/Model/CurrencyModel.h"
#include "Game/Model/Online/OnlineBoss.h"
#include "Game/Model/Online/OnlineData.h"
#include "Game/Model/Online/OnlineGroup.h"
#include "Game/Model/Player/UserItem.h"
#include "Game/Model/Player/UserSoldier.h"

#include <limits>
#include <map>
#include <vector>

/// The whole state of one player's game. Saved members are named after their keys in the save document.
/// Instants count from 1970, in the unit given, and 0 means never. Constructing one reads ModelManager.
struct UserGameData {
    bool operator==(const UserGameData&) const = default;

    double time_of_stop_countdown = 0; ///< s left out of the time played.
    double last_calculate_time = 0;    ///< ms. EXP has been credited up to here.
    double start_time = 0;             ///< s. The start of play, moved later by the time spent in boss battles.
    double last_create_coin = 0;       ///< ms.
    CostMap currency;                  ///< The wallet.

    OnlineData user_online;
    OnlineBoss boss_online;
    OnlineGroup group_online;

    std::map<int, UserSoldier> soldiers;   ///< By their ids.
    std::map<int, UserItem> items;         ///< By their ids.
    std::map<int, bool> marked_monster;    ///< The monsters that have become available; true until they are seen.
    std::map<int, int> attacking;          ///< The party: soldier ids by position, 0 to 5.
    int soldier_level = 0;                 ///< The soldier levels gained, which unlock monsters.
    std::vector<int> level_require_offset; ///< soldier_level at the end of each finished world.

    bool alive = false;
    double last_dead_time = 0; ///< ms. Moved later by boss battles; 0 after a revival.
    int field = 1;             ///< The field level.

    VariantList rare_time;           ///< s, ascending. When rare enemies are due. Numbers of any kind: use toDouble.
    bool having_rare = false;        ///< A rare enemy is present.
    double last_rare_time = 0;       ///< ms. When it appeared.
    double last_boss_begin_time = 0; ///< s. The start of the boss battle under way.
    double last_boss_end_time = 0;   ///< s. The end of the last group battle.

    double coin_all_time = 0;             ///< The gold collected on the coin page in this world.
    std::vector<Currency> coin_in_screen; ///< The coins and stones lying there, oldest first.
    int stone_appear = 0;                 ///< How many stones have appeared.
    bool full_fill = false;               ///< The coin page has had its first filling.
    double last_treasure = 0;             ///< ms. When the stone timer was last armed.
    double next_treasure = 0;             ///< ms. When the next stone is due.

    double twitter_day = 0;         ///< The day number of the last share for gold.
    bool twitt_for_revived = false; ///< The party has once been revived through a share.

    std::vector<GameWorldID> finished_world; ///< In the order in which they were finished.
    GameWorldID current_world = GameWorldID::NoWhere;
    GameWorldID last_world = GameWorldID::NoWhere; ///< The world before the last change.
    bool review_app = false;                       ///< Doubles the base EXP speed.

    // The rest is worked out while the game runs and is never saved.

    double base_exp_speed = 0;     ///< EXP/s from the party, the passive soldiers, the field and the review.
    double item_exp_speed = 0;     ///< EXP/s with the active items.
    double online_exp_speed = 0;   ///< EXP/s with items and taps: the rate while playing.
    float tap_multiplier = 0;      ///< The product of the tap-bonus soldiers' factors.
    float item_tap_multiplier = 0; ///< The same with the active items.
    /// ms that one counted tap lasts. Nothing decays until the first tap sets a real delay.
    double tap_decay_delay = std::numeric_limits<int>::max();
    int tap_count = 0;
    double last_tap_time = 0; ///< ms. Advanced by tap_decay_delay at each decay.
};

namespace data {

/// Turns a newly constructed state into a new game.
void initDefaultGameData(UserGameData& state);

/// Starts over with the trial soldier alone and no EXP, and takes the device's identifier as the online id.
/// Gold, stones, worlds, the one-time flags and the online records stay.
void resetGameData(UserGameData& state);

} // namespace data
