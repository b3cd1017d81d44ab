#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Java's int, long, boolean, float and String (as UTF-8).
using JavaArgument = std::variant<std::int32_t, std::int64_t, bool, float, std::string>;

/// A call of a static Java method that returns void or a String.
struct JavaCall {
    std::string classPath; ///< With slashes.
    std::string method;
    std::string signature;
    std::vector<JavaArgument> arguments;
};

/// The way from the game to its host. This class itself is the host without methods, which serves until a real
/// one is installed.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Never null.
    static JavaBridge* getInstance();
    /// Not owned. Null removes the host.
    static void install(JavaBridge* bridge);

    /// The text that the method returned ("" for void or null), or nothing when the host has no such method.
    virtual std::optional<std::string> callStatic(const JavaCall&) { return std::nullopt; }
};
