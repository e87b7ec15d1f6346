/*
 * Keeps preferences as key and value rows in SQLite, and sorts failures by whether the file's
 * contents or its surroundings are to blame. Load reads the file in place, or a scratch copy where
 * that fails. Damaged contents are moved aside; a file that can be neither read nor moved sets
 * reasonNotToWrite, which makes every later Write return at once. Write opens the database if none
 * is open and drops it on failure, so the next call starts afresh. The folder lock outlives the
 * connection.
 */
#include "platform/desktop/SqliteStorage.h"

#include "platform/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace qorn {

namespace fs = std::filesystem;

namespace {

class DamagedSave : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Holds the latest transactions, so it goes wherever the file goes.
fs::path JournalOf(const fs::path& file)
{
    return file.string() + "-wal";
}

} // namespace

FolderLock::FolderLock(const fs::path& folder)
{
    // Errors are ignored here: a folder that cannot be made or opened leaves the descriptor
    // negative, and the game goes on without a lock.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored))
        throw std::runtime_error(
            fmt::format("The save cannot be kept in {}: it is a file, not a folder.", folder.string()));
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is refused; a file system that cannot lock passes. The close is
    // needed since a throwing constructor never runs its destructor.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Qorn is already running with the save in {}.", folder.string()));
    }
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

// Every failure is thrown: as DamagedSave when the file's contents are to blame, else as std::runtime_error.
class SqliteStorage::Database {
public:
    Database(const fs::path& file, Syncing syncing)
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(fs::absolute(file).c_str(), &opened);
        // SQLite hands back a connection even when opening fails. It is owned before the check, so
        // that it gets closed and Check can read its message.
        connection.reset(opened);
        Check(result);

        // Until the file has proved sound, closing must not fold the journal into it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Execute("PRAGMA locking_mode = EXCLUSIVE"); // needs no shared-memory file, for which a full disk has no room
        Execute(syncing == Syncing::Never ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
        CheckIntegrity();
        Execute("PRAGMA journal_mode = WAL");
        Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
        put = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        erase = Prepare("DELETE FROM preferences WHERE key = ?");
        // From here a normal close folds the journal in again. A throw before this leaves the
        // journal as it is, to be moved or copied along with the file.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    PreferenceMap ReadAll()
    {
        PreferenceMap values;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
                values.emplace(Text(rows, 0), sqlite3_column_int(rows.get(), 1));
            else
                values.emplace(Text(rows, 0), Text(rows, 1));
        }
        return values;
    }

    // After a failure the database must be closed, which rolls the transaction back.
    void Write(std::span<const PreferenceChange> changes)
    {
        Execute("BEGIN");
        for (const auto& [key, value] : changes) {
            // A change without a value erases its key. The reset readies the statement for the
            // next change, as a stepped one refuses new bindings.
            const Statement& statement = value ? put : erase;
            Bind(statement, 1, key);
            if (value)
                std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
            Step(statement);
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
    }

    // Under synchronous = NORMAL a commit in WAL mode need not have reached the disk; a checkpoint
    // syncs the journal and then the file.
    void Sync() { Check(sqlite3_wal_checkpoint(connection.get(), nullptr)); }

private:
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // Returns the good codes, so that Step can tell a row from the end. A full disk or a busy file
    // falls to the default, which does not condemn the contents.
    int Check(int result) const
    {
        switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_ERROR: // the statements are sound, so the table is not ours
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw DamagedSave(sqlite3_errmsg(connection.get()));
        default: throw std::runtime_error(sqlite3_errmsg(connection.get()));
        }
    }

