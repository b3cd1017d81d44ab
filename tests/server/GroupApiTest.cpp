/*
 * Tests server::GroupApi by handing requests straight to handle(), with no network between. The
 * fixture opens a database in the test's profile, creates a group of A and B and keeps its id;
 * helpers then encrypt payloads, sign bodies and parse the JSON replies. Time comes from the
 * member now, so tests move the clock by changing it, and open() acts as a server restart on the
 * same database. Group and boss writes carry versions that must rise above the stored ones.
 */
#include "server/groups/GroupApi.h"

#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/JSONUtils.h"
#include "Utils/Codec/Md5.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

const GameSettings kSecrets;

// Tests build a payload a second time and compare it with a reply as text, so equal records must
// encrypt to equal text.
std::string payloadOf(const VariantMap& record) {
    return Cryptor::encryptAES128(kSecrets.payloadPassphrase,
                                  JSONUtils::getInstance()->JSONStringFromDictionary(record));
}

std::string groupPayload(const std::string& id, int version, const std::vector<std::string>& memberIds) {
    VariantList members;
    for (const std::string& member : memberIds)
        members.emplace_back(VariantMap{{"id", member}, {"name", member}, {"role", 1}});
    return payloadOf({{"id", id}, {"name", "Heroes"}, {"version", version}, {"members", members}});
}

std::string bossPayload(int version, const std::string& attacker, double seconds) {
    // The two times differ by the length of the lock: 17.35 s gives 100 and 117.35, unrelated to
    // the fixture's clock, which starts at 1000.
    const VariantMap attack{{"attack_member", attacker}, {"start_time", 100}, {"end_time", 100 + seconds}};
    return payloadOf({{"id", 1},
                      {"bf_bt_stt", 1},
                      {"af_bt_stt", 1},
                      {"bf_bt_hp", "9"},
                      {"af_bt_hp", "9"},
                      {"max_boss_level", 1},
                      {"version", version},
                      {"history", VariantList{attack}}});
}

std::string sign(const std::string& id, const std::vector<std::string>& values = {}) {
    return "hash=" + generateHash(id, values, kSecrets.requestSalt);
}

int errorOf(const VariantMap& reply) {
    // Checks the kind too, so a reply without a whole number here fails the test whatever toInt()
    // makes of it.
    EXPECT_EQ(valueAt(reply, "error").kind(), Variant::Kind::Int);
    return valueAt(reply, "error").toInt();
}

class GroupApiTest : public EngineTest {
protected:
    GroupApiTest() {
        open();
        const std::string boss = bossPayload(1, "", 0);
        const std::string body = "status=" + boss + "&group_info=" + groupPayload("", 1, {"A", "B"});
        // The group has no id yet, so an empty one is signed, and of the two payloads only the
        // boss is.
        id = valueAt(post("/group/new", body + "&" + sign("", {boss})), "id").toString();
    }

    void open() {
        // The old API is gone before the new one opens the file, since a database in use is
        // refused.
        api.reset();
        api.emplace(profile.path("groups.db"), kSecrets, [this] { return now; });
    }
    VariantMap post(const std::string& path, const std::string& body) {
        return JSONUtils::getInstance()->valueFromString(api->handle({true, path, body})).map();
    }
    VariantMap read(const std::string& operation) { return post("/group/" + id + operation, sign(id)); }
    VariantMap writeGroup(int version, const std::vector<std::string>& members) {
        const std::string group = groupPayload(id, version, members);
        return post("/group/" + id + "/group/info/update",
                    "group_info=" + group + "&" + sign(id, {group, std::to_string(version)}));
    }
    VariantMap lock(int version, const std::string& attacker, double seconds) {
        const std::string boss = bossPayload(version, attacker, seconds);
        // The signature takes its values in a fixed order: length, name, password, payload,
        // version. For 17.35 s and version 2 the numbers read 17.350000 and 2.000000.
        return post("/group/" + id + "/lock",
                    "player_name=N&password=&status=" + boss + "&" +
                        sign(id, {formatText("%f", seconds), "N", "", boss, formatText("%d.000000", version)}));
    }

    double now = 1000;
    std::optional<server::GroupApi> api;
    std::string id;
};

} // namespace

TEST(Signature, MatchesFiguresWorkedOutElsewhere) {
    // These fixed digests pin generateHash itself. The fixture signs with the same function, so a
    // change to it could go unseen in the other tests.
    const auto hash = [](const std::vector<std::string>& values) {
        return generateHash("123456789012", values, "0123456789abcdef0123456789abcdef");
    };
    EXPECT_EQ(hash({}), "79f1bd0f45e62c1adefeb2819c961edc");
    EXPECT_EQ(hash({"00ff", "3"}), "f8653fe459fdb37547a3c87940a167c6");
    EXPECT_EQ(hash({"17.000000", "ALICE", "", "00ff", "2.000000"}), "0c406a6ba8ae76661f0c6b55b1521244");
}

