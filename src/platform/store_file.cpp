#include "platform/store_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another program's lock. A commit holds up a frame, and can be retried.
constexpr int LOAD_PATIENCE_MS = 3000;
constexpr int COMMIT_PATIENCE_MS = 20;

constexpr std::uintmax_t SMALLEST_PAGE = 512;

/// The database comes last: if a move is cut short, no journal is left to meet a fresh database.
constexpr std::array FILE_SUFFIXES = {"-wal", "-shm", "-journal", ""};

constexpr const char* UPSERT =
    "INSERT INTO settings(key, value) VALUES(?, ?) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::vector<std::byte> ColumnBlob(const Statement& row, int column) {
    const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(row.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

std::string ColumnText(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return {text, text + sqlite3_column_bytes(row.get(), column)};
}

StoredValue ColumnValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row.get(), column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row.get(), column);
        case SQLITE_TEXT: return ColumnText(row, column);
        case SQLITE_BLOB: return ColumnBlob(row, column);
        default: return {};
    }
}

/// Binds a value without copying it.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    int operator()(const std::vector<std::byte>& blob) const {
        return sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_STATIC);
    }
};

}  // namespace

/// Closing it rolls back a transaction that is still open.
class StoreFile::Connection {
public:
    Connection(const fs::path& path, int patienceMs) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(path.c_str(), &database);
        _database.reset(database);
        Check(result);
        sqlite3_busy_timeout(database, patienceMs);
    }

    void Execute(const char* sql) {
        Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
    }

    StoredValues ReadAll() {
        // Closing would otherwise fold the journal into a file that may prove unsound.
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const Statement verdict = Prepare("PRAGMA integrity_check(1)");
        if (!Step(verdict) || ColumnText(verdict, 0) != "ok") {
            throw UnsoundStoreError("it fails the integrity check");
        }
        if (!Step(Prepare("PRAGMA table_info(settings)"))) return {};
        Prepare(UPSERT);  // Fails for a table of another shape, which no commit could write to.

        StoredValues values;
        const Statement row = Prepare("SELECT key, value FROM settings");
        while (Step(row)) {
            values.emplace(ColumnText(row, 0), ColumnValue(row, 1));
        }
        return values;
    }

    void Write(const StoredValues& values) {
        Execute("BEGIN IMMEDIATE");
        const Statement upsert = Prepare(UPSERT);
        for (const auto& [key, value] : values) {
            Check(Binder{upsert.get(), 1}(key));
            Check(std::visit(Binder{upsert.get(), 2}, value));
            Step(upsert);
            sqlite3_reset(upsert.get());
        }
        Execute("COMMIT");
    }

private:
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    /// Whether there is a row to read.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
        return result == SQLITE_ROW;
    }

    void Check(int result) {
        if (result == SQLITE_OK) return;
        const char* reason = sqlite3_errmsg(_database.get());
        // Our statements are fixed, so a plain error means that the schema does not fit them.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            throw UnsoundStoreError(reason);
        }
        throw StoreError(reason);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, &sqlite3_close};
};

StoreFile::StoreFile(fs::path path) : _path(std::move(path)) {}

StoreFile::~StoreFile() = default;

StoredValues StoreFile::Load() const {
    // SQLite would take a stump for a new database, and delete the journal beside it.
    const std::uintmax_t size = SizeOf(_path);
    if (size < SMALLEST_PAGE && (size > 0 || SizeOf(WithSuffix(_path, "-wal")) > 0)) {
        throw UnsoundStoreError("it is too short");
    }
    if (!Exists(_path)) return {};

    try {
        return Connection(_path, LOAD_PATIENCE_MS).ReadAll();
    } catch (const UnsoundStoreError&) {
        throw;
    } catch (const StoreError&) {
        // A full disk has no room for the journal's index file. This mode keeps it in memory.
        Connection connection(_path, LOAD_PATIENCE_MS);
        connection.Execute("PRAGMA locking_mode = EXCLUSIVE");
        return connection.ReadAll();
    }
}

void StoreFile::Commit(const StoredValues& values) {
    // Only a connection that worked is kept: after a failure the next commit starts afresh.
    std::unique_ptr<Connection> writer = std::move(_writer);
    if (!writer) {
        writer = std::make_unique<Connection>(_path, COMMIT_PATIENCE_MS);
        writer->Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    }
    if (!values.empty()) writer->Write(values);
    _writer = std::move(writer);
}

fs::path StoreFile::MoveAside() {
    _writer.reset();
    fs::path aside = WithSuffix(_path, ".unsound");
    const auto taken = [&](const char* suffix) { return Exists(WithSuffix(aside, suffix)); };
    for (int number = 2; std::ranges::any_of(FILE_SUFFIXES, taken); ++number) {
        aside = WithSuffix(_path, fmt::format(".unsound.{}", number));
    }
    for (const char* suffix : FILE_SUFFIXES) {
        std::error_code error;
        fs::rename(WithSuffix(_path, suffix), WithSuffix(aside, suffix), error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StoreError(fmt::format("it is unsound and cannot be moved: {}", error.message()));
        }
    }
    return aside;
}

}  // namespace platform
