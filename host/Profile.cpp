/*
 * Claims a profile directory for one process and gives it a lasting device id. The lock is taken
 * before FileAccess is pointed at the directory, and the id is loaded last because it is read and
 * written through FileAccess. The lock lasts as long as the descriptor that the object owns.
 */
#include "Profile.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/FileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

std::unique_ptr<Profile> Profile::open(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const bool writable = !error && ::access(directory.c_str(), W_OK) == 0;
    const int file =
        writable ? ::open((directory + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (file < 0) {
        // Creating the directory reports through the error code, access and open through errno.
        ErrorLog("Cannot write to the profile %s: %s", directory.c_str(), std::strerror(error ? error.value() : errno));
        return nullptr;
    }
    // The object owns the descriptor from here on, so each later return of null closes it.
    auto profile = std::make_unique<Profile>(file);
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ErrorLog("Another Morrowkeep is using the profile %s; give this one its own with --profile", directory.c_str());
        return nullptr;
    }
    FileAccess::getInstance()->setWritableDirectory(directory);
    return profile->loadDeviceId() ? std::move(profile) : nullptr;
}

Profile::~Profile() {
    ::close(lockFile);
}

bool Profile::loadDeviceId() {
    const FileAccess& files = *FileAccess::getInstance();
    const std::string path = files.writablePath() + "device-id";
    identifier = files.readFile(path).value_or("");
    if (!identifier.empty())
        return true;
    std::random_device random;
    // Four numbers of eight hex digits each, zeros included, make 32 characters.
    identifier = formatText("%08x%08x%08x%08x", random(), random(), random(), random());
    return files.writeAtomically(path, identifier);
}
