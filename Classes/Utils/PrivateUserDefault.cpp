/*
 * Reads and writes small settings through SettingsStore. The type of the fallback or value picks
 * the overload and with it the store's typed call, so a key should be read with the type it was
 * written with. Callers build the key with getKeyName first, as the accessors add no prefix
 * themselves.
 */
#include "Utils/PrivateUserDefault.h"

#include "engine/base/Text.h"
#include "engine/files/SettingsStore.h"

std::string PrivateUserDefault::getKeyName(const std::string& name) {
    // Values already stored are found only under this exact prefix; changing it would lose sight
    // of them.
    return "Morrowkeep_" + name;
}

std::string PrivateUserDefault::getKeyName(const char* format, int index) {
    // "Item%d_Count" with index 3 becomes "Item3_Count" behind the prefix.
    return getKeyName(formatText(format, index));
}

std::string PrivateUserDefault::getValue(const std::string& key, const char* fallback) {
    return SettingsStore::getInstance()->getString(key, fallback);
}

bool PrivateUserDefault::getValue(const std::string& key, bool fallback) {
    return SettingsStore::getInstance()->getBool(key, fallback);
}

int PrivateUserDefault::getValue(const std::string& key, int fallback) {
    return SettingsStore::getInstance()->getInt(key, fallback);
}

float PrivateUserDefault::getValue(const std::string& key, float fallback) {
    return SettingsStore::getInstance()->getFloat(key, fallback);
}

long long PrivateUserDefault::getValue(const std::string& key, long long fallback) {
    return SettingsStore::getInstance()->getInt(key, static_cast<int>(fallback));
}

void PrivateUserDefault::setValue(const std::string& key, const char* value) {
    SettingsStore::getInstance()->set(key, value);
}

void PrivateUserDefault::setValue(const std::string& key, bool value) {
    SettingsStore::getInstance()->set(key, value);
}

void PrivateUserDefault::setValue(const std::string& key, int value) {
    SettingsStore::getInstance()->set(key, value);
}

void PrivateUserDefault::setValue(const std::string& key, float value) {
    SettingsStore::getInstance()->set(key, value);
}

void PrivateUserDefault::setValue(const std::string& key, long long value) {
    // Values within the range of int survive; 5,000,000,000 would be stored as 705,032,704.
    SettingsStore::getInstance()->set(key, static_cast<int>(value));
}
