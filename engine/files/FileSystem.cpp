/*
 * Forwards each operation to one system call without retries, so partial transfers and EINTR are
 * the caller's to handle.
 */
#include "engine/files/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int FileSystem::open(const std::string& path, int flags) {
    // Close-on-exec keeps the descriptor out of programs that this process starts. The mode, owner
    // read and write, matters only when O_CREAT makes the file.
    return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

long FileSystem::read(int file, std::span<char> buffer) {
    return ::read(file, buffer.data(), buffer.size());
}

long FileSystem::write(int file, std::string_view bytes) {
    return ::write(file, bytes.data(), bytes.size());
}

int FileSystem::sync(int file) {
    return ::fsync(file);
}

int FileSystem::close(int file) {
    return ::close(file);
}

int FileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str());
}
