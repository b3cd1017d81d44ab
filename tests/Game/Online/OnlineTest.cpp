/*
 * Lets several players take turns in one process by ending one game and starting the next on
 * another save folder and device id. The helpers start a request through a manager, settle the
 * server, and hand back the payload that the listeners recorded under the event's name. The
 * singletons are torn down between players, so what a player knows afterwards comes from his save
 * or from the server.
 */
#include "OnlineTest.h"

#include "Game/Model/EventValueCustom.h"
#include "Game/Online/BossBattleManager.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/ShutDown.h"
#include "engine/files/FileAccess.h"

#include <filesystem>

OnlineTest::OnlineTest() {
    for (const char* name : {"get_group_info", "get_onlineboss_info", "online_boss_start", "sync_status_done",
                             "sync_group_info_done", "create_group_done", "join_group_noti"}) {
        listeners.push_back(EventBus::getInstance()->listen(name, [this](const NamedEvent& event) {
            events[event.name()].push_back(EventValueCustom::valueOf(event));
        }));
    }
}

OnlineTest::~OnlineTest() {
    // Ends the online part while the game and the server still exist, in the same order as
    // become().
    online::shutDown();
    GameLogicManager::destroyInstance();
}

void OnlineTest::become(const std::string& name) {
    game().saveDataImmediately();
    online::shutDown();
    GameLogicManager::destroyInstance();
    events.clear();

    std::filesystem::create_directories(profile.path(name));
    // The next game() creates a new instance. The folder and the device id must be set by then, or
    // it would start from the save of the player before.
    FileAccess::getInstance()->setWritableDirectory(profile.path(name + "/"));
    host.deviceId = "id-" + name;
    game().updateOnlinePlayerName(name);
}

std::string OnlineTest::formGroup(const std::vector<std::string>& names) {
    become(names.front());
    std::string id = create("Heroes");
    for (std::size_t i = 1; i < names.size(); ++i) {
        become(names[i]);
        EXPECT_EQ(join(id), OnlineResultCode::Success);
    }
    events.clear();
    return id;
}

Variant OnlineTest::takeEvent(const std::string& name) {
    server.settle();
    // Empties the list as it reads it, so the next call counts new events alone. A missing event
    // fails the test but still returns an empty value.
    const std::vector<Variant> payloads = std::exchange(events[name], {});
    EXPECT_EQ(payloads.size(), 1U) << name;
    return payloads.empty() ? Variant() : payloads.back();
}

std::string OnlineTest::create(const std::string& groupName) {
    CreateGroupManager::getInstance()->createGroup(groupName);
    return takeEvent("create_group_done").toString();
}

OnlineResultCode OnlineTest::join(const std::string& groupId) {
    // The check also starts the join if the id passes.
    EXPECT_TRUE(JoinGroupManager::getInstance()->checkJoinGroupID(groupId));
    return OnlineResultCode{takeEvent("join_group_noti").toInt()};
}

VariantMap OnlineTest::readBoss() {
    BossBattleManager::getInstance()->getBossStatus();
    return takeEvent("get_onlineboss_info").map();
}

VariantMap OnlineTest::attack(double exp) {
    game().getUserGameData()->currency[CurrencyType::EXP] = exp;
    BossBattleManager::getInstance()->startBattle();
    return takeEvent("online_boss_start").map();
}

Variant OnlineTest::syncBoss() {
    OnlineDataManager::getInstance()->syncBossDataInBackground();
    return takeEvent("sync_status_done");
}

void OnlineTest::syncGroup() {
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
    takeEvent("sync_group_info_done");
}

void OnlineTest::fight(const std::string& name, double exp) {
    become(name);
    // Without this an attack on an outdated boss would be refused.
    readBoss();
    EXPECT_EQ(online_event::codeOf(attack(exp)), OnlineResultCode::Success) << name;
    clock.advance(kAfterAnyLockSeconds);
}

double OnlineTest::collectVictories() {
    OnlineDataManager& manager = *OnlineDataManager::getInstance();
    const double before = game().getCoin();
    // The limit of 10 ends the loop if a victory stays kept after it was collected, and the check
    // below then fails.
    for (int shown = 0; shown < 10 && manager.getKeptVictory(); ++shown)
        manager.collectVictory(valueAt(*manager.getKeptVictory(), "boss_id").toInt());
    EXPECT_FALSE(manager.getKeptVictory());
    return game().getCoin() - before;
}
