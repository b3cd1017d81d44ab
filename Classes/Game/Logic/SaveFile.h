#pragma once

#include <optional>
#include <string>

struct UserGameData;

/// The player's state on disk: one encrypted JSON document in the writable directory.
/// A save that cannot be used is never overwritten, so that it can still be recovered.
class SaveFile {
public:
    [[nodiscard]] static std::string path();
    /// False, after an error line that names the file and the cause, when a save is there but reading it fails.
    /// A fault of the disk may pass, so a game should not begin without it. A missing or damaged save can be read.
    [[nodiscard]] static bool canBeRead();

    /// The whole saved state, or nothing. A file that was read whole but cannot be used is logged and renamed to
    /// "user-data.dat.damaged…". One that cannot be read is logged and left as it is, and this object never stores
    /// over it.
    [[nodiscard]] std::optional<UserGameData> load();
    /// Replaces the file in one step. A failure is logged and leaves the previous save as it was.
    void store(const UserGameData& state);

private:
    bool unusableFileInTheWay = false;
    bool unreadableFileInTheWay = false;
};
