/*
 * Plays the online game as several players in turn within one process. Changing player means
 * quitting the game, switching the writable directory and the device id, and launching again. The
 * server lives as long as the test, so groups and boss damage carry over between players. Actions
 * that send a request are followed by serve, which answers it and lets the screen react.
 */
#include "support/game/OnlineScreenTest.h"

#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/UI_Node/CustomEditBox.h"
#include "Utils/PrivateUserDefault.h"
#include "engine/base/Text.h"
#include "engine/files/FileAccess.h"
#include "engine/scene/SceneTransition.h"
#include "engine/widgets/ButtonItem.h"

#include <filesystem>

OnlineScreenTest::OnlineScreenTest(int bossCount) {
    std::filesystem::copy(MORROWKEEP_PACKAGE_DIR "/data", tables.path("data"));
    std::string bosses = "id,hp,reward\r\n";
    // Boss 3, for example, gets the row "3,30000,3000".
    for (int boss = 1; boss <= bossCount; ++boss)
        bosses += formatText("%d,%d0000,%d000\r\n", boss, boss, boss);
    std::filesystem::remove(tables.path("data/Balance_Multi_Boss.csv"));
    tables.write("data/Balance_Multi_Boss.csv", bosses);
    // Set in the constructor because the tables are read at launch.
    tableDirectory = tables.path();
}

bool OnlineScreenTest::isOpen(OnlineRootScene::Tag tag) {
    const GraphNode* child = hub().getChildByTag(tag);
    return child && child->isVisible();
}

std::vector<std::string> OnlineScreenTest::textsOf(OnlineRootScene::Tag tag) {
    return isOpen(tag) ? texts(*hub().getChildByTag(tag)) : std::vector<std::string>();
}

ButtonItem* OnlineScreenTest::portal(int boss) {
    return dynamic_cast<ButtonItem*>(findFrame(formatText("main_fightselect_portal_%d.png", boss)));
}

void OnlineScreenTest::startAs(const std::string& name) {
    // Quitting saves, so it has to happen before the writable directory changes; otherwise this
    // save would land in the next player's folder.
    if (runner().getRunningScene())
        quit();
    // The result is true only when the folder was made now, which marks a player's first visit.
    // Later visits launch on the save found there.
    const bool isNew = std::filesystem::create_directories(profile.path(name));
    FileAccess::getInstance()->setWritableDirectory(profile.path(name + "/"));
    host.deviceId = "id-" + name;
    if (isNew) {
        launchInWorld();
        PrivateUserDefault::setFirstMultiHelp(true);
    } else {
        launch();
    }
}

void OnlineScreenTest::enterHub() {
    show(SceneTransition::fade(0.1F, OnlineRootScene::create()));
    waitForScene();
}

void OnlineScreenTest::visitAs(const std::string& name) {
    startAs(name);
    game().updateOnlinePlayerName(name);
    enterHub();
    serve();
}

std::string OnlineScreenTest::formGroup(const std::vector<std::string>& names) {
    visitAs(names.front());
    CreateGroupManager::getInstance()->createGroup("Heroes");
    serve();
    std::string id = game().getOnlineGroupInfo().id;
    // The founder at index 0 is already in the group. Each visit quits the player before, which
    // leaves the last name in the hub.
    for (std::size_t i = 1; i < names.size(); ++i) {
        visitAs(names[i]);
        EXPECT_TRUE(JoinGroupManager::getInstance()->checkJoinGroupID(id));
        serve();
    }
    return id;
}

void OnlineScreenTest::serve() {
    server.settle();
    wait(0.6);
}

void OnlineScreenTest::tapAndServe(std::string_view frameName) {
    tapFrame(frameName);
    serve();
}

void OnlineScreenTest::tapPortal() {
    tap(portal(game().getOnlineBoss().id));
    serve();
}

void OnlineScreenTest::fillIn(const std::string& text) {
    tap(find<CustomEditBox>());
    type(text);
}

void OnlineScreenTest::attack(double exp) {
    tapPortal();
    // A result still waiting to be seen opens in place of the boss info. Confirming it makes the
    // second tap reach the boss.
    if (isOpen(OnlineRootScene::kResultTag)) {
        tapFrame(kYes);
        tapPortal();
    }
    ASSERT_TRUE(isOpen(OnlineRootScene::kBossInfoTag)) << testing::PrintToString(texts());
    // Set just before the fight is confirmed, so that nothing earned on the way here changes the
    // amount.
    state().currency[CurrencyType::EXP] = exp;
    tapAndServe(kYes);
    ASSERT_TRUE(waitUntil(isIn<BattleBossScene>));
}

void OnlineScreenTest::watchFight() {
    // Allows 90 game seconds in frames of 0.05, and confirms whatever dialog the battle shows
    // until the hub is back.
    for (int second = 0; second < 90 && !isIn<OnlineRootScene>(); ++second) {
        wait(1, 0.05F);
        if (isIn<BattleBossScene>() && findFrame(kYes))
            tapFrame(kYes);
    }
    ASSERT_TRUE(isIn<OnlineRootScene>()) << testing::PrintToString(texts());
    serve();
}
