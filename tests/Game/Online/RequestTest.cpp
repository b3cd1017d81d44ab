/*
 * Tests the way of a request from its encoded body to the answer that a service reports, and the
 * encrypted payloads inside. Two kinds of time are kept apart: the frame scheduler runs the
 * time-outs, and settling the server lets replies in. A test can therefore let a request time out
 * first and deliver its reply afterwards. Canned replies stand in for the server where a service
 * has to face an answer that is odd or incomplete.
 */
#include "Game/Online/Http/RequestHelper.h"
#include "Game/Online/Http/ResponseHelper.h"
#include "Game/Online/Http/ServicesManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/PayloadCodec.h"
#include "Game/Online/Services/AdquireLockService.h"
#include "Game/Online/Services/DeleteGroupService.h"
#include "Game/Online/Services/UpdateGroupInfoService.h"
#include "Game/Online/Services/UpdateStatusService.h"
#include "OnlineTest.h"
#include "Utils/Codec/Cryptor.h"
#include "Utils/Codec/GameSettings.h"
#include "engine/base/FrameScheduler.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Builds payloads that decrypt properly but may hold the wrong content, which tests the checks
// behind the decryption.
std::string encrypted(const std::string& json) {
    return Cryptor::encryptAES128(GameSettings::current().payloadPassphrase, json);
}

class RequestTest : public OnlineTest {
protected:
    /// Records "name:error" for a reply and "name:none" for a failure.
    void post(const std::string& name, const std::string& tag) {
        // The name is captured by value, since the callback runs after post() has returned.
        const auto record = [this, name](const Variant& reply, const NetResponse*) {
            answers.push_back(name + ":" + (reply.isNone() ? "none" : valueAt(reply.map(), "error").toString()));
        };
        ServicesManager::getInstance()->sendPostRequest(tag, record, GameSettings::current().serverUrl + "/x", {});
    }
    // Moves the time-outs on without settling the server, so a reply that is due stays unread.
    static void pass(float seconds) { FrameScheduler::getInstance()->update(seconds); }

    std::vector<std::string> answers;
};

/// Writes down what any service reports.
struct Outcomes : AdquireLockServiceDelegate,
                  UpdateGroupInfoDelegate,
                  DeleteGroupServiceDelegate,
                  UpdateStatusServiceDelegate {
    void didServiceAdquireLockFinish(const OnlineBoss* boss, OnlineResultCode code) override {
        last = std::to_string(static_cast<int>(code)) + (boss ? " with boss" : "");
    }
    void didServiceUpdateStatusFinish(OnlineResultCode code) override { didServiceAdquireLockFinish(nullptr, code); }
    void onUpdateGroupInfoDone(bool ok, std::uint64_t version) override {
        last = (ok ? "ok " : "failed ") + std::to_string(version);
    }
    void onDeleteGroupServiceDone(bool ok) override { last = ok ? "ok" : "failed"; }

    std::string last;
};

using Replies = std::initializer_list<std::pair<std::string, std::string>>;

} // namespace

TEST(RequestBody, WritesEachKindAndEscapesValues) {
    // A whole float loses its decimal point, and a large one is cut to six digits, with the plus
    // of its exponent escaped. Lists are written as JSON. A space becomes %20 and not a plus, and
    // other characters are escaped byte by byte as UTF-8.
    const std::pair<Variant, const char*> cases[] = {
        {"00ff", "a=00ff"},
        {-3, "a=-3"},
        {2.0F, "a=2"},
        {0.5, "a=0.5"},
        {true, "a=true"},
        {1234567.0F, "a=1.23457e%2B06"},
        {VariantList{1, 2}, "a=%5B1%2C2%5D"},
        {"A&B=+% あ", "a=A%26B%3D%2B%25%20%E3%81%82"},
    };
    for (const auto& [value, body] : cases) {
        RequestDataBuilder builder;
        builder.push("a", value);
        builder.push("a", "a later value is ignored");
        EXPECT_EQ(builder.getData(), body);
    }
    EXPECT_EQ(RequestDataBuilder().getData(), "");
    EXPECT_THAT(RequestDataBuilder::buildParamsData({{"a", 1}, {"b", 2}}), testing::AnyOf("a=1&b=2", "b=2&a=1"));
    // The double slash is merged, the space is escaped and the last slash is dropped, while the
    // percent sign stays as it is.
    EXPECT_EQ(RequestHelper::normalizeURL(RequestHelper::buildURL("http://h/", "/a b%/")), "http://h/a%20b%");
}

