#pragma once

#include "engine/base/Variant.h"

/// Small values that outlive the process, in one file of the writable directory. Main thread only.
/// Every change is written through at once. A damaged file reads as an empty one, and a value of another kind
/// than the one asked for is converted as Variant does.
class SettingsStore {
public:
    static SettingsStore* getInstance();

    [[nodiscard]] bool getBool(const std::string& key, bool fallback);
    [[nodiscard]] int getInt(const std::string& key, int fallback);
    [[nodiscard]] float getFloat(const std::string& key, float fallback);
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback);
    void set(const std::string& key, const Variant& scalar);

    /// Writes what an earlier failure left unwritten.
    void flush();
    /// Forgets what was read, so that the next use reads the file again.
    void unload();

private:
    VariantMap& values();
    Variant get(const std::string& key, const Variant& fallback);

    std::string loadedPath;
    VariantMap loaded;
    bool unwritten = false;
};
