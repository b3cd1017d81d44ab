#include "Game/Layer/Local/Shop/GoldPurchases.h"

#include "Game/Layer/Local/Shop/GoldOffers.h"
#include "Game/Logic/GameLogicManager.h"
#include "engine/base/Log.h"

void GoldPurchases::request(const GoldOffer& pack) {
    AppStoreUtil* store = AppStoreUtil::sharedAppStoreUtil();
    if (!store)
        return;
    const std::string productId(pack.productId);
    pendingGold.emplace(productId, pack.gold);
    store->buyItem(productId.c_str(), this);
}

void GoldPurchases::appStoreUtilCallbackDidBuyItem(const char* itemId) {
    const std::string productId = itemId ? itemId : "";
    DebugLog("%s, itemId:%s", __func__, productId.c_str());
    if (const auto awaited = pendingGold.extract(productId))
        GameLogicManager::getInstance()->increaseCoin(awaited.mapped());
}

void GoldPurchases::appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) {
    DebugLog("%s, itemId:%s", __func__, itemId ? itemId : "");
}

void GoldPurchases::appStoreUtilCallbackDidRestore(_InAppRestoreItem item) {
    DebugLog("%s, restore:%02x", __func__, static_cast<unsigned>(item));
}

void GoldPurchases::appStoreUtilCallbackFreeUpdateAvailable(_FreeUpdateStatus) {
    DebugLog("%s", __func__);
}