TEST_F(GroupApiTest, BadRequestsAreRefusedInOrderAndChangeNothing) {
    const VariantMap groupBefore = read("/group/info");
    const VariantMap bossBefore = read("/status");
    const std::string at = "/group/" + id;
    const std::string update = at + "/group/info/update";
    const std::string good = groupPayload(id, 2, {});
    // Signs even a damaged payload correctly for version 2, so that the 400 comes from the payload
    // and not from its signature.
    const auto groupWrite = [&](const std::string& payload) {
        return "group_info=" + payload + "&" + sign(id, {payload, "2"});
    };
    // Malformed requests give 400, wrong signatures 401, and well signed ids without a group 404.
    // Version 1 << 24 is signed as 2 and still gives 400, so the payload is checked before the
    // signature.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"", "", 400},
        {"/group/", sign(""), 400},
        {at, sign(id), 400},
        {at + "/../status", sign(id), 400},
        {"/group/%zz/status", sign(""), 400},
        {at + "%00/status", sign(id), 400},
        {at + "/status", "", 400},
        {at + "/status", "hash", 400},
        {at + "/status", "hash=%4", 400},
        {at + "/status", sign(id) + "&hash=1", 400},
        {"/group/new", "status=00&group_info=00&" + sign("", {"00"}), 400},
        {update, groupWrite(good.substr(0, good.size() - 32)), 400},
        {update, groupWrite(good + "0"), 400},
        {update, groupWrite(std::string(32, 'z')), 400},
        {update, groupWrite(payloadOf({{"id", id}, {"version", 2}})), 400},
        {update, groupWrite(groupPayload("another", 2, {})), 400},
        {update, groupWrite(groupPayload(id, 1 << 24, {})), 400},
        {update, "group_info=" + good + "&" + sign(id, {good, "3"}), 401},
        {at + "/status", "hash=", 401},
        {"/group/1/status", sign(id), 401},
        {"/group//status", sign(""), 404},
        {"/group/'%20OR%201--/status", sign("' OR 1--"), 404},
    };
    for (const auto& [path, body, error] : cases)
        EXPECT_EQ(errorOf(post(path, body)), error) << path << " " << body;
    EXPECT_EQ(api->handle({false, at + "/status", sign(id)}), R"({"error":400})");
    // Signature and version are good here; only membership is lacking.
    EXPECT_EQ(errorOf(lock(2, "stranger", 10)), 403);
    EXPECT_EQ(read("/group/info"), groupBefore);
    EXPECT_EQ(read("/status"), bossBefore);
}

TEST_F(GroupApiTest, AGroupWriteMustBeNewerAndOnlyALoneMemberDeletes) {
    EXPECT_EQ(writeGroup(1234567, {"A", "B"}), (VariantMap{{"error", 0}, {"group_info_version", 1234567}}));
    EXPECT_EQ(writeGroup(1234567, {"A"}), (VariantMap{{"error", 12}, {"group_info_version", 1234567}}));
    // The write of A alone was refused for its equal version, so B is still a member and the
    // delete fails.
    EXPECT_EQ(errorOf(read("/delete")), 12);
    EXPECT_EQ(errorOf(writeGroup(1234568, {"A"})), 0);
    EXPECT_EQ(valueAt(read("/group/info"), "group_info").toString(), groupPayload(id, 1234568, {"A"}));
    EXPECT_EQ(errorOf(read("/delete")), 0);
    EXPECT_EQ(errorOf(read("/status")), 404);
}

TEST_F(GroupApiTest, ALockRunsOnTheServersClockAndOutlastsARestart) {
    EXPECT_EQ(errorOf(lock(2, "A", 17.35)), 0);
    open();
    // The lock taken at 1000 for 17.35 s ends at 1017.35. This is 1017.3, and the next 0.1 s
    // passes the end.
    now += 17.3;
    EXPECT_EQ(lock(3, "B", 12), (VariantMap{{"error", 1}, {"status", bossPayload(2, "A", 17.35)}}));
    now += 0.1;
    EXPECT_EQ(errorOf(lock(2, "B", 12)), 1) << "not newer";
    EXPECT_EQ(errorOf(lock(3, "B", 1e6)), 0);
    EXPECT_EQ(errorOf(lock(4, "A", 12)), 1);
    // B asked for a million seconds, yet 60 are enough to free the boss: the server caps the
    // length of a lock.
    now += 60;
    EXPECT_EQ(errorOf(lock(4, "A", 12)), 0);
    now -= 500;
    EXPECT_EQ(errorOf(lock(5, "B", 12)), 0) << "a clock set back does not stretch a lock";
}

TEST_F(GroupApiTest, ADatabaseThatIsInUseOrIsNoneIsNotOpened) {
    // The fixture's own API holds this file open.
    EXPECT_THROW(server::GroupStore(profile.path("groups.db")), std::runtime_error);
    EXPECT_THROW(server::GroupStore(profile.write("text", std::string(999, 'x'))), std::runtime_error);
    EXPECT_THROW(server::GroupStore(profile.path("no/such/folder")), std::runtime_error);
}
