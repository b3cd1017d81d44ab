#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct event_base;
struct evhttp;

namespace server {

/// The views last for the handler's call.
struct HttpRequest {
    bool isPost = true;
    std::string_view path; ///< As sent, not decoded.
    std::string_view body;
};

/// Serves many peers on one thread. Only whole requests reach the handler, one at a time, so a slow peer delays nobody.
class HttpServer {
public:
    /// Returns the JSON text of a reply with status 200. It must not throw.
    using Handler = std::function<std::string(const HttpRequest&)>;
    /// Some 20,000 attacks of a boss's history.
    static constexpr std::size_t kLargestBodyBytes = 8 << 20;

    /// Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
    HttpServer(const std::string& host, std::uint16_t port, Handler handler);

    [[nodiscard]] std::uint16_t port() const { return boundPort; }
    [[nodiscard]] bool isLoopbackOnly() const { return loopbackOnly; }

    /// Serves until SIGTERM or SIGINT. `onReady` is called once those are caught.
    void run(const std::function<void()>& onReady);
    /// Serves what has arrived, without waiting.
    void poll();

private:
    Handler handler;
    std::unique_ptr<event_base, void (*)(event_base*)> events;
    std::unique_ptr<evhttp, void (*)(evhttp*)> http;
    std::uint16_t boundPort = 0;
    bool loopbackOnly = false;
};

} // namespace server
