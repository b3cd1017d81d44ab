#pragma once

#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct StoredGroup {
    std::string id;
    std::string groupInfo; ///< The two payloads, byte for byte as they were sent.
    std::string status;
    double lockEnd = 0; ///< Seconds since 1970, on the server's clock.
};

/// The groups, in an SQLite file that it keeps to itself while it lives. A write is on the disk when it returns.
/// Every failure throws std::runtime_error and changes nothing.
class GroupStore {
public:
    /// Makes the file if there is none.
    explicit GroupStore(const std::string& path);

    [[nodiscard]] std::optional<StoredGroup> find(const std::string& id) const;
    /// Adds the group, or replaces the one with its id.
    void save(const StoredGroup& group);
    void remove(const std::string& id);

private:
    using Prepared = std::shared_ptr<sqlite3_stmt>;

    [[nodiscard]] Prepared prepare(const char* sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// After the database, which cannot close before they are gone.
    Prepared findQuery;
    Prepared saveQuery;
    Prepared removeQuery;
};

} // namespace server
