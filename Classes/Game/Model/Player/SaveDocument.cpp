/*
 * Turns the whole game state into one keyed map and back. forEachSavedMember names each key once;
 * the writer walks it with encode and the reader with decode, and the member's type picks the
 * overload. Lists and maps recurse into their elements through the same overloads. The reader
 * fills a copy of the state and hands it over only when no required key has failed. A member of a
 * new type therefore needs an overload on both sides.
 */
#include "Game/Model/Player/SaveDocument.h"

#include "Game/Model/Player/UserGameData.h"
#include "Utils/DataTypeHelper.h"

#include <algorithm>

namespace {

// Matters to the reader alone: a Required key that does not decode fails the whole load, an
// Optional one is passed over. The writer writes both.
enum class Need { Required, Optional };

/// The layout of the save document, which both the writer and the reader walk.
/// A key added later has to be optional, or every existing save would count as damaged.
template <class State, class Visit>
void forEachSavedMember(State& state, Visit visit) {
    using enum Need;
    visit("currency", state.currency, Required);
    visit("coin_all_time", state.coin_all_time, Required);
    visit("last_calculate_time", state.last_calculate_time, Required);
    visit("start_time", state.start_time, Required);
    visit("alive", state.alive, Required);
    visit("last_dead_time", state.last_dead_time, Required);
    visit("soldiers", state.soldiers, Required);
    visit("soldier_level", state.soldier_level, Required);
    visit("level_require_offset", state.level_require_offset, Required);
    visit("items", state.items, Required);
    visit("coin_in_screen", state.coin_in_screen, Required);
    visit("last_create_coin", state.last_create_coin, Required);
    visit("having_rare", state.having_rare, Required);
    visit("last_rare_time", state.last_rare_time, Required);
    visit("rare_time", state.rare_time, Required);
    visit("last_treasure", state.last_treasure, Required);
    visit("next_treasure", state.next_treasure, Required);
    visit("last_boss_begin_time", state.last_boss_begin_time, Optional);
    visit("last_boss_end_time", state.last_boss_end_time, Optional);
    visit("attacking", state.attacking, Required);
    visit("field", state.field, Required);
    visit("time_of_stop_countdown", state.time_of_stop_countdown, Required);
    visit("stone_appear", state.stone_appear, Required);
    visit("full_fill", state.full_fill, Required);
    visit("marked_monster", state.marked_monster, Required);
    visit("twitter_day", state.twitter_day, Required);
    visit("twitt_for_revived", state.twitt_for_revived, Required);
    visit("current_world", state.current_world, Required);
    visit("last_world", state.last_world, Required);
    visit("finished_world", state.finished_world, Required);
    visit("user_online", state.user_online, Optional);
    visit("boss_online", state.boss_online, Optional);
    visit("group_online", state.group_online, Optional);
    visit("review_app", state.review_app, Optional);
}

// Takes the members that convert to a Variant by themselves, such as numbers and flags, as well as
// the elements of rare_time.
Variant encode(const Variant& scalar) {
    return scalar;
}

// A scoped enum does not convert to a number by itself, so worlds need their own overload;
// finished_world reaches it through the list template.
Variant encode(GameWorldID world) {
    return static_cast<int>(world);
}

Variant encode(const CostMap& wallet) {
    return data::convertCostToMap(wallet);
}

Variant encode(const Currency& treasure) {
    return data::convertCurrencyToMap(treasure);
}

Variant encode(const UserSoldier& soldier) {
    return data::convertSoldierToMap(soldier);
}

Variant encode(const UserItem& item) {
    return data::convertItemToMap(item);
}

Variant encode(const OnlineData& online) {
    return data::convertOnlineDataToMap(online);
}

Variant encode(const OnlineBoss& boss) {
    return data::convertOnlineBossToMap(boss);
}

Variant encode(const OnlineGroup& group) {
    return data::convertOnlineGroupToMap(group);
}

// The overloads for the elements have to stand above this template, because for a plain type such
// as int it finds nothing declared later.
template <class T>
Variant encode(const std::vector<T>& elements) {
    VariantList list;
    for (const T& element : elements)
        list.push_back(encode(element));
    return list;
}

// The keys of a document are text, so position 3 of the party is written under "3".
template <class T>
Variant encode(const std::map<int, T>& entries) {
    VariantMap map;
    for (const auto& [key, entry] : entries)
        map.emplace(std::to_string(key), encode(entry));
    return map;
}

// Each decode says whether the value was usable, and changes the member only if it was.

template <class T>
bool takeIf(bool usable, T value, T& member) {
    if (usable)
        member = std::move(value);
    return usable;
}

// The record readers turn an absent member into 0, so without this test a damaged entry would load
// as a soldier or item with id 0.
bool hasScalars(const Variant& record, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return valueAt(record.map(), key).isScalar(); });
}

bool decode(const Variant& value, double& member) {
    return takeIf(value.isScalar(), value.toDouble(), member);
}

bool decode(const Variant& value, int& member) {
    // No game counts this far, and the rules add to levels and counters without looking.
    constexpr int kLargestCount = 100'000'000;
    // A count beyond the limit is pulled back and not refused: 2,000,000,000 loads as 100,000,000.
    return takeIf(value.isScalar(), std::clamp(value.toInt(), -kLargestCount, kLargestCount), member);
}

