/*
 * Feeds one input to one of five targets and aborts the process when a promise of the game or the
 * server is broken. Saves and data tables are put in place before a short scripted game is played
 * on them; replies are served to the game's online managers; requests are posted to a group server
 * held in memory. The game lives in singletons, so a sandbox gives it an empty profile and takes
 * it down again before the next input. Inputs are written as plain text and encrypted here, so
 * that they reach the code behind the decryption.
 */
#include "FuzzTargets.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Online/BossBattleManager.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/ShutDown.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONUtils.h"
#include "Utils/Codec/Md5.h"
#include "Utils/Format.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "server/groups/GroupApi.h"
#include "support/FixtureTables.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"
#include "support/TestServer.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr const char* kTables = MORROWKEEP_SOURCE_DIR "/tests/fixtures/tables";

// Aborts instead of throwing, so that no handler on the way can swallow the failure, and unlike
// assert it also works when NDEBUG is defined.
void require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "Does not hold: %s\n", what);
    std::abort();
}

std::string payloadOf(const std::string& json) {
    return Cryptor::encryptAES128(GameSettings::current().payloadPassphrase, json);
}

std::string replaced(std::string text, char mark, const std::string& value) {
    // Bounds how far a short input full of marks can grow; marks after the eighth stay as they
    // are. The search goes on behind the inserted value, so a mark within that is left alone: "$$"
    // with the value "a$" gives "a$a$".
    constexpr int kMostMarks = 8;
    std::size_t at = text.find(mark);
    for (int count = 0; count < kMostMarks && at != std::string::npos; ++count, at = text.find(mark, at + value.size()))
        text.replace(at, 1, value);
    return text;
}

/// That many lines; the last takes the rest.
std::vector<std::string> linesOf(std::string text, std::size_t count) {
    std::vector<std::string> lines;
    while (lines.size() + 1 < count) {
        lines.push_back(text.substr(0, text.find('\n')));
        // With a count of 2, "a\nb\nc" gives "a" and "b\nc". When the text runs out, erase stops
        // at its end and the remaining lines are empty, so callers can index as many lines as they
        // asked for.
        text.erase(0, lines.back().size() + 1);
    }
    lines.push_back(text);
    return lines;
}

/// A game with an empty profile, on the test's clock and chance.
struct Sandbox {
    Sandbox() { FileAccess::getInstance()->setWritableDirectory(profile.path()); }
    // The body runs before the members are destroyed, so the game goes while its clock, chance and
    // directory still exist. Without this, the singletons would carry state from one input into
    // the next.
    ~Sandbox() {
        online::shutDown();
        GameLogicManager::destroyInstance();
        FrameScheduler::getInstance()->clear();
    }

    /// Does a little of everything that the screens offer.
    void play() {
        GameLogicManager& game = *GameLogicManager::getInstance();
        game.startGameLogic();
        game.startNewGame();
        // A single frame, a moment and more than an hour. The clock and the scheduler must advance
        // by the same amount, and shopping after each step lets a soldier bought in one round be
        // upgraded in a later one.
        for (const float seconds : {0.05F, 2.0F, 4000.0F}) {
            clock.advance(seconds);
            FrameScheduler::getInstance()->update(seconds);
            (void)format::formatEXPSpeed_short_fixed(game.handleUserTap());
            shop(game);
        }
        double award = 0;
        game.playGamble(award);
        game.reviveByCoin();
        game.beginBattleWithBoss();
        game.playWithSingleModeBoss();
        game.endBattleWithBoss(Boss::Mode::Single);
        game.moveToWorld(GameWorldID::World4);
        (void)format::formatEXP_short_fixed(game.getEXP());
        (void)format::formatTime(game.getDeadRemainingTime());
        game.stopGameLogic();
        // Read through a new SaveFile, not from the state that the game holds in memory.
        require(SaveFile().load().has_value(), "what the game saves, it can load");
    }

    static void shop(GameLogicManager& game) {
        for (const auto& list : {game.getSoldierTableViewList(), game.getSoldierTableViewList2()}) {
            for (const int id : list)
                game.haveSoldier(id) ? game.upgradeSoldier(id) : game.buySoldier(id);
        }
        for (const int id : game.getAlchemyTableViewList())
            game.unlockMonster(id);
        for (const int id : game.getListAttackableSoldier(true))
            game.setFormation(0, id);
        for (const Currency& treasure : game.getCoinsInScreen())
            game.collectTreasure(treasure);
        game.buyItem(fixture::kOnlineItem);
        game.upgradeFieldItem();
        game.buyStone(CurrencyType::StoneRed);
    }

    TemporaryDirectory profile;
    TestClock clock;
    TestRandom random;
};

void useFixtureTables() {
    // The static makes the load run once per process, however many inputs follow.
    [[maybe_unused]] static const bool loaded = (fixture::loadTables(), true);
}

void fuzzSave(const std::string& json) {
    useFixtureTables();
    Sandbox sandbox;
    // Must come after the sandbox has set the writable directory and before play() first asks for
    // the game.
    Cryptor::encryptAES128ToFile(GameSettings::current().savePassphrase, json, SaveFile::path());
    sandbox.play();
}

