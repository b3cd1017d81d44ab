/*
 * Runs the group server inside the test process. Construction starts it and points the game's
 * server URL at it, and destruction puts the former URL back. While settle runs, server polls
 * alternate with the client's posted tasks.
 */
#include "support/TestServer.h"

#include "Utils/TimerHelper.h"
#include "engine/base/FrameScheduler.h"
#include "engine/net/NetClient.h"
#include "server/groups/GroupApi.h"

#include <thread>

TestServer::TestServer() : earlierUrl(GameSettings::current().serverUrl) {
    start();
    GameSettings::current().serverUrl = "http://127.0.0.1:" + std::to_string(boundPort);
}

TestServer::~TestServer() {
    GameSettings::current().serverUrl = earlierUrl;
}

void TestServer::start() {
    api = std::make_unique<server::GroupApi>(directory.path(std::to_string(databaseNumber)), GameSettings::current(),
                                             [] { return TimerHelper::getTimeMilliSeconds() / kMsPerSecond; });
    http = std::make_unique<server::HttpServer>("127.0.0.1", boundPort, [this](const server::HttpRequest& request) {
        requests.push_back({std::string(request.path), std::string(request.body)});
        std::string reply;
        if (!cannedReplies.empty()) {
            reply = cannedReplies.front();
            cannedReplies.pop_front();
        }
        return reply.empty() ? api->handle(request) : reply;
    });
    // The first start asks for port 0 and keeps the port it was given, so a restart comes back
    // under the URL the game already has.
    boundPort = http->port();
}

void TestServer::stop() {
    // The request handler calls into api, so the server that holds the handler goes first.
    http.reset();
    api.reset();
}

void TestServer::loseEverything() {
    stop();
    ++databaseNumber;
    start();
}

void TestServer::settle() {
    // Every transfer ends by the NetClient's own limit at the latest.
    while (NetClient::getInstance()->pendingCount() > 0) {
        if (http)
            http->poll();
        FrameScheduler::getInstance()->runPostedTasks();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
