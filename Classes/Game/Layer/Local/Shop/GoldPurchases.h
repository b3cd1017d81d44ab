#pragma once

#include "InApp/AppStoreUtil.h"
#include "engine/base/Singleton.h"

#include <map>
#include <string>

struct GoldOffer;

/// Asks the store for gold packs and credits those that it confirms: each request once, whatever screen shows by then.
/// The store keeps a pointer to the instance, so it lives until the game shuts down.
class GoldPurchases final : public Singleton<GoldPurchases>, public AppStoreUtilDelegate {
public:
    void request(const GoldOffer& pack);

    /// Credits and saves the pack. An id that is null, unknown or not awaited credits nothing.
    void appStoreUtilCallbackDidBuyItem(const char* itemId) override;
    void appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) override;
    void appStoreUtilCallbackDidRestore(_InAppRestoreItem item) override;
    void appStoreUtilCallbackFreeUpdateAvailable(_FreeUpdateStatus status) override;

private:
    std::multimap<std::string, int> pendingGold; ///< By product id, an entry for each request.
};