void fuzzReply(const std::string& bytes) {
    useFixtureTables();
    static TestServer server;
    const Sandbox sandbox;
    const auto lines = linesOf(bytes, 2);
    // The first line is the reply, and each $ in it stands for the second line, encrypted. The
    // space keeps the reply from being empty when the first line is.
    const std::string reply = replaced(lines[0], '$', payloadOf(lines[1])) + " ";
    GameLogicManager& game = *GameLogicManager::getInstance();
    game.updateOnlinePlayerID("me");

    // Order matters: joining is tried before the second entry, which sends nothing, sets a group
    // id for those that follow.
    const std::function<void()> requests[] = {
        [] { (void)JoinGroupManager::getInstance()->checkJoinGroupID("123456789012"); },
        [&] { game.getOnlineGroupInfo().id = "123456789012"; },
        [] { OnlineDataManager::getInstance()->syncGroupInfoInBackground(); },
        [] { OnlineDataManager::getInstance()->syncBossDataInBackground(); },
        [] { BossBattleManager::getInstance()->getGroupInfo(); },
        [] { BossBattleManager::getInstance()->getBossStatus(); },
        [] { BossBattleManager::getInstance()->startBattle(); },
        [] { CreateGroupManager::getInstance()->createGroup("fuzzers"); },
    };
    for (const auto& request : requests) {
        // One request may lead to others, so several copies are ready; assigning drops any that
        // the request before left over.
        server.cannedReplies.assign(4, reply);
        request();
        server.settle();
        // Collected at once, so that whatever a made-up victory does to the wallet falls under the
        // check below.
        if (const auto victory = OnlineDataManager::getInstance()->getKeptVictory())
            OnlineDataManager::getInstance()->collectVictory(valueAt(*victory, "boss_id").toInt());
    }
    // The server outlives the input, and its record of requests would grow with every run.
    server.requests.clear();
    // Infinity would pass the comparison with zero, so finiteness is checked as well.
    require(std::isfinite(game.getCoin()) && game.getCoin() >= 0, "a reply leaves the wallet sound");
    game.saveDataImmediately();
    require(SaveFile().load().has_value(), "a reply leaves the save loadable");
}

void fuzzRequest(const std::string& bytes) {
    const GameSettings& secrets = GameSettings::current();
    // A new database and a fixed time for each input, so that a failure can be repeated from its
    // bytes alone.
    server::GroupApi api(":memory:", secrets, [] { return 1000.0; });
    const auto post = [&](const std::string& path, const std::string& body) {
        VariantMap reply = JSONUtils::getInstance()->valueFromString(api.handle({true, path, body})).map();
        const Variant& error = valueAt(reply, "error");
        // A refusal is fine as long as its error is an integer other than 500.
        require(error.kind() == Variant::Kind::Int && error.toInt() != 500, "every reply has a plain error code");
        return reply;
    };
    const std::string boss = payloadOf(
        R"({"id":1,"bf_bt_stt":1,"af_bt_stt":1,"bf_bt_hp":"9","af_bt_hp":"9","max_boss_level":1,"version":1})");
    const std::string group =
        payloadOf(R"({"id":"","name":"n","version":1,"members":[{"id":"A","name":"A","role":2}]})");
    // Makes a proper group first, so that an input can name an existing one by writing @ for its
    // id.
    const std::string id = valueAt(post("/group/new", "status=" + boss + "&group_info=" + group +
                                                          "&hash=" + generateHash("", {boss}, secrets.requestSalt)),
                                   "id")
                               .toString();
    require(!id.empty(), "a group can be made");

    // The lines are the path, the body, the text to hash and the payload. The last has its @
    // filled in before encryption, as it could not be afterwards.
    const auto lines = linesOf(bytes, 4);
    const std::string payload = payloadOf(replaced(lines[3], '@', id));
    const auto filled = [&](const std::string& text) { return replaced(replaced(text, '@', id), '$', payload); };
    // The hash covers the third line, not the body, so an input can carry a hash that fits its
    // request or one that does not.
    post(filled(lines[0]), filled(lines[1]) + "&hash=" + generateHash(filled(lines[2]), {}, secrets.requestSalt));
    // Reads the group back, since what the request stored may only cause trouble when it is
    // loaded.
    for (const char* read : {"/status", "/group/info"})
        post("/group/" + id + read, "hash=" + generateHash(id, {}, secrets.requestSalt));
}

/// Loads the fixture's tables with one of them, picked by the first byte, replaced by the other bytes.
void fuzzDataFile(const std::string& bytes, const std::vector<const char*>& names) {
    static const TemporaryDirectory package;
    [[maybe_unused]] static const bool copied = (std::filesystem::copy(kTables, package.path()), true);
    // The cast keeps bytes above 127 from becoming negative. With eight names, "A" is 65 and picks
    // index 1; an empty input reads the string's closing null and picks index 0.
    const char* name = names.at(static_cast<unsigned char>(bytes[0]) % names.size());
    const std::string original = package.read(name);
    package.write(name, bytes.substr(std::min<std::size_t>(bytes.size(), 1)));
    FileAccess::getInstance()->setPackageDirectory(package.path());
    ModelManager::purgeManager();
    // Called for its effect: after the purge it builds the manager anew, which has to happen
    // before the original is written back for the next input.
    ModelManager::getInstance();
    package.write(name, original);
    Sandbox().play();
}

} // namespace

// An unknown target aborts, so that a misspelt name cannot pass for a run without findings.
void fuzz(std::string_view target, const std::string& bytes) {
    // Bad input is expected to be complained of.
    setLogSink([](LogLevel, const std::string&) {});
    if (target == "save")
        fuzzSave(bytes);
    else if (target == "reply")
        fuzzReply(bytes);
    else if (target == "request")
        fuzzRequest(bytes);
    else if (target == "table")
        fuzzDataFile(bytes, {"Balance_Fellows.csv", "Balance_Fellow_cost.csv", "Balance_Monster_cost.csv",
                             "Balance_Fellow_appearance.csv", "Balance_Fellow_effect.csv", "Balance_Trials.csv",
                             "Balance_Boss.csv", "Balance_Multi_Boss.csv"});
    else if (target == "plist")
        fuzzDataFile(bytes, {"ObjectNames.plist", "items_effect.plist", "items_fields.plist"});
    else
        require(false, "the target exists");
}
