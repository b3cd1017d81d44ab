/*
 * Runs an HTTP server on libevent, with all its work done on the thread that calls run or poll.
 * The constructor binds the socket, reads back the address it got and sets the limits; from then
 * on the event loop collects requests and calls answer for each. That function passes the request
 * to the handler and sends the returned text as JSON. Signals are caught only while run is active,
 * and they end its loop.
 */
#include "server/http/HttpServer.h"

#include "engine/base/Text.h"

#include <event2/buffer.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <netdb.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace server {
namespace {

constexpr int kLargestHeadBytes = 8 << 10;
constexpr int kIdleSeconds = 10;
// With all the method flags set, requests other than POST reach the handler too, which tells them
// apart by isPost.
constexpr ev_uint16_t kEveryMethod = 0xffff;
constexpr timeval kAcceptPause{.tv_sec = 0, .tv_usec = 100'000};

using Event = std::unique_ptr<event, decltype(&event_free)>;

struct Address {
    std::string host;
    std::uint16_t port;
};

Address addressOf(evutil_socket_t socket) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    // The socket is asked because the port may have been 0 and the host a name. The numeric flags
    // avoid a name lookup and give a port that stoi can read.
    if (getsockname(socket, address, &length) != 0 ||
        getnameinfo(address, length, host.data(), host.size(), port.data(), port.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        throw std::runtime_error("Cannot read the address listened on");
    return {host.data(), static_cast<std::uint16_t>(std::stoi(port.data()))};
}

void answer(evhttp_request* request, void* handler) {
    evbuffer* input = evhttp_request_get_input_buffer(request);
    // The body may lie in several pieces; pulling it up makes it one stretch of memory, which a
    // single view needs.
    const std::string_view body(reinterpret_cast<const char*>(evbuffer_pullup(input, -1)), evbuffer_get_length(input));
    const std::string reply = (*static_cast<HttpServer::Handler*>(handler))(
        {evhttp_request_get_command(request) == EVHTTP_REQ_POST, evhttp_request_get_uri(request), body});
    evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", "application/json");
    evbuffer_add(evhttp_request_get_output_buffer(request), reply.data(), reply.size());
    evhttp_send_reply(request, HTTP_OK, "OK", nullptr);
}

/// Out of descriptors, the socket stays readable, and the loop would spin until an idle peer is dropped.
void pauseAccepting(evconnlistener* listener, void* /*http*/) {
    const auto resume = [](evutil_socket_t, short, void* paused) {
        evconnlistener_enable(static_cast<evconnlistener*>(paused));
    };
    // Accepting stops only if the timer that resumes it was set. Otherwise the listener would stay
    // disabled for good.
    if (event_base_once(evconnlistener_get_base(listener), -1, EV_TIMEOUT, resume, listener, &kAcceptPause) == 0)
        evconnlistener_disable(listener);
}

// The caller must keep the returned event: freeing it ends the watch on the signal.
Event stopOn(int signalNumber, event_base* events) {
    const auto stop = [](evutil_socket_t, short, void* base) { event_base_loopbreak(static_cast<event_base*>(base)); };
    Event watch(evsignal_new(events, signalNumber, stop, events), event_free);
    if (!watch || evsignal_add(watch.get(), nullptr) != 0)
        throw std::runtime_error("Cannot catch signals");
    return watch;
}

} // namespace

// The order of the members matters: the event base is made before the server that uses it, and is
// destroyed after it.
HttpServer::HttpServer(const std::string& host, std::uint16_t port, Handler requestHandler)
    : handler(std::move(requestHandler)),
      events(event_base_new(), event_base_free),
      http(events ? evhttp_new(events.get()) : nullptr, evhttp_free) {
    evhttp_bound_socket* socket = http ? evhttp_bind_socket_with_handle(http.get(), host.c_str(), port) : nullptr;
    if (!socket)
        throw std::runtime_error(formatText("Cannot listen on %s:%d", host.c_str(), port));
    const Address address = addressOf(evhttp_bound_socket_get_fd(socket));
    boundPort = address.port;
    loopbackOnly = address.host.starts_with("127.") || address.host == "::1";

    // A peer that hangs up before its reply must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    evconnlistener_set_error_cb(evhttp_bound_socket_get_listener(socket), pauseAccepting);
    evhttp_set_allowed_methods(http.get(), kEveryMethod);
    evhttp_set_max_headers_size(http.get(), kLargestHeadBytes);
    evhttp_set_max_body_size(http.get(), kLargestBodyBytes);
    evhttp_set_timeout(http.get(), kIdleSeconds);
    // libevent keeps the address of the handler member, so this object must stay where it is from
    // here on.
    evhttp_set_gencb(http.get(), answer, &handler);
}

void HttpServer::run(const std::function<void()>& onReady) {
    const Event terminate = stopOn(SIGTERM, events.get());
    const Event interrupt = stopOn(SIGINT, events.get());
    // The signals are already caught, so whoever is told that the server is ready can stop it in
    // an orderly way at once.
    onReady();
    event_base_dispatch(events.get());
    // Replies to writes that were just stored still get out.
    event_base_loop(events.get(), EVLOOP_NONBLOCK | EVLOOP_ONCE);
}

void HttpServer::poll() {
    event_base_loop(events.get(), EVLOOP_NONBLOCK);
}

} // namespace server
