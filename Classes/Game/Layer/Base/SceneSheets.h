#pragma once

#include <string>
#include <vector>

/// The sprite sheets that only one screen needs: loaded with this object, and unloaded with their textures when it
/// goes.
class SceneSheets {
public:
    /// Names without an extension.
    explicit SceneSheets(std::vector<std::string> sheetNames);
    SceneSheets(const SceneSheets&) = delete;
    SceneSheets& operator=(const SceneSheets&) = delete;
    ~SceneSheets();

private:
    std::vector<std::string> names;
};
