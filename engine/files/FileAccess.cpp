/*
 * Looks up resource names in the package folders, reads whole files, and replaces files in steps
 * that leave no half-written target. Opening, reading, writing and renaming go through system(),
 * which gives the replacement or the real calls, whereas lookups use stat and lstat directly. An
 * atomic write fills and syncs a temporary file, renames it over the target, then syncs the
 * directory.
 */
#include "engine/files/FileAccess.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kReadChunkBytes = 16384;

std::string asDirectoryPrefix(const std::string& directory) {
    // Joining with an empty path adds the final separator, which fullPath needs when it appends a
    // name: "/data/./pkg" becomes "/data/pkg/".
    return (std::filesystem::absolute(directory) / "").lexically_normal().string();
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(FileSystem& system, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered, so the rest is offered again. An interrupted
        // call is retried, but zero progress counts as failure, or the loop might never end.
        const long written = system.write(file, bytes);
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool writeDurably(FileSystem& system, const std::string& path, std::string_view bytes) {
    const int file = system.open(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0)
        return false;
    const bool written = writeAll(system, file, bytes) && system.sync(file) == 0;
    // Close comes first in the expression so that the descriptor is released even after a failed
    // write. Its own error counts too, as some file systems report a lost write only there.
    return system.close(file) == 0 && written;
}

/// Makes a rename survive a power cut. If this fails the file is still whole, in its old state or the new.
void syncDirectoryOf(FileSystem& system, const std::string& path) {
    const int directory = system.open(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (directory < 0)
        return;
    system.sync(directory);
    system.close(directory);
}

} // namespace

FileAccess* FileAccess::getInstance() {
    static auto* instance = new FileAccess;
    return instance;
}

void FileAccess::setPackageDirectory(const std::string& directory) {
    packageDirectory = asDirectoryPrefix(directory);
}

void FileAccess::setSearchPaths(std::vector<std::string> folders) {
    searchPaths = std::move(folders);
}

void FileAccess::setWritableDirectory(const std::string& directory) {
    writableDirectory = asDirectoryPrefix(directory);
}

std::string FileAccess::fullPath(const std::string& name) const {
    if (name.starts_with('/'))
        return name;
    for (const std::string& folder : searchPaths) {
        if (std::string path = std::filesystem::path(packageDirectory) / folder / name; isRegularFile(path))
            return path;
    }
    const std::string path = packageDirectory + name;
    return isRegularFile(path) ? path : "";
}

bool FileAccess::exists(const std::string& name) const {
    struct stat status {};
    // lstat does not follow links, so a dangling link at an absolute path counts as there. A
    // resource that was not found arrives as "" and fails with ENOENT.
    return ::lstat(fullPath(name).c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> FileAccess::readFile(const std::string& name) const {
    const int file = system().open(fullPath(name), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    std::string bytes;
    std::vector<char> chunk(kReadChunkBytes);
    long count = 0;
    do {
        count = system().read(file, chunk);
        if (count > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
    } while (count > 0 || (count < 0 && errno == EINTR));
    // Closing may change errno, so the read's error is kept for the caller.
    const int readError = errno;
    system().close(file);
    if (count != 0) {
        errno = readError;
        return std::nullopt;
    }
    return bytes;
}

VariantMap FileAccess::readPlistMap(const std::string& name) const {
    // map() refers into a temporary Variant; returning by value copies the map out before that
    // dies.
    return parsePropertyList(readFile(name).value_or("")).map();
}

VariantList FileAccess::readPlistList(const std::string& name) const {
    return parsePropertyList(readFile(name).value_or("")).list();
}

bool FileAccess::writeAtomically(const std::string& path, std::string_view bytes) const {
    // It sits beside the target because rename works only within one file system.
    const std::string temporary = path + ".tmp";
    if (writeDurably(system(), temporary, bytes) && renameFile(temporary, path))
        return true;
    // Logged before the cleanup, which could overwrite errno.
    ErrorLog("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    system().remove(temporary);
    return false;
}

bool FileAccess::renameFile(const std::string& from, const std::string& to) const {
    if (system().rename(from, to) != 0)
        return false;
    syncDirectoryOf(system(), to);
    return true;
}

FileSystem& FileAccess::system() const {
    static FileSystem real;
    return fileSystem ? *fileSystem : real;
}
