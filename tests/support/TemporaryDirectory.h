#pragma once

#include <string>

/// A fresh, empty directory that goes with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// The absolute path of an entry, or of the directory itself.
    [[nodiscard]] std::string path(const std::string& name = "") const { return root + "/" + name; }
    /// Writes a file and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// A file's bytes; "" when it is absent.
    [[nodiscard]] std::string read(const std::string& name) const;

private:
    std::string root;
};