TEST(ResponseBody, OnlyJsonWithStatus200Counts) {
    const auto dump = [](bool succeeded, long status, const char* body) {
        const NetResponse response{{}, succeeded, status, body, ""};
        return ResponseHelper::dumpData(&response);
    };
    EXPECT_TRUE(dump(true, 200, "[1,2]").isList());
    // The number 7 is valid JSON but neither a list nor a map, so it counts as no answer, just
    // like a missing response.
    for (const Variant& value : {dump(true, 201, "{}"), dump(false, 200, "{}"), dump(true, 200, ""),
                                 dump(true, 200, "7"), ResponseHelper::dumpData(nullptr)})
        EXPECT_TRUE(value.isNone());
}

TEST_F(RequestTest, ALateReplyOrAnOldTimeOutNeverAnswersALaterRequest) {
    post("first", "tag");
    pass(4.9F);
    EXPECT_THAT(answers, testing::IsEmpty());
    pass(0.2F);
    EXPECT_THAT(answers, ElementsAre("first:none"));

    // The reply to the first request arrives while the second is waiting.
    const auto recordUrl = [&](const Variant&, const NetResponse* response) {
        answers.emplace_back(response ? response->request.url : "time-out");
    };
    ServicesManager::getInstance()->sendGetRequest("tag", recordUrl, GameSettings::current().serverUrl + "/second",
                                                   nullptr);
    // The tag is still in use, so this request is dropped and its callback does not run.
    post("ignored", "tag");
    server.settle();
    EXPECT_THAT(answers, ElementsAre("first:none", testing::EndsWith("/second")));

    // The second request was sent 6 seconds before the reply to the third comes in, which is past
    // the limit of 5. A time-out left over from it would hit the third, which has waited for just
    // 3. The 10 seconds at the end show that an answered request has no time-out either.
    pass(3);
    post("third", "tag");
    pass(3);
    server.settle();
    pass(10);
    EXPECT_THAT(answers, ElementsAre(testing::_, testing::_, "third:400"));
}

TEST_F(RequestTest, ACallbackMayUseItsTagAgainAndACancelledOneNeverRuns) {
    ServicesManager& manager = *ServicesManager::getInstance();
    // The callback posts under its own tag, so the tag must be free before the callback runs. The
    // first 5 seconds time out this request, the next 5 the one it sent.
    manager.sendPostRequest("tag", [&](const Variant&, const NetResponse*) { post("again", "tag"); },
                            GameSettings::current().serverUrl, {});
    pass(5);
    pass(5);
    post("cancelled", "other");
    EXPECT_TRUE(manager.cancelRequest("other"));
    EXPECT_FALSE(manager.cancelRequest("other"));
    server.settle();
    pass(10);
    EXPECT_THAT(answers, ElementsAre("again:none"));
}

TEST_F(RequestTest, ServicesReadEveryKindOfReply) {
    Outcomes outcomes;
    const auto check = [&](const std::function<void()>& send, Replies replies) {
        for (const auto& [reply, expected] : replies) {
            // Tells a service that reports nothing from one that repeats its last answer.
            outcomes.last = "nothing";
            server.cannedReplies = {reply};
            send();
            server.settle();
            EXPECT_EQ(outcomes.last, expected) << reply;
        }
    };
    const auto locked = [](const std::string& payload) { return R"({"error":1,"status":")" + payload + "\"}"; };

    AdquireLockService lock(&outcomes);
    // A missing error gives -1. Code 1 needs a boss that can be decoded, or the reply counts as
    // invalid.
    check([&] { lock.sendRequest({}, {}, {}); }, {{R"({"error":0})", "0"},
                                                  {R"({"error":7})", "7"},
                                                  {"{}", "-1"},
                                                  {"[]", "1000001"},
                                                  {R"({"error":1})", "1000001"},
                                                  {locked(encrypted("{}")), "1000001"},
                                                  {locked(online::getJSONStringFromOnlineBoss({})), "1 with boss"}});
    DeleteGroupService remove(&outcomes);
    // A group that the server does not know is as good as deleted, so 404 is a success.
    check([&] { remove.sendRequest("1"); },
          {{R"({"error":0})", "ok"}, {R"({"error":404})", "ok"}, {R"({"error":3})", "failed"}, {"{}", "failed"}});
    UpdateGroupInfoService update(&outcomes);
    // The version is cut to a whole number, 7.9 to 7, and is 0 if the reply has none.
    check([&] { update.sendRequest({}, "1"); }, {{R"({"error":0})", "ok 0"},
                                                 {R"({"error":0,"group_info_version":7.9})", "ok 7"},
                                                 {"no JSON", "failed 0"},
                                                 {R"({"error":12,"group_info_version":7})", "failed 7"}});
    EXPECT_EQ(events["sync_group_info_done"].size(), 1U) << "only a stale version starts a re-read";
}

