#pragma once

#include <optional>
#include <string>

struct UserGameData;

/// The player's state on disk: one encrypted JSON document in the writable directory.
/// A save that cannot be used is never overwritten, so that it can still be recovered.
class SaveFile {
public:
    [[nodiscard]] static std::string path();

    /// The whole saved state, or nothing. An unusable file is logged and renamed to "user-data.dat.damaged…".
    [[nodiscard]] std::optional<UserGameData> load();
    /// Replaces the file in one step. A failure is logged and leaves the previous save as it was.
    void store(const UserGameData& state);

private:
    bool unusableFileInTheWay = false;
};
