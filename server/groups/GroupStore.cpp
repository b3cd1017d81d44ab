/*
 * Keeps the groups in one SQLite table, one row for each id. The constructor opens the database,
 * creates the table if need be and prepares three queries, which are then used again for each
 * call. A call wraps its query in a Statement that binds the parameters, steps once and resets the
 * query at its end. A failure in SQLite comes out as a runtime_error with the database's message.
 */
#include "server/groups/GroupStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// The exclusive lock keeps out a second server, which could grant a battle lock that this one has just granted.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN EXCLUSIVE;
    CREATE TABLE IF NOT EXISTS groups (
        id TEXT PRIMARY KEY, group_info TEXT NOT NULL, status TEXT NOT NULL, lock_end REAL NOT NULL);
    COMMIT;
)";

// Row and done are successes as well. The result is passed on so that step can tell them apart.
int check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(database));
    return result;
}

/// One run of a prepared statement with its parameters, which must outlive it.
class Statement {
public:
    // The handle's deleter resets the query instead of finalizing it, because the store goes on
    // using it. This also happens when a binding throws.
    template <class... Values>
    Statement(sqlite3_stmt& prepared, const Values&... values)
        : database(sqlite3_db_handle(&prepared)), handle(&prepared, sqlite3_reset) {
        // SQLite counts parameters from 1, and the fold binds from left to right: in save the id
        // is 1 and the lock's end 4.
        int index = 0;
        (check(database, bind(++index, values)), ...);
    }

    /// True when there is a row to read.
    bool step() { return check(database, sqlite3_step(handle.get())) == SQLITE_ROW; }

    // Columns count from 0, unlike parameters.
    [[nodiscard]] double number(int column) const { return sqlite3_column_double(handle.get(), column); }
    [[nodiscard]] std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
        // SQLite gives a null pointer for NULL, from which no std::string may be built.
        return bytes ? bytes : "";
    }

private:
    int bind(int index, double value) { return sqlite3_bind_double(handle.get(), index, value); }
    int bind(int index, const std::string& value) {
        // SQLITE_STATIC has SQLite read the caller's bytes in place instead of copying them.
        return sqlite3_bind_text64(handle.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> handle;
};

} // namespace

GroupStore::GroupStore(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed if the check throws.
    database.reset(opened);
    check(opened, result);
    check(opened, sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr));
    findQuery = prepare("SELECT group_info, status, lock_end FROM groups WHERE id = ?");
    // Replaces the whole row of a known id, so a caller that changes one value must pass the
    // others along. The values follow the column order of the table.
    saveQuery = prepare("INSERT OR REPLACE INTO groups VALUES (?, ?, ?, ?)");
    removeQuery = prepare("DELETE FROM groups WHERE id = ?");
}

GroupStore::Prepared GroupStore::prepare(const char* sql) const {
    sqlite3_stmt* prepared = nullptr;
    check(database.get(), sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr));
    return {prepared, sqlite3_finalize};
}

std::optional<StoredGroup> GroupStore::find(const std::string& id) const {
    Statement query(*findQuery, id);
    if (!query.step())
        return std::nullopt;
    // The texts are copied out before the query is reset, which would end the life of SQLite's
    // own.
    return StoredGroup{id, query.text(0), query.text(1), query.number(2)};
}

void GroupStore::save(const StoredGroup& group) {
    // The temporary lasts to the end of the line, so the query is reset before save returns.
    Statement(*saveQuery, group.id, group.groupInfo, group.status, group.lockEnd).step();
}

void GroupStore::remove(const std::string& id) {
    Statement(*removeQuery, id).step();
}

} // namespace server
