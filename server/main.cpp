/*
 * Starts the group server from the command line. run reads the options, and serve builds the API
 * on the database and hands it the requests of the HTTP server until a signal ends the loop. The
 * exit code is 0 after an orderly end or --help, 2 for bad usage, and EXIT_FAILURE for an
 * exception such as a port that cannot be bound.
 */
#include "engine/base/Log.h"
#include "server/groups/GroupApi.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kBadUsageExitCode = 2;

struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8470;
    std::string databasePath = "groups.db";
};

void readAddress(std::string_view text, Options& options) {
    // The last colon parts host and port, since an IPv6 host has colons of its own: "[::1]:8470"
    // gives "::1" and 8470.
    const std::size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps round to 0, so the text is parsed from its start and then
    // refused below. A port above 65535 does not fit the type and is an error too.
    const auto [end, error] = std::from_chars(text.begin() + (colon + 1), text.end(), options.port);
    if (colon == 0 || colon == std::string_view::npos || error != std::errc() || end != text.end())
        throw CLI::ValidationError("--listen", "give a host and a port, such as 127.0.0.1:8470");
    const std::string_view host = text.substr(0, colon);
    options.host = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

double secondsSince1970() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool hasDefaultSecret(const GameSettings& settings) {
    const GameSettings defaults;
    // One default among the two is enough, as each secret counts by itself.
    return settings.requestSalt == defaults.requestSalt || settings.payloadPassphrase == defaults.payloadPassphrase;
}

void serve(const Options& options) {
    const GameSettings settings = GameSettings::fromEnvironment();
    server::GroupApi api(options.databasePath, settings, secondsSince1970);
    // The handler refers to the API, which is declared first so that it outlives the server.
    server::HttpServer http(options.host, options.port, [&](const auto& request) { return api.handle(request); });
    if (!http.isLoopbackOnly() && hasDefaultSecret(settings))
        ErrorLog("Warning: listening beyond loopback with secrets that everybody knows. "
                 "Set MORROWKEEP_REQUEST_SALT and MORROWKEEP_PAYLOAD_PASSPHRASE.");
    http.run([&] {
        // With port 0 the real port is known only from the server. The flush gets the line out at
        // once even when the output is a pipe.
        std::printf("The group server listens on %s:%d\n", options.host.c_str(), http.port());
        std::fflush(stdout);
    });
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("The group server of Morrowkeep", "morrowkeep-server");
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& text) { readAddress(text, options); },
           "Where to listen (default: 127.0.0.1:8470); port 0 takes a free one")
        ->type_name("HOST:PORT");
    app.add_option("--db", options.databasePath, "Where the groups are kept (default: groups.db)")->type_name("FILE");
    app.footer("MORROWKEEP_REQUEST_SALT and MORROWKEEP_PAYLOAD_PASSPHRASE must be set as they are for the players.");
    // CLI::Success, which --help throws, is itself a ParseError, so it has to be caught first. The
    // ValidationError of readAddress ends up in the second handler.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        ErrorLog("%s (see --help)", error.what());
        return kBadUsageExitCode;
    }
    serve(options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        ErrorLog("%s", error.what());
        return EXIT_FAILURE;
    }
}
