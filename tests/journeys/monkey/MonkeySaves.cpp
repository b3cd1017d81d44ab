// Monkey: the saves from which it starts.

#include "Game/Layer/Story/BeginGameScene.h"
#include "Game/Layer/Story/NarrationLayer.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/JoinGroupManager.h"
#include "Monkey.h"
#include "engine/files/FileAccess.h"

#include <filesystem>

namespace {

// Replaces the currency map whole, so nothing that the default save put there stays, and gives the
// five stones one amount.
void fillWallet(UserGameData& state, double exp, double gold, double stones) {
    state.currency = {{CurrencyType::EXP, exp}, {CurrencyType::Coin, gold}};
    for (const CurrencyType stone : {CurrencyType::StoneRed, CurrencyType::StoneGreen, CurrencyType::StoneBlue,
                                     CurrencyType::StoneYellow, CurrencyType::StoneSpecial})
        state.currency[stone] = stones;
}

/// The first humans of the table, each one level short of the given one or of his last.
void hire(UserGameData& state, int count, int level) {
    for (const auto& [id, record] : ModelManager::getInstance()->getSoldiers()) {
        // The count is lowered only at a human, since || stops at the first true side: monsters on
        // the way take up no place.
        if (!soldier::isHuman(record) || count-- <= 0)
            continue;
        // At level 10 a soldier whose last level is 30 is hired at 9; at level 1000 he is hired at
        // 29.
        const int reached = std::min(level, soldier::getSoldierMaxLevel(record)) - 1;
        bool partyChanged = false;
        bool newMonster = false;
        logic::addNewSoldier(state, {id, reached}, record, partyChanged, newMonster);
        logic::increaseFellowLevelCount(state, reached);
    }
}

} // namespace

void Monkey::begin() {
    // Seed 8 gives 8 % 6 = 2, Rich, so six seeds in a row go through the six starts.
    const auto start = static_cast<Start>(GetParam() % kStartCount);
    for (const char* player : kPlayers) {
        takeDevice(player);
        writeSave(start);
    }
    if (start == Start::InGroup)
        formGroup();
    startUp();
    // No button leads to the prologue.
    if (start == Start::Prologue) {
        waitForScene();
        show(BeginGameScene::create());
    }
    look();
}

void Monkey::takeDevice(const std::string& player) {
    // Comes first, so that the directory and the device id change between two runs of the game,
    // not under a running one.
    kill();
    std::filesystem::create_directories(profile.path(player));
    FileAccess::getInstance()->setWritableDirectory(profile.path(player + "/"));
    host.deviceId = "id-" + player;
}

void Monkey::writeSave(Start start) {
    if (start == Start::New)
        return;
    UserGameData save;
    data::initDefaultGameData(save);
    const bool rich = start == Start::Rich || (start == Start::InGroup && oneIn(2));
    // Gives 3 or 4 to the rich and 0 or 1 to the rest. It is also the index of the current world,
    // the first one not won, so it must stay below the size of kGameWorldIds, or at() throws.
    const unsigned worldsWon = rich ? 3 + below(2) : below(2);
    for (unsigned world = 0; world < worldsWon; ++world) {
        save.finished_world.push_back(kGameWorldIds.at(world));
        save.level_require_offset.push_back(0);
    }
    save.current_world = kGameWorldIds.at(worldsWon);
    if (rich) {
        hire(save, 10, 1000);
        fillWallet(save, oneIn(2) ? 1e15 : 1e30, 1e9, 500);
    } else {
        hire(save, 7, 10);
        fillWallet(save, oneIn(2) ? 500 : 2e5, oneIn(2) ? 500 : 25'000, 3);
    }
    if (start == Start::Dead) {
        save.alive = false;
        // These two are in milliseconds, start_time in whole seconds.
        save.last_dead_time = save.last_calculate_time = clock.nowMs;
        save.start_time = clock.nowMs / 1000;
    }
    SaveFile().store(save);
    NarrationLayer::markSeen(NarrationLayer::NarrationType::Opening);
}

void Monkey::formGroup() {
    for (const char* player : kPlayers) {
        takeDevice(player);
        game().updateOnlinePlayerName(player);
        // Empty for the first player, who founds the group; the second joins by the id that the
        // first one's pass left here.
        if (groupId.empty())
            CreateGroupManager::getInstance()->createGroup("Monkeys");
        else
            EXPECT_TRUE(JoinGroupManager::getInstance()->checkJoinGroupID(groupId));
        server.settle();
        groupId = game().getOnlineGroupInfo().id;
        game().saveDataImmediately();
    }
    EXPECT_EQ(game().getOnlineMembers().size(), kPlayers.size());
    kill();
}
