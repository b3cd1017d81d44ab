#pragma once

#include "InApp/AppStoreUtil.h"
#include "engine/base/Singleton.h"

#include <map>
#include <string>

struct GoldOffer;

/// Asks the store for gold packs and credits those that it confirms: each request once, whatever screen shows by then.
/// A request stays open until the store ends its operation, bought or not. The store keeps a pointer to the instance,
/// so it lives until the game shuts down.
class GoldPurchases final : public Singleton<GoldPurchases>, public AppStoreUtilDelegate {
public:
    void request(const GoldOffer& pack);

    /// Credits and saves the pack of the oldest open request of the product that has not been credited yet.
    /// An id that is null or matches no such request credits nothing.
    void appStoreUtilCallbackDidBuyItem(const char* itemId) override;
    /// Closes the oldest open request of the product, credited or not. A null id ends a restore, which has none.
    void appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) override;
    void appStoreUtilCallbackDidRestore(_InAppRestoreItem item) override;
    void appStoreUtilCallbackFreeUpdateAvailable(_FreeUpdateStatus status) override;

private:
    struct Request {
        int gold;
        bool credited;
    };

    std::multimap<std::string, Request> pendingGold; ///< By product id, an entry for each open request, oldest first.
};
