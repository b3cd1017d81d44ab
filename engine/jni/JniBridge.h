#pragma once

#include "engine/java/JavaBridge.h"

#include <jni.h>

/// Calls into a real Java virtual machine, from any thread that is attached to it. An exception that a method throws
/// is described on stderr and cleared.
class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM& virtualMachine) : machine(virtualMachine) {}

    std::optional<std::string> callStatic(const JavaCall& call) override;

    // Between UTF-8 and Java's strings. JNI's own conversion is not UTF-8 beyond U+FFFF.

    [[nodiscard]] static jstring toJava(JNIEnv& env, const std::string& text);
    /// Nothing for null.
    [[nodiscard]] static std::optional<std::string> fromJava(JNIEnv& env, jstring text);

private:
    JavaVM& machine;
};
