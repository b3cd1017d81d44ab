/*
 * Puts a state at the start of a game by assigning its members in place. A new game and a restart
 * share one path, so a member not assigned here keeps its constructed value in the first case and
 * its current one in the second.
 */
#include "Game/Model/Player/UserGameData.h"

#include "Game/Model/Balance/Soldier.h"
#include "InApp/AppStoreUtil_Jni.h"

namespace data {

void initDefaultGameData(UserGameData& state) {
    resetGameData(state);
}

void resetGameData(UserGameData& state) {
    state.start_time = 0;
    state.time_of_stop_countdown = 0;
    state.last_calculate_time = 0;
    state.last_boss_begin_time = 0;
    state.currency.erase(CurrencyType::EXP);

    state.alive = true;
    state.last_dead_time = 0;
    // The key has to equal the record's own id, under which the save reader files it again.
    state.soldiers = {{kTrialSoldierId, UserSoldier(kTrialSoldierId, 1)}};
    state.attacking.clear();
    state.marked_monster.clear();
    state.soldier_level = 0;
    state.level_require_offset.clear();

    state.items.clear();
    state.field = 1;
    state.rare_time.clear();
    state.having_rare = false;

    state.coin_in_screen.clear();
    state.coin_all_time = 0;
    state.last_create_coin = 0;
    state.full_fill = false;
    state.stone_appear = 0;
    state.last_treasure = 0;
    state.next_treasure = 0;

    // Only the id is replaced; the name, role and password stay.
    state.user_online.player_info.id = getNativeUUID();
}

} // namespace data
