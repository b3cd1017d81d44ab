/*
 * Keeps the player's shop items in state.items, keyed by item id, while kind and price are looked
 * up in the balance records of ModelManager. The functions that take an id fetch the record and
 * hand over to those that take one. A purchase runs through canBuyItem, the payment and addItem,
 * in that order. Speeds are not recomputed here; that is left to the caller.
 */
#include "Game/Logic/ItemLogic.h"

#include "Game/Logic/Precondition.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"

namespace logic {
namespace {

// The getters return references, so a failed lookup needs an object that outlives the call.
const UserItem kNoItem;

// Walks the owned items until a record of the kind turns up. The pointer leads into the map, so it
// must not be kept once that item is removed.
const UserItem* findItemOfType(const UserGameData& state, ItemEffect::Type type) {
    for (const auto& [id, item] : state.items) {
        if (ModelManager::getInstance()->getItem(id).type == type)
            return &item;
    }
    return nullptr;
}

} // namespace

bool haveItem(const UserGameData& state, int id) {
    return state.items.contains(id);
}

bool haveItemType(const UserGameData& state, ItemEffect::Type type) {
    return findItemOfType(state, type) != nullptr;
}

const UserItem& getItem(const UserGameData& state, int id) {
    return require(haveItem(state, id), "Item ID not found") ? state.items.at(id) : kNoItem;
}

const UserItem& getItemType(const UserGameData& state, ItemEffect::Type type) {
    const UserItem* item = findItemOfType(state, type);
    return require(item != nullptr, "Can not get when item not have") ? *item : kNoItem;
}

bool canBuyItem(const UserGameData& state, int id) {
    return canBuyItem(state, ModelManager::getInstance()->getItem(id));
}

bool canBuyItem(const UserGameData& state, const ItemEffect& record) {
    // An unknown id gives a record without a price, which must not pass for a free item.
    return ModelManager::getInstance()->haveItem(record.id) && !haveItem(state, record.id) &&
           currency::haveEnoughCost(state.currency, record.cost);
}

bool canBuyItemType(const UserGameData& state, ItemEffect::Type type) {
    return type != ItemEffect::Type::None && !haveItemType(state, type);
}

bool buyItem(UserGameData& state, int id) {
    return buyItem(state, ModelManager::getInstance()->getItem(id));
}

bool buyItem(UserGameData& state, const ItemEffect& record) {
    if (!require(canBuyItem(state, record), "Can not buy this item"))
        return false;
    // The test above has ruled out an owned id, so the gold is never taken for an item that
    // addItem would then ignore.
    currency::decreaseCostData(state.currency, record.cost);
    return addItem(state, UserItem(record.id));
}

bool addItem(UserGameData& state, const UserItem& item) {
    state.items.emplace(item.id, item);
    return true;
}

bool removeItem(UserGameData& state, int id) {
    if (state.items.erase(id) > 0)
        return true;
    DebugLog("ERROR: remove item but it not found");
    return false;
}

} // namespace logic
