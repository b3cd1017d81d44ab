#pragma once

#include "engine/java/JavaBridge.h"

/// Stands where a phone has its Java classes: a device id, the clipboard, and a store that asks for no payment.
/// Every other service is only logged. It is the game's bridge while it lives.
class DesktopBridge : public JavaBridge {
public:
    explicit DesktopBridge(std::string deviceIdentifier);
    ~DesktopBridge() override;

    std::optional<std::string> callStatic(const JavaCall& call) override;

private:
    void answerLater(std::optional<std::string> productId);

    std::string deviceId;
    int requestCount = 0;
};
