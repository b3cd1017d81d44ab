/*
 * Sends posts through the network client and collects the answers that reach the callback. Answers
 * are delivered later, when the test lets the posted tasks run, and not from within the send call.
 * The tests cover requests that cannot start and a client destroyed in the middle of a transfer.
 */
#include "engine/net/NetClient.h"

#include "Utils/Codec/GameSettings.h"
#include "engine/base/FrameScheduler.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <chrono>

struct Net : EngineTest {
    // The callbacks write to the list below, so the client has to go before the members do.
    ~Net() override { NetClient::destroyInstance(); }

    void post(const std::string& url) {
        NetClient::getInstance()->send(
            {NetRequest::Method::Post, url, "a=1", "tag",
             [this](NetClient&, const NetResponse& response) { responses.push_back(response); }});
    }

    TestServer server;
    std::vector<NetResponse> responses;
};

TEST_F(Net, EvenARequestThatCannotStartCompletesLaterAndOnlyHttpIsSpoken) {
    // The file does exist, so its failure shows that the scheme is refused.
    for (const std::string& url : {std::string("no address"), "file://" + profile.write("secret", "bytes")})
        post(url);
    EXPECT_TRUE(responses.empty());
    server.settle();
    ASSERT_EQ(responses.size(), 2U);
    for (const NetResponse& response : responses)
        EXPECT_TRUE(!response.succeeded && response.body.empty() && !response.error.empty());
}

TEST_F(Net, QuittingDoesNotWaitForASilentServer) {
    post(GameSettings::current().serverUrl);
    const auto start = std::chrono::steady_clock::now();
    NetClient::destroyInstance();
    // The transfer itself would run for a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Even when the waiting tasks are run, a destroyed client must not call back.
    FrameScheduler::getInstance()->runPostedTasks();
    EXPECT_TRUE(responses.empty());
}
