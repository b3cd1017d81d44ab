/*
 * Adds display texts and resource names to records that the other loaders have already stored.
 * applyObjectNames reads one property list and gives each of its sections, with the matching map,
 * to applySection. There the record type picks the setTexts overload and the map type picks the
 * findNamed overload. No record is created here, so the maps must be filled beforehand.
 */
#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"

#include <utility>

namespace {

constexpr const char* kNamesFile = "ObjectNames.plist";

void setTexts(Soldier& soldier, const VariantMap& entry) {
    soldier.name = valueAt(entry, "Name").toString();
    soldier.resource = valueAt(entry, "Resource").toString();
    soldier.icon = valueAt(entry, "Icon").toString();
}

void setTexts(GameWorld& world, const VariantMap& entry) {
    world.name = valueAt(entry, "Name").toString();
    world.background = valueAt(entry, "Background").toString();
    world.enemy = valueAt(entry, "Enemy").toString();
}

void setTexts(Boss& boss, const VariantMap& entry) {
    boss.icon = valueAt(entry, "Icon").toString();
    boss.resource = valueAt(entry, "Resource").toString();
    boss.background = valueAt(entry, "Background").toString();
}

template <class Record>
auto findNamed(std::map<int, Record>& table, int id) {
    return table.find(id);
}

/// The file names a world by its position, from 1.
auto findNamed(std::map<GameWorldID, GameWorld>& worlds, int position) {
    // cmp_less_equal compares the signed position with the unsigned size without converting it.
    // Position 1 means index 0; position 0, or one past the last world, gives end() and so only a
    // warning.
    const bool known = position >= 1 && std::cmp_less_equal(position, kGameWorldIds.size());
    return known ? worlds.find(kGameWorldIds[position - 1]) : worlds.end();
}

template <class Table>
void applySection(const VariantMap& names, const char* section, const char* noun, Table& table) {
    const Variant& entries = valueAt(names, section);
    if (!entries.isList())
        DebugLog("WARNING: %s has no list %s", kNamesFile, section);
    for (const Variant& entry : entries.list()) {
        // An absent ID reads as 0, which matches no record from the balance tables, as their ids
        // start at 1.
        const int id = valueAt(entry.map(), "ID").toInt();
        // Texts are assigned in place, so a later entry with the same ID overwrites an earlier
        // one, whereas in the balance tables the first row stays.
        if (const auto found = findNamed(table, id); found != table.end())
            setTexts(found->second, entry.map());
        else
            DebugLog("WARNING: do not know %s id %d", noun, id);
    }
}

} // namespace

void ModelManager::applyObjectNames() {
    const VariantMap names = FileAccess::getInstance()->readPlistMap(kNamesFile);
    applySection(names, "Soldiers", "soldier", soldiers);
    applySection(names, "Worlds", "world", worlds);
    applySection(names, "Boss_Multi", "boss", multiModeBosses);
    applySection(names, "Boss_single", "boss", singleModeBosses);
}