    void CheckIntegrity()
    {
        const Statement verdict = Prepare("PRAGMA quick_check(1)");
        if (Step(verdict) && Text(verdict, 0) != "ok")
            throw DamagedSave(Text(verdict, 0));
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // Whether there is a row to read.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    void Bind(const Statement& statement, int index, int number)
    {
        Check(sqlite3_bind_int(statement.get(), index, number));
    }

    void Bind(const Statement& statement, int index, std::string_view text)
    {
        // SQLite binds a null pointer as NULL, which the NOT NULL column refuses, and an empty
        // view may hold one. SQLITE_STATIC makes no copy, so the text must last until the step.
        const char* neverNull = text.empty() ? "" : text.data();
        Check(sqlite3_bind_text64(statement.get(), index, neverNull, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string Text(const Statement& row, int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
    }

    // Declared before the statements, so destroyed after them: sqlite3_close refuses while a
    // statement is not finalized.
    std::unique_ptr<sqlite3, Closer> connection;
    Statement put;
    Statement erase;
};

SqliteStorage::SqliteStorage(const fs::path& folder, Window& window, Syncing syncing)
    : file(folder / fileName), window(window), syncing(syncing), lock(folder)
{
}

SqliteStorage::~SqliteStorage() = default;

PreferenceMap SqliteStorage::Load()
{
    try {
        return fs::exists(file) ? ReadWhereverPossible() : PreferenceMap{};
    } catch (const DamagedSave&) {
        // Closed before the rename, so that the next Write makes a new file instead of going on in
        // the renamed one.
        database.reset();
        SetAside();
    } catch (const std::runtime_error& error) {
        reasonNotToWrite = error.what();
        toldWhyNothingIsKept = true;
        window.ShowMessage(fmt::format("Your save, {}, cannot be read. It has been left as it is. "
                                       "You can play, but this game will not be saved.",
                                       file.string()));
    }
    return {};
}

std::optional<std::string> SqliteStorage::Write(std::span<const PreferenceChange> changes, bool durable)
{
    if (reasonNotToWrite)
        return reasonNotToWrite;
    try {
        // None is open when there was no save, when a copy was read, or after a failed write.
        if (!database)
            database = std::make_unique<Database>(file, syncing);
        database->Write(changes);
        if (durable && syncing == Syncing::WhenAsked)
            database->Sync();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        database.reset();
        return error.what();
    }
}

// Even to read, SQLite must be able to write beside the file. Where it cannot, a copy is read.
PreferenceMap SqliteStorage::ReadWhereverPossible()
{
    try {
        // The old connection's exclusive lock would make a second one fail as busy, so it goes
        // first.
        database.reset();
        database = std::make_unique<Database>(file, syncing);
        return database->ReadAll();
    } catch (const DamagedSave&) {
        throw;
    } catch (const std::runtime_error&) {
        database.reset();
    }

    const TemporaryFolder scratch;
    for (const fs::path& original : {file, JournalOf(file)}) {
        if (!fs::exists(original))
            continue;
        const fs::path copy = scratch.path / original.filename();
        fs::copy_file(original, copy);
        // The copy takes on the original's permissions, and a read-only one could fail just as the
        // original did.
        fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
    }
    return Database(scratch.path / fileName, Syncing::Never).ReadAll();
}

void SqliteStorage::SetAside()
{
    fs::path kept;
    std::error_code error;
    int number = 0;
    // Takes the first free name: with damaged-1-save.db there already, the file becomes
    // damaged-2-save.db.
    do
        kept = file.parent_path() / fmt::format("damaged-{}-{}", ++number, fileName);
    while (fs::exists(kept, error));

    // The journal moves first, under the matching name. Left behind, it would lie beside the new
    // save.db; if it cannot move, the file stays too.
    if (fs::exists(JournalOf(file), error))
        fs::rename(JournalOf(file), JournalOf(kept), error);
    if (!error)
        fs::rename(file, kept, error);
    if (error)
        reasonNotToWrite = "The damaged save cannot be set aside: " + error.message();
    window.ShowMessage(fmt::format("Your save is damaged, so a new game will begin. The old file is kept as {}.",
                                   (error ? file : kept).string()));
}

} // namespace qorn
