/*
 * Makes a uniquely named directory under the system's temporary path, moves whole files in and out
 * as strings, and deletes the tree on destruction.
 */
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TemporaryDirectory::TemporaryDirectory() : root(std::filesystem::temp_directory_path() / "morrowkeep-XXXXXX") {
    // mkdtemp replaces the X's inside root itself.
    if (!mkdtemp(root.data()))
        throw std::runtime_error("cannot make " + root);
}

TemporaryDirectory::~TemporaryDirectory() {
    // An exception that left the destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TemporaryDirectory::write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

std::string TemporaryDirectory::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
}
