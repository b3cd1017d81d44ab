/*
 * Answers the game's static Java calls by method name: the device id and the clipboard at once,
 * purchases and restores later through the frame scheduler. The call itself returns before the
 * store has answered, and the answer goes to host_callbacks. Pending answers hold a bare pointer
 * to the bridge, so the destructor cancels them.
 */
#include "DesktopBridge.h"

#include "InApp/HostCallbacks.h"
#include "engine/base/FrameScheduler.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlWindow.h"

#include <sstream>

namespace {

constexpr float kStoreDelaySeconds = 0.6F;

std::string describe(const std::vector<JavaArgument>& arguments) {
    std::ostringstream text;
    for (const JavaArgument& argument : arguments) {
        // The first argument is known by its address and gets no separator, so 1 and 2 give "1,
        // 2".
        text << (&argument == arguments.data() ? "" : ", ");
        std::visit([&](const auto& value) { text << value; }, argument);
    }
    return text.str();
}

} // namespace

DesktopBridge::DesktopBridge(std::string deviceIdentifier) : deviceId(std::move(deviceIdentifier)) {
    install(this);
}

DesktopBridge::~DesktopBridge() {
    FrameScheduler::getInstance()->unscheduleAll(this);
    install(nullptr);
}

std::optional<std::string> DesktopBridge::callStatic(const JavaCall& call) {
    if (call.method == "getNativeUUID")
        return deviceId;
    if (call.method == "copyTextToClipBoad")
        SdlWindow::copyToClipboard(describe(call.arguments));
    else if (call.method == "buyItem")
        answerLater(describe(call.arguments));
    else if (call.method == "restore")
        answerLater(std::nullopt);
    else
        DebugLog("host: %s(%s)", call.method.c_str(), describe(call.arguments).c_str());
    return "";
}

void DesktopBridge::answerLater(std::optional<std::string> productId) {
    // The counter gives each request its own key, so that one answer does not unschedule another
    // that is still waiting.
    const std::string key = std::to_string(++requestCount);
    FrameScheduler::getInstance()->schedule(this, key, kStoreDelaySeconds,
                                            [this, key, id = std::move(productId)](float) {
                                                FrameScheduler::getInstance()->unschedule(this, key);
                                                // A restore carries no product id and reports only
                                                // the finish. A purchase reports the item first.
                                                if (id)
                                                    host_callbacks::didBuyItem(id);
                                                host_callbacks::didFinishOperation(id);
                                            });
}
