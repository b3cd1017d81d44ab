// GameLogicManager: the saved copies of the player's online identity, group and group boss.

#include "Game/Logic/GameLogicManager.h"

// A reference into the game state: changes made through it are changes to the saved data.
// cloneOnlineData gives a copy instead, which later updates do not touch.
OnlineData& GameLogicManager::getOnlineData() {
    return gameData->user_online;
}

OnlineData GameLogicManager::cloneOnlineData() const {
    return gameData->user_online;
}

OnlineMember& GameLogicManager::getOnlinePlayerInfo() {
    return gameData->user_online.player_info;
}

// Replaces the whole member record. The password lies beside it in user_online and is kept.
void GameLogicManager::updateOnlinePlayer(const OnlineMember& player) {
    getOnlinePlayerInfo() = player;
}

void GameLogicManager::updateOnlinePlayerName(const std::string& name) {
    getOnlinePlayerInfo().name = name;
}

// getOnlineRole looks the player up in the group by this id, so the two must agree for a role to
// be found.
void GameLogicManager::updateOnlinePlayerID(const std::string& id) {
    getOnlinePlayerInfo().id = id;
}

void GameLogicManager::updateOnlinePassword(const std::string& password) {
    gameData->user_online.password = password;
}

OnlineMember::Role GameLogicManager::getOnlineRole() const {
    OnlineMember member; // Outside the group it has no role.
    data::getOnlineMember(gameData->group_online, member, gameData->user_online.player_info.id);
    return member.role;
}

OnlineGroup& GameLogicManager::getOnlineGroupInfo() {
    return gameData->group_online;
}

std::uint64_t GameLogicManager::getOnlineGroupVersion() const {
    return gameData->group_online.version;
}

std::vector<OnlineMember> GameLogicManager::getOnlineMembers() const {
    return gameData->group_online.members;
}

void GameLogicManager::updateOnlineGroup(const OnlineGroup& group) {
    gameData->group_online = group;
}

// The player's own identity in user_online stays.
void GameLogicManager::clearGroupInfo() {
    gameData->group_online = OnlineGroup();
}

OnlineBoss& GameLogicManager::getOnlineBoss() {
    return gameData->boss_online;
}

OnlineBoss GameLogicManager::cloneOnlineBoss() const {
    return gameData->boss_online;
}

// This is the version of the boss record; getOnlineGroupVersion gives that of the group.
std::uint64_t GameLogicManager::getOnlineVersion() const {
    return gameData->boss_online.version;
}

void GameLogicManager::updateBossData(const OnlineBoss& boss) {
    gameData->boss_online = boss;
    // Must follow the copy, which would otherwise overwrite it. A record with bf_bt_hp 500 and
    // af_bt_hp 320 is stored with 320 in both.
    gameData->boss_online.bf_bt_hp = boss.af_bt_hp;
}

void GameLogicManager::clearBossInfo() {
    // The rewards are kept in user_online, so resetting the boss record does not remove them and
    // they are cleared separately.
    gameData->boss_online = OnlineBoss();
    gameData->user_online.boss_reward.clear();
}
