#pragma once

#include "engine/base/Variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileSystem;

/// Finds and reads the files of the data package, and writes the player's own.
/// The folders are set at start-up; from then on every const operation is open to any thread.
/// A name is a resource name, to be looked up in the package, or an absolute path.
class FileAccess {
public:
    static FileAccess* getInstance();

    void setPackageDirectory(const std::string& directory);
    /// The folders of the package in which a name is looked for, in order, before the package's root.
    void setSearchPaths(std::vector<std::string> folders);
    void setWritableDirectory(const std::string& directory);
    /// Ends with a separator.
    [[nodiscard]] const std::string& writablePath() const { return writableDirectory; }
    /// Not owned. Null goes back to the real system calls.
    void setFileSystem(FileSystem* replacement) { fileSystem = replacement; }

    /// An absolute path comes back as it is; a resource that the package lacks gives "".
    [[nodiscard]] std::string fullPath(const std::string& name) const;
    /// False only when the file is known to be absent: one that cannot be examined may well be there.
    [[nodiscard]] bool exists(const std::string& name) const;
    /// The whole file, or nothing when any step of reading it fails; errno then tells why.
    [[nodiscard]] std::optional<std::string> readFile(const std::string& name) const;
    /// The root of an XML property list; empty when the file is missing, malformed or has another root.
    [[nodiscard]] VariantMap readPlistMap(const std::string& name) const;
    [[nodiscard]] VariantList readPlistList(const std::string& name) const;

    /// Replaces a file so that it holds either its old bytes or all of the new ones, even after a crash or a
    /// power cut. On failure the old file stays and one error line is logged.
    [[nodiscard]] bool writeAtomically(const std::string& path, std::string_view bytes) const;
    /// Replaces a file that is already at the destination.
    [[nodiscard]] bool renameFile(const std::string& from, const std::string& to) const;

private:
    [[nodiscard]] FileSystem& system() const;

    std::string packageDirectory;
    std::vector<std::string> searchPaths;
    std::string writableDirectory;
    FileSystem* fileSystem = nullptr;
};
