/*
 * Turns the command line into Options, or into an exit code when the program should not go on. The
 * defaults are in the struct before parsing, and CLI11 overwrites those that the player gives. The
 * size and server checks run inside parse, so their errors end like an unknown option: one log
 * line and exit code 2.
 */
#include "Options.h"

#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

constexpr int kSmallestSidePixels = 160;
constexpr int kLargestSidePixels = 8192;
constexpr int kBadUsageExitCode = 2;

std::string defaultProfile() {
    // An empty or relative XDG_DATA_HOME is passed over. Without HOME as well, the profile lands
    // below the current directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::string(dataHome) + "/morrowkeep";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/morrowkeep";
}

/// Where the build puts the package, or else where installing does.
std::string defaultPackage() {
    // The error code keeps both calls from throwing. A program at /usr/bin/morrowkeep has the
    // prefix /usr, and so uses /usr/share/morrowkeep unless /usr/package exists.
    std::error_code ignored;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    return std::filesystem::exists(prefix / "package", ignored) ? prefix / "package" : prefix / "share/morrowkeep";
}

Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char times = 0;
    stream >> width >> times >> height;
    // Reading the height must reach the end of the text, so "540x960px" fails. "540x100" fails
    // too, because its smaller side is below 160.
    if (!stream || !stream.eof() || times != 'x' || std::min(width, height) < kSmallestSidePixels ||
        std::max(width, height) > kLargestSidePixels)
        throw CLI::ValidationError("--size", "give width and height from 160 to 8192, such as 540x960");
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::string checkServerUrl(const std::string& url) {
    // CLI11 takes an empty string as a pass and anything else as the error text.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must begin with http:// or https://";
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options{defaultProfile(), defaultPackage(), {}, {}, false};
    CLI::App app("Morrowkeep, an idle role-playing game", "morrowkeep");
    app.set_version_flag("--version", "Morrowkeep " MORROWKEEP_VERSION);
    app.add_option("--profile", options.profileDirectory, "Where the save lives (default: $XDG_DATA_HOME/morrowkeep)")
        ->type_name("DIR");
    app.add_option("--data", options.dataDirectory, "The data package (default: beside the program)")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = parseSize(text); },
           "The window's size (default: 9:16, as large as fits)")
        ->type_name("WxH");
    app.add_option("--server", options.serverUrl, "The group server (default: http://127.0.0.1:8470)")
        ->type_name("URL")
        ->check(checkServerUrl);
    app.add_flag("--verbose", options.verbose, "Write the debug log to stderr");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // CLI::Success derives from ParseError, so it has to be caught first, or --help would be
        // reported as a bad option.
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        ErrorLog("%s (see --help)", error.what());
        return kBadUsageExitCode;
    }
    return options;
}
