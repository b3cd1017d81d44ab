/*
 * Checks how a player's state is saved, loaded and reset. kSave is a whole document as text and
 * veteran builds the state it must produce; parse goes from text to map, documentOf and textOf go
 * from state to map and text. Tests load kSave, sometimes with one key damaged, and compare the
 * state with veteran or with a new one. Loading is all or nothing for the required keys, while six
 * optional ones fall back to their defaults.
 */
#include "Game/Model/Player/SaveDocument.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONUtils.h"
#include "support/ModelTest.h"

#include <cmath>
#include <set>

namespace {

using enum CurrencyType;
using PlayerStateTest = ModelTest;

/// A save as players have it on disk. Every value differs from a new game's.
const char* const kSave = R"({
    "currency": {"0": 1.5e30, "1": 1000, "2": 3}, "coin_all_time": 11.5, "last_calculate_time": 1700000000123.5,
    "start_time": 1700000001, "alive": true, "last_dead_time": 14, "soldier_level": 15,
    "soldiers": {"1001": {"ID": 1001, "Lv": 3}, "2": {"ID": 2, "Lv": 1}}, "level_require_offset": [30, 12],
    "items": {"3": {"ID": 3, "bought": 16, "used": 17}},
    "coin_in_screen": [{"type": 4, "value": 1}, {"type": 1, "value": 30}], "last_create_coin": 18,
    "having_rare": true, "last_rare_time": 19, "rare_time": [20, 21.5], "last_treasure": 22, "next_treasure": 23,
    "last_boss_begin_time": 24, "last_boss_end_time": 25, "attacking": {"5": 2}, "field": 2,
    "time_of_stop_countdown": 26, "stone_appear": 27, "full_fill": true, "marked_monster": {"101": true, "102": false},
    "twitter_day": 28, "twitt_for_revived": true, "current_world": 8, "last_world": 2, "finished_world": [4, 2],
    "user_online": {"player_info": {"id": "me", "name": "勇者\"", "role": 2, "join_time": 29},
                    "password": "pw", "boss_reward": [1]},
    "boss_online": {"id": 2, "bf_bt_stt": 1, "af_bt_stt": 1, "bf_bt_hp": "5000.000000", "af_bt_hp": "40.250000",
                    "max_boss_level": 2, "version": 31, "history": []},
    "group_online": {"id": "g1", "name": "Keep", "version": 32, "members": []}, "review_app": true})";

/// The state that kSave holds.
UserGameData veteran() {
    // A key added to the save format needs a value in kSave, a line here and a new count in the
    // key test, or the comparison does not cover it.
    UserGameData state;
    state.currency = {{EXP, 1.5e30}, {Coin, 1000}, {StoneRed, 3}};
    state.coin_all_time = 11.5;
    state.last_calculate_time = 1700000000123.5;
    state.start_time = 1700000001;
    state.last_dead_time = 14;
    state.soldier_level = 15;
    state.soldiers = {{1001, {1001, 3}}, {2, {2, 1}}};
    state.level_require_offset = {30, 12};
    state.items[3].id = 3;
    state.items[3].bought = 16;
    state.items[3].used = 17;
    state.coin_in_screen = {{StoneBlue, 1}, {Coin, 30}};
    state.last_create_coin = 18;
    state.last_rare_time = 19;
    state.rare_time = {20, 21.5};
    state.last_treasure = 22;
    state.next_treasure = 23;
    state.last_boss_begin_time = 24;
    state.last_boss_end_time = 25;
    state.attacking = {{5, 2}};
    state.field = 2;
    state.time_of_stop_countdown = 26;
    state.stone_appear = 27;
    state.marked_monster = {{101, true}, {102, false}};
    state.twitter_day = 28;
    state.current_world = GameWorldID::World8;
    state.last_world = GameWorldID::World2;
    state.finished_world = {GameWorldID::World4, GameWorldID::World2};
    state.user_online = {{"me", "勇者\"", OnlineMember::Role::Owner, 29}, "pw", {1}};
    // The constructor fills in 5000 hit points from the table, matching bf_bt_hp in kSave, so this
    // function needs the tables to be loaded first.
    state.boss_online = OnlineBoss(2);
    state.boss_online.af_bt_hp = 40.25;
    state.boss_online.max_boss_level = 2;
    state.boss_online.version = 31;
    state.group_online = {"g1", "Keep", 32, {}};
    state.alive = state.having_rare = state.full_fill = state.twitt_for_revived = state.review_app = true;
    return state;
}

