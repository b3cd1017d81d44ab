#include "InApp/HostCallbacks.h"

#include "InApp/AppStoreUtil_Android.h"
#include "engine/base/FrameScheduler.h"

#include <utility>
#include <vector>

namespace host_callbacks {
namespace {

using Report = std::function<void(AppStoreUtil_Android&)>;

constexpr int kRestoreItemMask = 3;

bool isOpen = false;
std::vector<Report> waiting;

void deliverWaiting() {
    if (!isOpen)
        return;
    for (const Report& report : std::exchange(waiting, {}))
        report(AppStoreUtil_Android::instance());
}

void handOver(Report report) {
    FrameScheduler::getInstance()->post([report = std::move(report)] {
        waiting.push_back(report);
        deliverWaiting();
    });
}

const char* orNull(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

} // namespace

void didBuyItem(std::optional<std::string> itemId) {
    handOver([id = std::move(itemId)](auto& store) { store.appStoreUtilCallbackDidBuyItem(orNull(id)); });
}

void didFinishOperation(std::optional<std::string> itemId) {
    handOver([id = std::move(itemId)](auto& store) { store.appStoreUtilCallbackDidFinishStoreOperation(orNull(id)); });
}

void didRestore(int item) {
    handOver([item](auto& store) { store.appStoreUtilCallbackDidRestore(_InAppRestoreItem{item & kRestoreItemMask}); });
}

void addRewardPoint(int points) {
    handOver([points](auto& store) { store.addRewardPoint(points); });
}

void setOpen(bool open) {
    isOpen = open;
    deliverWaiting();
}

} // namespace host_callbacks
