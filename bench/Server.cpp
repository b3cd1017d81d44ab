/*
 * Measures the processor time that the server needs to answer a signed read of a boss, and sets it
 * against the same exchange with a ready-made reply. StoredBoss creates the group through the api
 * and prepares the path and body of the read. serve then sends that request on every connection
 * and polls the server, in the same thread, until each reply is whole. The two benchmarks differ
 * only in the handler that they pass to it.
 */
#include "Game/Online/PayloadCodec.h"
#include "Utils/Codec/JSONUtils.h"
#include "Utils/Codec/Md5.h"
#include "engine/base/Text.h"
#include "server/groups/GroupApi.h"
#include "support/BenchGame.h"
#include "support/LateGame.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <deque>

namespace {

constexpr int kConnections = 8;
constexpr int kRounds = 2000;

double threadSeconds() {
    timespec now{};
    // This clock runs only while the thread does, so a wait inside poll adds nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// A connection over loopback that stays open.
class Peer {
public:
    explicit Peer(std::uint16_t port) : connection(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot connect to the server");
    }
    // A copy would close the same descriptor twice. The deque in serve builds its peers in place,
    // so no move is needed either.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(connection); }

    void ask(const std::string& request) {
        reply.clear();
        if (write(connection, request.data(), request.size()) != std::ssize(request))
            throw std::runtime_error("Cannot send a request");
    }

    /// Reads what has arrived, and says whether the JSON text is whole.
    bool hasReply() {
        std::array<char, 1 << 16> bytes; // NOLINT(*-member-init): only what recv fills is read.
        // This must not block: the server runs in this same thread and would never get to its
        // poll. When nothing has arrived, count is not positive and the reply stays as it was.
        if (const long count = recv(connection, bytes.data(), bytes.size(), MSG_DONTWAIT); count > 0)
            reply.append(bytes.data(), static_cast<std::size_t>(count));
        return reply.ends_with('}');
    }

    std::string reply;

private:
    int connection;
};

/// A server's rules over a database that holds the late game's group, and the signed read of its boss.
struct StoredBoss {
    StoredBoss() {
        const UserGameData player = makeLateGame();
        // The same text goes into the form, into its hash, and later into the check that serve
        // makes on the reply.
        status = online::getJSONStringFromOnlineBoss(player.boss_online);
        const std::string form = "status=" + status +
                                 "&group_info=" + online::getJSONStringFromGroupInfo(player.group_online) +
                                 "&hash=" + generateHash("", {status}, secrets.requestSalt);
        const Variant created = JSONUtils::getInstance()->valueFromString(api.handle({true, "/group/new", form}));
        const std::string id = valueAt(created.map(), "id").toString();
        path = "/group/" + id + "/status";
        body = "hash=" + generateHash(id, {}, secrets.requestSalt);
    }

    // The order matters: the api keeps its database in this directory and is built from the
    // secrets, so both come before it and outlive it.
    TemporaryDirectory directory;
    GameSettings secrets = GameSettings::current();
    server::GroupApi api{directory.path("groups.db"), secrets, [] { return 0.0; }};
    std::string status;
    std::string path;
    std::string body;
};

/// An iteration is one read on each connection. Only the server's processor time counts: the peers' would be the same
/// on both sides and flatter the ratio.
void serve(benchmark::State& state, const StoredBoss& boss, const server::HttpServer::Handler& handler) {
    // Port 0 lets the system pick a free one, which http.port() then tells the peers.
    server::HttpServer http("127.0.0.1", 0, handler);
    std::deque<Peer> peers;
    while (peers.size() < kConnections)
        peers.emplace_back(http.port());
    const std::string request = formatText("POST %s HTTP/1.1\r\nHost: localhost\r\nContent-Length: %zu\r\n\r\n%s",
                                           boss.path.c_str(), boss.body.size(), boss.body.c_str());
    for ([[maybe_unused]] auto iteration : state) {
        for (Peer& peer : peers)
            peer.ask(request);
        double seconds = 0;
        for (Peer& peer : peers) {
            while (!peer.hasReply()) {
                const double start = threadSeconds();
                http.poll();
                // Only the poll is timed; reading the reply in hasReply stays outside.
                seconds += threadSeconds() - start;
            }
        }
        state.SetIterationTime(seconds);
    }
    state.counters["bytes"] = double(peers.back().reply.size());
    // A refusal could be cheaper than a real read, so the stored status has to be in the last
    // reply.
    if (peers.back().reply.find(boss.status) == std::string::npos)
        state.SkipWithError("The read was refused");
}

void ServerStatus(benchmark::State& state) {
    StoredBoss boss;
    serve(state, boss, [&](const server::HttpRequest& request) { return boss.api.handle(request); });
}

void ServerFloor(benchmark::State& state) {
    StoredBoss boss;
    // Answered once, before the timing, so the floor pays for the connections and HTTP but not for
    // the api.
    const std::string constant = boss.api.handle({true, boss.path, boss.body});
    serve(state, boss, [&](const server::HttpRequest&) -> const std::string& { return constant; });
}

} // namespace

BENCHMARK(ServerStatus)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ServerFloor)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);