VariantMap parse(const std::string& text) {
    return JSONUtils::getInstance()->valueFromString(text).map();
}

VariantMap documentOf(const UserGameData& state) {
    // The leftover key shows whether the conversion starts from a clean map: were it kept, the
    // size check in the format test would see 35 keys, not 34.
    VariantMap document{{"stale", 1}};
    data::convertGameDataToMap(state, document);
    return document;
}

std::string textOf(const UserGameData& state) {
    return JSONUtils::getInstance()->JSONStringFromDictionary(documentOf(state));
}

TEST_F(PlayerStateTest, TheSaveFormatIsReadAndWrittenKeyForKey) {
    UserGameData state;
    ASSERT_TRUE(data::getGameDataFromMap(parse(kSave), state));
    EXPECT_EQ(state, veteran());

    const VariantMap written = documentOf(state);
    EXPECT_EQ(written.size(), 34U);
    // The text holds a whole number, but the state writes this time back as a floating-point one.
    EXPECT_EQ(written.at("start_time"), Variant(1700000001.0));
    for (const char* key : {"soldiers", "attacking", "marked_monster", "finished_world", "field", "alive"})
        EXPECT_EQ(written.at(key), parse(kSave).at(key)) << key;
}

TEST_F(PlayerStateTest, AStateComesBackFromTheEncryptedFile) {
    UserGameData newGame;
    data::initDefaultGameData(newGame);
    const std::string path = profile.path("user-data.dat");
    // Both a new game and a full state go through the same file, so the second round also shows
    // that the earlier contents are replaced.
    for (const UserGameData& saved : {newGame, veteran()}) {
        ASSERT_TRUE(Cryptor::encryptAES128ToFile("secret", textOf(saved), path));
        UserGameData loaded;
        // The way back mirrors the way there: state, map, text, encrypted file, then decrypted
        // text, map and state. Equality at the end means that numbers as large as 1.5e30 and the
        // quoted, non-ASCII name survive each step.
        ASSERT_TRUE(data::getGameDataFromMap(parse(Cryptor::decryptAES128FromFile("secret", path)), loaded));
        EXPECT_EQ(loaded, saved);
    }
}

TEST_F(PlayerStateTest, ANumberThatOverflowedDoesNotCostThePlayerTheSave) {
    UserGameData saved = veteran();
    // JSON has no number for infinity or NAN. The test asks just that the document still loads and
    // the soldiers are intact; what becomes of the two amounts is left open.
    saved.currency[EXP] = INFINITY;
    saved.coin_all_time = NAN;
    UserGameData loaded;
    ASSERT_TRUE(data::getGameDataFromMap(parse(textOf(saved)), loaded));
    EXPECT_EQ(loaded.soldiers, saved.soldiers);
}

TEST_F(PlayerStateTest, OnlyTheSixOptionalKeysMayBeMissingOrUnusable) {
    const std::set<std::string> optional{"last_boss_begin_time", "last_boss_end_time", "user_online",
                                         "boss_online",          "group_online",       "review_app"};
    const VariantMap whole = parse(kSave);
    for (const auto& [key, value] : whole) {
        VariantMap lacking = whole;
        lacking.erase(key);
        VariantMap wrongKind = whole;
        // The wrong kind has to be a container, since scalars are converted to one another. A list
        // is swapped for an empty map, and anything else, maps included, for an empty list.
        wrongKind[key] = value.isList() ? Variant(VariantMap()) : Variant(VariantList());
        for (const VariantMap& document : {lacking, wrongKind}) {
            UserGameData state;
            EXPECT_EQ(data::getGameDataFromMap(document, state), optional.contains(key)) << key;
            // A damaged optional key must give the value a new state would write. For a required
            // key the state must be untouched, which shows that nothing is stored before the whole
            // document has been accepted.
            if (optional.contains(key))
                EXPECT_EQ(documentOf(state).at(key), documentOf(UserGameData()).at(key)) << key;
            else
                EXPECT_EQ(state, UserGameData()) << key;
        }
    }
}

