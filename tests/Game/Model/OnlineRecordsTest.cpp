/*
 * Checks the online records for attacks, members, groups, bosses and identities, and their
 * conversion to and from VariantMap. The constants below are one valid map of each kind; tests
 * change a single key through with and read the result. A record with a bad key of its own is
 * refused whole, while a bad nested record is left out and its parent is still read. Boss states
 * take their hit points from the game tables, which is why the fixture is ModelTest.
 */
#include "Game/Model/Online/OnlineBoss.h"
#include "Game/Model/Online/OnlineData.h"
#include "Game/Model/Online/OnlineGroup.h"
#include "support/ModelTest.h"

#include <cmath>

namespace {

using OnlineRecordsTest = ModelTest;

const VariantMap kAttack{{"boss_id", 2},     {"attack_member", "ann"}, {"start_time", 10.0},
                         {"end_time", 70.0}, {"decrease_hp", 0.5},     {"boss_defeated", true}};
const VariantMap kMember{{"id", "ann"}, {"name", "アン"}, {"role", 2}, {"join_time", 5.0}};
const VariantMap kGroup{{"id", "g1"}, {"name", "Keep"}, {"version", 3.0F}, {"members", VariantList{Variant(kMember)}}};
// Hit points travel as text with six decimals, and the nested attack must itself be valid or the
// history would come back empty.
const VariantMap kBoss{{"id", 2},
                       {"bf_bt_stt", 1},
                       {"af_bt_stt", 2},
                       {"bf_bt_hp", "0.500000"},
                       {"af_bt_hp", "0.000000"},
                       {"max_boss_level", 3},
                       {"version", 9.0F},
                       {"history", VariantList{Variant(kAttack)}}};
const VariantMap kIdentity{{"player_info", kMember}, {"password", "pw"}, {"boss_reward", VariantList{2, 1}}};

// The map is taken by value, so the shared constants stay as they are.
VariantMap with(VariantMap map, const std::string& key, const Variant& value) {
    map[key] = value;
    return map;
}

/// The map is written back exactly as it was read. Without any key but the optional one, or with a key of the
/// wrong kind, it is refused and nothing of it reaches the record.
template <class Record>
void expectStrictFormat(const VariantMap& map, bool (*read)(const VariantMap&, Record&),
                        VariantMap (*write)(const Record&), const std::string& optionalKey = "") {
    Record whole;
    ASSERT_TRUE(read(map, whole));
    EXPECT_EQ(write(whole), map);

    for (const auto& [key, value] : map) {
        VariantMap lacking = map;
        lacking.erase(key);
        // Each key is damaged twice: once removed, once with its kind swapped, so that text
        // becomes the number 1 and anything else becomes the text "1".
        for (const VariantMap& damaged : {lacking, with(map, key, value.isString() ? Variant(1) : Variant("1"))}) {
            Record record;
            EXPECT_EQ(read(damaged, record), key == optionalKey) << key;
            // After a refusal the record must still equal a new one. With the optional key
            // damaged, the other keys were read, so it must differ.
            EXPECT_EQ(record == Record(), key != optionalKey) << key;
        }
    }
}

TEST_F(OnlineRecordsTest, EachRecordIsReadWholeOrNotAtAll) {
    expectStrictFormat(kAttack, data::getOnlineAttackFromMap, data::convertOnlineAttackTomap);
    expectStrictFormat(kMember, data::getOnlineMemberFromMap, data::convertOnlineMemberToMap, "join_time");
    expectStrictFormat(kGroup, data::getOnlineGroupFromMap, data::convertOnlineGroupToMap, "members");
    expectStrictFormat(kBoss, data::getOnlineBossFromMap, data::convertOnlineBossToMap, "history");
    expectStrictFormat(kIdentity, data::getOnlineDataFromMap, data::convertOnlineDataToMap);
}

TEST_F(OnlineRecordsTest, NestedRecordsThatCannotBeReadAreLeftOut) {
    // The second entry fails because boss_id has to be an integer and 2.0 is not; the third is no
    // map. A whole number is accepted for end_time, so the first and fourth remain.
    const VariantList history{kAttack, with(kAttack, "boss_id", 2.0), 7, with(kAttack, "end_time", 99)};
    OnlineBoss boss;
    OnlineAttack last;
    ASSERT_TRUE(data::getOnlineBossFromMap(with(kBoss, "history", history), boss));
    EXPECT_EQ(boss.history.size(), 2U);
    EXPECT_TRUE(data::getOnlineLastAttack(boss, last));
    EXPECT_EQ(last.end_time, 99);

    // The same boss is read again: a history of the wrong kind replaces the two attacks with none.
    ASSERT_TRUE(data::getOnlineBossFromMap(with(kBoss, "history", "none"), boss));
    EXPECT_FALSE(data::getOnlineLastAttack(boss, last));

    OnlineData identity;
    identity.player_info.name = "before";
    ASSERT_TRUE(data::getOnlineDataFromMap(with(kIdentity, "player_info", VariantMap()), identity));
    // An unreadable player_info does not keep the old value; "before" is gone and the default
    // member stands in its place.
    EXPECT_EQ(identity, (OnlineData{{}, "pw", {2, 1}}));
}

TEST_F(OnlineRecordsTest, VersionsPassThroughSinglePrecision) {
    // Single precision has 24 significant bits, so 16777217 becomes 16777216. Fractions are cut
    // off, negative numbers, NAN and infinity give 0, and a finite number too large for 64 bits
    // stops at the maximum.
    const std::pair<Variant, std::uint64_t> cases[]{{5, 5},   {5.9, 5},      {16'777'217, 16'777'216}, {-3, 0},
                                                    {NAN, 0}, {INFINITY, 0}, {1e30, UINT64_MAX}};
    for (const auto& [sent, expected] : cases) {
        OnlineGroup group;
        ASSERT_TRUE(data::getOnlineGroupFromMap(with(kGroup, "version", sent), group));
        EXPECT_EQ(group.version, expected) << sent.toString();
    }
}

TEST_F(OnlineRecordsTest, HitPointsAreTheLeadingDecimalNumberOfTheirText) {
    // Leading space, a plus sign and an exponent are accepted, and reading stops at the first
    // character that does not fit: "0x10" yields the 0 before the x. Words for special values and
    // an exponent out of range give 0, not infinity.
    for (const auto& [text, expected] :
         {std::pair{" +1.5e3 hp", 1500}, {"hp", 0}, {"nan", 0}, {"inf", 0}, {"0x10", 0}, {"1e999", 0}}) {
        OnlineBoss boss;
        ASSERT_TRUE(data::getOnlineBossFromMap(with(kBoss, "af_bt_hp", text), boss));
        EXPECT_EQ(boss.af_bt_hp, expected) << text;
    }
}

TEST_F(OnlineRecordsTest, ANewBossStateTakesItsHitPointsFromTheTable) {
    const auto summary = [](const OnlineBoss& boss) { return std::tuple(boss.id, boss.bf_bt_hp, boss.af_bt_hp); };
    EXPECT_EQ(summary(OnlineBoss()), std::tuple(1, 1000, 1000));
    EXPECT_EQ(summary(OnlineBoss(2)), std::tuple(2, 5000, 5000));
    EXPECT_EQ(summary(OnlineBoss(9)), std::tuple(9, 0, 0));
    // Both hit point fields are zero for the unknown id 9, yet the lookup is reported once.
    EXPECT_EQ(log.take("Boss not found"), 1);
}

TEST_F(OnlineRecordsTest, BossStatesAgreeWhateverTheirHitPointsAndHistory) {
    OnlineBoss other;
    other.af_bt_hp = 1;
    other.history.emplace_back();
    EXPECT_TRUE(data::isOnlineBossSynced(OnlineBoss(), other));
    // This changes just the upper half of the version, so a comparison cut down to 32 bits would
    // miss it.
    other.version += std::uint64_t{1} << 32;
    EXPECT_FALSE(data::isOnlineBossSynced(OnlineBoss(), other));

    EXPECT_EQ(data::getOnlineBossStringStatus(other.af_bt_stt), "ALIVE");
    EXPECT_EQ(data::getOnlineBossStringStatus(OnlineBoss::Status{3}), "");
}

TEST_F(OnlineRecordsTest, AMemberIsFoundByItsExactId) {
    const OnlineGroup group{"g1", "Keep", 1, {{"ann", "first"}, {"ann", "second"}}};
    OnlineMember member;
    EXPECT_TRUE(data::getOnlineMember(group, member, "ann"));
    EXPECT_FALSE(data::getOnlineMember(group, member, "Ann"));
    // The first of two members with the same id was taken, and the failed search for "Ann" did not
    // overwrite it.
    EXPECT_EQ(member.name, "first");
}

} // namespace
