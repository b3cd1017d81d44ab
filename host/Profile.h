#pragma once

#include <memory>
#include <string>

/// The player's directory. While this object lives, no other process can open it.
class Profile {
public:
    /// Creates the directory if need be and makes it the writable one. Null, with one error line, when it cannot be
    /// written or is in use.
    [[nodiscard]] static std::unique_ptr<Profile> open(const std::string& directory);

    explicit Profile(int lockedFile) : lockFile(lockedFile) {}
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    /// Random, and the same for as long as the profile exists.
    [[nodiscard]] const std::string& deviceId() const { return identifier; }

private:
    bool loadDeviceId();

    int lockFile;
    std::string identifier;
};
