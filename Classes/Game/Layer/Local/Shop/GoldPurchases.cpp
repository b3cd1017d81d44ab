/*
 * Tracks gold requests from the moment the store is asked until it ends the operation. request()
 * opens an entry, a reported purchase marks it credited and adds the gold, and the end of the
 * operation erases it. Crediting and closing are separate steps, so a repeated report cannot pay
 * an entry twice.
 */
#include "Game/Layer/Local/Shop/GoldPurchases.h"

#include "Game/Layer/Local/Shop/GoldOffers.h"
#include "Game/Logic/GameLogicManager.h"
#include "engine/base/Log.h"

#include <algorithm>

void GoldPurchases::request(const GoldOffer& pack) {
    AppStoreUtil* store = AppStoreUtil::sharedAppStoreUtil();
    if (!store)
        return;
    const std::string productId(pack.productId);
    // The entry is made before buyItem(), so a callback that comes during that call already finds
    // it. Two requests for the same 20,000G pack make two entries; the first report credits the
    // older and the second the newer.
    pendingGold.emplace(productId, Request{pack.gold, false});
    store->buyItem(productId.c_str(), this);
}

void GoldPurchases::appStoreUtilCallbackDidBuyItem(const char* itemId) {
    DebugLog("%s, itemId:%s", __func__, itemId ? itemId : "");
    if (!itemId)
        return;
    const auto [first, end] = pendingGold.equal_range(itemId);
    const auto awaited = std::find_if(first, end, [](const auto& entry) { return !entry.second.credited; });
    if (awaited == end) {
        ErrorLog("The store reports a purchase of %s that no open request awaits; nothing is credited", itemId);
        return;
    }
    awaited->second.credited = true;
    GameLogicManager::getInstance()->increaseCoin(awaited->second.gold);
}

void GoldPurchases::appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) {
    DebugLog("%s, itemId:%s", __func__, itemId ? itemId : "");
    if (!itemId)
        return;
    if (const auto [oldest, end] = pendingGold.equal_range(itemId); oldest != end)
        pendingGold.erase(oldest);
}

void GoldPurchases::appStoreUtilCallbackDidRestore(_InAppRestoreItem item) {
    DebugLog("%s, restore:%02x", __func__, static_cast<unsigned>(item));
}

void GoldPurchases::appStoreUtilCallbackFreeUpdateAvailable(_FreeUpdateStatus) {
    DebugLog("%s", __func__);
}