TEST_F(RequestTest, ADestroyedServiceCancelsOnlyItsOwnRequest) {
    Outcomes kept;
    Outcomes dropped;
    DeleteGroupService service(&kept);
    service.sendRequest("1");
    // This service is a temporary and is gone at the end of the statement, with its request still
    // open. The other one asks for the same group and must still get its answer.
    DeleteGroupService(&dropped).sendRequest("1");
    server.settle();
    EXPECT_EQ(kept.last, "ok");
    EXPECT_EQ(dropped.last, "");
}

TEST_F(RequestTest, AStatusUpdateIsTakenFromAMemberWhileNoLockRuns) {
    formGroup({"ALICE", "BOBBY"});
    Outcomes outcomes;
    UpdateStatusService service(&outcomes);
    const auto update = [&] {
        service.sendRequest();
        server.settle();
        return outcomes.last;
    };
    attack(100);
    EXPECT_EQ(update(), "1");
    clock.advance(kAfterAnyLockSeconds);
    // The hit points after the fight are what is sent. Once accepted, they become the stored value
    // from which the next fight starts.
    game().getOnlineBoss().af_bt_hp = 123;
    EXPECT_EQ(update(), "0");
    EXPECT_EQ(SaveFile().load()->boss_online.bf_bt_hp, 123);
    // An old version is refused with the same code as a lock, though no lock runs any more.
    --game().getOnlineBoss().version;
    EXPECT_EQ(update(), "1");
    game().updateOnlinePlayerName("MALLORY");
    EXPECT_EQ(update(), "403");
}

TEST_F(RequestTest, PayloadsComeBackWholeOrNotAtAll) {
    // Pins the exact output, so a change in the cipher or its settings is noticed here.
    EXPECT_EQ(encrypted("{}"), "b0e2a8d93a19dc84e3e7360275d499ee");

    OnlineBoss boss(2);
    // Seven digits, and a time with a half second, would be lost if numbers were cut to six digits
    // as in a request body.
    boss.version = 1234567;
    boss.history = {{1, "id-A", 1.8e9, 1.8e9 + 12.5, 1000, true}};
    OnlineBoss decoded;
    ASSERT_TRUE(online::getOnlineBossFromJSONString(online::getJSONStringFromOnlineBoss(boss), decoded));
    OnlineBoss unknown = boss;
    // There are three bosses, so the payload is well formed but names one that does not exist.
    unknown.id = 4;
    OnlineGroup group{"1", "Heroes", 2, {}};
    for (const std::string& payload : {std::string(), std::string("zz"), encrypted("[1]"), encrypted(R"({"id":1})"),
                                       online::getJSONStringFromOnlineBoss(unknown)}) {
        EXPECT_FALSE(online::getOnlineBossFromJSONString(payload, decoded));
        EXPECT_FALSE(online::getOnlineDataFromJSONString(payload, group));
    }
    // The refused payloads must not have changed the targets, not even in part.
    EXPECT_EQ(decoded, boss);
    EXPECT_EQ(group.name, "Heroes");
}

TEST_F(RequestTest, ThePasswordTravelsButIsNeverLogged) {
    formGroup({"ALICE", "BOBBY"});
    game().updateOnlinePassword("hunter2");
    OnlineData decoded;
    EXPECT_TRUE(
        online::getOnlineDataFromJSONString(online::getJSONStringFromOnlineData(game().getOnlineData()), decoded));
    EXPECT_EQ(decoded, game().getOnlineData());
    EXPECT_EQ(online_event::codeOf(attack(1)), OnlineResultCode::Success);
    // The password is sent in the body as it is, so the check of the log below covers a request
    // that really carried it.
    EXPECT_THAT(server.requests.back().body, HasSubstr("password=hunter2"));
    EXPECT_EQ(log.count("hunter2"), 0);
}
