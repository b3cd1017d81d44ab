#include "engine/files/SettingsStore.h"

#include "engine/files/FileAccess.h"
#include "engine/files/PropertyList.h"

SettingsStore* SettingsStore::getInstance() {
    static auto* instance = new SettingsStore;
    return instance;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) {
    return get(key, fallback).toBool();
}

int SettingsStore::getInt(const std::string& key, int fallback) {
    return get(key, fallback).toInt();
}

float SettingsStore::getFloat(const std::string& key, float fallback) {
    return get(key, fallback).toFloat();
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) {
    return get(key, fallback).toString();
}

void SettingsStore::set(const std::string& key, const Variant& scalar) {
    if (Variant& stored = values()[key]; stored != scalar) {
        stored = scalar;
        unwritten = true;
    }
    flush();
}

void SettingsStore::flush() {
    if (unwritten)
        unwritten = !FileAccess::getInstance()->writeAtomically(loadedPath, writePropertyList(loaded));
}

void SettingsStore::unload() {
    *this = SettingsStore();
}

VariantMap& SettingsStore::values() {
    if (loadedPath.empty()) {
        loadedPath = FileAccess::getInstance()->writablePath() + "settings.plist";
        loaded = FileAccess::getInstance()->readPlistMap(loadedPath);
    }
    return loaded;
}

Variant SettingsStore::get(const std::string& key, const Variant& fallback) {
    const Variant& stored = valueAt(values(), key);
    return stored.isScalar() ? stored : fallback;
}
