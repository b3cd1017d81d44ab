#pragma once

#include "support/TemporaryDirectory.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace server {
class GroupApi;
class HttpServer;
} // namespace server

/// The real group server on a free loopback port, which the game is pointed at while this lives. It reads the game's
/// wall clock, and it works only inside `settle`: until then it is a server that stays silent.
class TestServer {
public:
    struct Exchange {
        std::string path;
        std::string body;
    };

    TestServer();
    ~TestServer();

    /// Serves and delivers until no request is under way, those that replies give rise to included. No game time
    /// passes.
    void settle();
    /// Until `start`, connections are refused. The groups stay.
    void stop();
    void start();
    /// Stops the server and starts one that has no groups.
    void loseEverything();

    [[nodiscard]] std::uint16_t port() const { return boundPort; }

    std::vector<Exchange> requests; ///< All that were received.
    /// While there are any, requests are answered with these in turn, and do not reach the groups. An empty one lets
    /// its request through.
    std::deque<std::string> cannedReplies;

private:
    TemporaryDirectory directory;
    int databaseNumber = 0;
    std::uint16_t boundPort = 0;
    std::string earlierUrl;
    std::unique_ptr<server::GroupApi> api;
    std::unique_ptr<server::HttpServer> http;
};
