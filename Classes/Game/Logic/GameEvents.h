#pragma once

/// The named events that GameLogicManager posts, each as an EventValueCustom with the payload given here.
namespace game_event {

inline constexpr const char* kAliveStatus = "alive_status"; ///< bool: the party lives.
/// double: seconds until the next group fight may start, below 0 once it may. Posted on nearly every tick.
inline constexpr const char* kBattleWaitCountdown = "battle_wait_countdown";
inline constexpr const char* kCoinAppear = "coin_appear"; ///< The coin or stone, for data::getCurrencyFromMap.
inline constexpr const char* kCountDown = "count_down";   ///< double: seconds until the dead party revives.
inline constexpr const char* kEnemyRareBegin = "enemy_rare_begin";
inline constexpr const char* kEnemyRareEnd = "enemy_rare_end";
inline constexpr const char* kFieldChange = "field_change"; ///< int: the new field level.
inline constexpr const char* kNewMonster = "new_monster";   ///< bool: a monster not yet seen is available.
inline constexpr const char* kPartyChange = "party_change";
inline constexpr const char* kStoneChange = "stone_change";
inline constexpr const char* kStoneDisappear = "stone_disappear";      ///< The stone, for data::getCurrencyFromMap.
inline constexpr const char* kUpdateCoin = "update_coin";              ///< double: all the gold in the wallet.
inline constexpr const char* kUpdateExp = "update_exp";                ///< double: all the EXP in the wallet.
inline constexpr const char* kUpdateExpSpeed = "update_exp_speed";     ///< double: EXP/s, 0 while dead.
inline constexpr const char* kUpdateFellowInfo = "update_fellow_info"; ///< int: the soldier hired or levelled.
inline constexpr const char* kUpdateFellowNumber = "update_fellow_number";
inline constexpr const char* kUpdateItemInfo = "update_item_info"; ///< int: the item bought or expired.

} // namespace game_event