TEST_F(PlayerStateTest, DamageInsideAListOrAMapRefusesTheDocument) {
    // In turn: a soldier without its level, an item without its bought count, a list as an amount,
    // a number as a coin and a map as a world.
    for (const char* damage :
         {R"({"soldiers": {"1": {"ID": 1}}})", R"({"items": {"1": {"ID": 1, "used": 0}}})",
          R"({"currency": {"1": [5]}})", R"({"coin_in_screen": [3]})", R"({"finished_world": [{"a": 1}]})"}) {
        VariantMap document = parse(damage);
        // merge does not overwrite keys that are already present, so the damaged value stays and
        // kSave supplies the others.
        document.merge(parse(kSave));
        UserGameData state;
        EXPECT_FALSE(data::getGameDataFromMap(document, state)) << damage;
    }
}

TEST_F(PlayerStateTest, OddKeysAndScalarsOfAnotherKindAreConverted) {
    VariantMap document = parse(R"({"soldiers": {"5": {"ID": 7, "Lv": 3}}, "attacking": {"x": 7}, "field": "3",
                                    "marked_monster": {"1": 2, "2": 0}})");
    document.merge(parse(kSave));
    // Loading into a used state shows that the maps are replaced, not added to: the veteran's
    // soldiers 1001 and 2 must be gone afterwards.
    UserGameData state = veteran();
    state.tap_count = 4;
    ASSERT_TRUE(data::getGameDataFromMap(document, state));
    // The ID inside the entry decides, not the key around it: 5 is dropped and the soldier is
    // stored under 7.
    EXPECT_EQ(state.soldiers, (std::map<int, UserSoldier>{{7, {7, 3}}}));
    // The key "x" is no number and becomes 0.
    EXPECT_EQ(state.attacking, (std::map<int, int>{{0, 7}}));
    // Any number but zero counts as true, so 2 marks the monster and 0 does not.
    EXPECT_EQ(state.marked_monster, (std::map<int, bool>{{1, true}, {2, false}}));
    EXPECT_EQ(state.field, 3);
    // The tap count is not part of the document, so loading leaves it as it was.
    EXPECT_EQ(state.tap_count, 4);
}

TEST_F(PlayerStateTest, TheResetKeepsGoldStonesWorldsFlagsAndOnlineRecords) {
    const UserGameData before = veteran();
    // Starts from a new state and adds what a reset must keep. Fields not set here, such as items,
    // field or coin_all_time, are thereby expected to return to their defaults.
    UserGameData expected;
    expected.alive = true;
    // Of the soldiers just 1001 remains, and it falls from level 3 to level 1.
    expected.soldiers = {{1001, {1001, 1}}};
    // EXP is lost, while coins and stones stay.
    expected.currency = {{Coin, 1000}, {StoneRed, 3}};
    expected.last_rare_time = before.last_rare_time;
    expected.last_boss_end_time = before.last_boss_end_time;
    expected.twitter_day = before.twitter_day;
    expected.twitt_for_revived = expected.review_app = true;
    expected.finished_world = before.finished_world;
    expected.current_world = before.current_world;
    expected.last_world = before.last_world;
    expected.boss_online = before.boss_online;
    expected.group_online = before.group_online;
    expected.user_online = before.user_online;
    // The player's id is not kept: "me" gives way to the id of the device, although the name and
    // password survive.
    expected.user_online.player_info.id = host.deviceId;

    UserGameData state = before;
    // The player is dead before the reset, so that alive in the result must come from the reset
    // and not from the old state.
    state.alive = false;
    data::resetGameData(state);
    // Comparing documents covers the saved keys alone; a field outside the document, like
    // tap_count, is not checked here.
    EXPECT_EQ(documentOf(state), documentOf(expected));
}

} // namespace
