#pragma once

#include <span>
#include <string>
#include <string_view>

/// The system calls behind FileAccess. They answer as their POSIX namesakes do, errno included.
/// Tests derive from it to make any one of them fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int open(const std::string& path, int flags);
    virtual long read(int file, std::span<char> buffer);
    virtual long write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};
