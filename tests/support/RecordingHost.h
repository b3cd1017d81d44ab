#pragma once

#include "engine/java/JavaBridge.h"

/// A host that has every method and remembers each call.
class RecordingHost : public JavaBridge {
public:
    std::vector<JavaCall> calls;
    std::string deviceId = "test-device";

    std::optional<std::string> callStatic(const JavaCall& call) override {
        calls.push_back(call);
        return call.method == "getNativeUUID" ? deviceId : "";
    }

    /// The arguments of each call of a method, in order.
    [[nodiscard]] std::vector<std::vector<JavaArgument>> callsOf(const std::string& method) const {
        std::vector<std::vector<JavaArgument>> found;
        for (const JavaCall& call : calls) {
            if (call.method == method)
                found.push_back(call.arguments);
        }
        return found;
    }
};
