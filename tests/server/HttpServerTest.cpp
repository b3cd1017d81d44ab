/*
 * Runs a real server on a local port and checks that bad clients do not keep others from an
 * answer, and how the server binds and stops. RawPeer writes raw bytes past the HTTP client, while
 * post() goes through NetClient and settles the server to get the reply.
 */
#include "server/http/HttpServer.h"

#include "Game/Online/ShutDown.h"
#include "Utils/Codec/GameSettings.h"
#include "engine/net/NetClient.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>
#include <list>

namespace {

/// A connection that sends some bytes and then stays silent.
class RawPeer {
public:
    RawPeer(std::uint16_t port, std::string_view bytes) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(write(descriptor, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    RawPeer(const RawPeer&) = delete;
    ~RawPeer() { close(descriptor); }

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

class HttpServerTest : public EngineTest {
protected:
    // This body runs before the server member is destroyed, so the online side shuts down while
    // the server still exists.
    ~HttpServerTest() override { online::shutDown(); }

    NetResponse post(std::string body) {
        NetResponse answer;
        NetClient::getInstance()->send({NetRequest::Method::Post, GameSettings::current().serverUrl + "/group/1/status",
                                        std::move(body), "",
                                        [&](NetClient&, const NetResponse& response) { answer = response; }});
        server.settle();
        return answer;
    }

    TestServer server;
};

} // namespace

TEST_F(HttpServerTest, SlowBrokenAndHugeRequestsHarmNobodyElse) {
    // Announces 99 bytes but sends 4, so the server is left waiting for the rest.
    constexpr std::string_view kCutShort = "POST /group/new HTTP/1.1\r\nContent-Length: 99\r\n\r\nhash";
    // A list, as RawPeer can be neither copied nor moved; the 50 connections stay open until the
    // test ends.
    std::list<RawPeer> slow;
    for (int i = 0; i < 50; ++i)
        slow.emplace_back(server.port(), kCutShort);
    for (const std::string_view bytes : {kCutShort, {"\xff\xfe\r\n\r\n"}, {"GET / HTTP/1.1\r\n\r\n"}})
        RawPeer hangsUp(server.port(), bytes);
    EXPECT_NE(post(std::string(server::HttpServer::kLargestBodyBytes + 1, 'a')).statusCode, 200);

    // The API's verdict travels in the body, so a wrong hash still comes with HTTP status 200.
    const NetResponse response = post("hash=" + std::string(100'000, 'a'));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, R"({"error":401})");
}

TEST_F(HttpServerTest, ItStopsOnSigtermAndRefusesAPortInUse) {
    EXPECT_THROW(server::HttpServer("127.0.0.1", server.port(), {}), std::runtime_error);
    EXPECT_FALSE(server::HttpServer("0.0.0.0", 0, {}).isLoopbackOnly());
    server::HttpServer http("127.0.0.1", 0, {});
    EXPECT_TRUE(http.isLoopbackOnly());
    // The test passes only if run() handles the signal and returns, as an unhandled SIGTERM would
    // end the process.
    http.run([] { std::raise(SIGTERM); });
}
