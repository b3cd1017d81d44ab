/*
 * Reads items and field levels from property lists into the maps of ModelManager. Both go through
 * loadList, which walks the entries and calls the given reader for each; the readers share
 * readShopEntry for their common keys and then add their own.
 */
#include "Game/Model/Loaders/ItemLoader.h"

#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"

namespace {

// The match is exact and case-sensitive, so "Click" gives None just as an unknown word does.
ItemEffect::Type itemTypeNamed(const std::string& name) {
    if (name == "click")
        return ItemEffect::Type::Click;
    if (name == "offline")
        return ItemEffect::Type::Offline;
    if (name == "online")
        return ItemEffect::Type::Online;
    if (name == "stop_clock")
        return ItemEffect::Type::StopClock;
    return ItemEffect::Type::None;
}

/// The keys that items and field levels have in common.
template <class Record>
Record readShopEntry(const VariantMap& entry) {
    Record record;
    record.id = valueAt(entry, "ID").toInt();
    record.name = valueAt(entry, "Name").toString();
    // getCostMap stores the Coin entry even for a cost of 0, so this map has one entry in every
    // case, where increaseCoin would have left it empty.
    record.cost = currency::getCostMap(CurrencyType::Coin, valueAt(entry, "Cost").toDouble());
    record.description = valueAt(entry, "Description").toString();
    return record;
}

ItemEffect readItem(const VariantMap& entry) {
    auto item = readShopEntry<ItemEffect>(entry);
    item.effectPercent = valueAt(entry, "Effect_percent").toFloat();
    item.icon = valueAt(entry, "Icon").toString();
    item.miniIcon = valueAt(entry, "Mini_icon").toString();
    item.bossLock = valueAt(entry, "Boss_lock").toInt();
    item.effectTime = valueAt(entry, "Effect_time").toFloat();
    item.type = itemTypeNamed(valueAt(entry, "Type").toString());
    return item;
}

Field readField(const VariantMap& entry) {
    auto field = readShopEntry<Field>(entry);
    field.value = valueAt(entry, "Value").toFloat();
    field.icon = valueAt(entry, "Icon_name").toString();
    return field;
}

// The reader's return type and the map's value type must agree, as both fix Record.
template <class Record>
bool loadList(const char* fileName, Record (*read)(const VariantMap&), std::map<int, Record>& table) {
    if (!table.empty())
        return false;
    for (const Variant& entry : FileAccess::getInstance()->readPlistList(fileName)) {
        // Without this test an entry lacking the key would be stored under id 0. Only the presence
        // of the key is checked, not its value.
        if (!entry.map().contains("ID")) {
            DebugLog("WARNING: an entry of %s has no ID", fileName);
            continue;
        }
        const Record record = read(entry.map());
        // A repeated ID leaves the earlier record in place.
        table.emplace(record.id, record);
    }
    // True says that the list was walked through, which may have added nothing.
    return true;
}

} // namespace

bool item_loader::parseRow(const CSVParser&, int, ItemEffect&) {
    return true;
}

bool item_loader::parseRow(const CSVParser&, int, Field&) {
    return true;
}

bool ModelManager::lazyInitItem() {
    return loadList("items_effect.plist", readItem, items);
}

bool ModelManager::lazyInitField() {
    return loadList("items_fields.plist", readField, fields);
}