bool decode(const Variant& value, bool& member) {
    return takeIf(value.isScalar(), value.toBool(), member);
}

bool decode(const Variant& value, Variant& member) {
    return takeIf(value.isScalar(), value, member);
}

// Any number is accepted, whether or not such a world exists, so ask ModelManager::haveWorld
// before looking one up.
bool decode(const Variant& value, GameWorldID& world) {
    return takeIf(value.isScalar(), GameWorldID{value.toInt()}, world);
}

bool decode(const Variant& value, CostMap& wallet) {
    // all_of also holds for an empty map, so an empty wallet is valid; isMap below tells it from a
    // value that is no map.
    const bool amounts = std::ranges::all_of(value.map(), [](const auto& entry) { return entry.second.isScalar(); });
    return takeIf(value.isMap() && amounts, data::getCostFromMap(value.map()), wallet);
}

bool decode(const Variant& value, Currency& treasure) {
    return takeIf(value.isMap(), data::getCurrencyFromMap(value.map()), treasure);
}

bool decode(const Variant& value, UserSoldier& soldier) {
    return takeIf(hasScalars(value, {"ID", "Lv"}), data::getSoldierFromMap(value.map()), soldier);
}

bool decode(const Variant& value, UserItem& item) {
    return takeIf(hasScalars(value, {"ID", "bought", "used"}), data::getItemFromMap(value.map()), item);
}

// The three online readers leave their target untouched on failure by themselves, so they need no
// takeIf.
bool decode(const Variant& value, OnlineData& online) {
    return data::getOnlineDataFromMap(value.map(), online);
}

bool decode(const Variant& value, OnlineBoss& boss) {
    return data::getOnlineBossFromMap(value.map(), boss);
}

bool decode(const Variant& value, OnlineGroup& group) {
    return data::getOnlineGroupFromMap(value.map(), group);
}

template <class T>
bool decode(const Variant& value, std::vector<T>& member) {
    // One bad element rejects the whole list, unlike in the online records, where it is merely
    // left out. The local keeps the member intact in that case.
    std::vector<T> elements;
    for (const Variant& element : value.list()) {
        // emplace_back appends a default element and returns a reference to it, which decode fills
        // in place.
        if (!decode(element, elements.emplace_back()))
            return false;
    }
    return takeIf(value.isList(), std::move(elements), member);
}

template <class T>
bool decode(const Variant& value, std::map<int, T>& member) {
    // As with lists, one bad entry rejects the whole map, and the member changes only at the end.
    std::map<int, T> entries;
    for (const auto& [key, element] : value.map()) {
        T entry{};
        if (!decode(element, entry))
            return false;
        // Records, flags and plain numbers part ways here. A flag is set by any integer value but
        // 0. If two entries end up under the same key, emplace keeps the first.
        if constexpr (std::is_class_v<T>)
            entries.emplace(entry.id, entry); // A record goes under its own id, whatever its key says.
        else if constexpr (std::is_same_v<T, bool>)
            entries.emplace(DataTypeHelper::intFromString(key), element.toInt() != 0);
        else
            entries.emplace(DataTypeHelper::intFromString(key), entry);
    }
    return takeIf(value.isMap(), std::move(entries), member);
}

} // namespace

namespace data {

void convertGameDataToMap(const UserGameData& state, VariantMap& document) {
    // emplace does not replace an existing key, so without this a reused document would keep its
    // old values.
    document.clear();
    forEachSavedMember(state,
                       [&](const char* key, const auto& member, Need) { document.emplace(key, encode(member)); });
}

bool getGameDataFromMap(const VariantMap& document, UserGameData& state) {
    // Starting from a copy lets the members that are never saved, and the optional ones that fail
    // to decode, keep their present values.
    UserGameData loaded = state;
    bool complete = true;
    forEachSavedMember(loaded, [&](const char* key, auto& member, Need need) {
        // decode has to come first in the condition, or the optional keys would never be read. A
        // failure does not stop the walk; it only makes takeIf discard the copy at the end.
        if (!decode(valueAt(document, key), member) && need == Need::Required)
            complete = false;
    });
    return takeIf(complete, std::move(loaded), state);
}

// The keys must match those that decode passes to hasScalars, or a save with a soldier in it would
// no longer load. The same goes for items below.
VariantMap convertSoldierToMap(const UserSoldier& soldier) {
    return {{"ID", soldier.id}, {"Lv", soldier.level}};
}

UserSoldier getSoldierFromMap(const VariantMap& map) {
    return {valueAt(map, "ID").toInt(), valueAt(map, "Lv").toInt()};
}

VariantMap convertItemToMap(const UserItem& item) {
    return {{"ID", item.id}, {"bought", item.bought}, {"used", item.used}};
}

UserItem getItemFromMap(const VariantMap& map) {
    UserItem item;
    item.id = valueAt(map, "ID").toInt();
    item.bought = valueAt(map, "bought").toDouble();
    item.used = valueAt(map, "used").toDouble();
    return item;
}

} // namespace data
