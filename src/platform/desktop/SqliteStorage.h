// The save: one SQLite table in the data folder, in WAL mode, where each write is one transaction.
//
// Trouble never costs the player a save that could still be rescued. A damaged file is set aside under another name.
// One that cannot be read, or cannot be set aside, is left as it is, and nothing is written for the rest of the run.
#pragma once

#include "platform/Preferences.h"
#include "platform/Window.h"

#include <filesystem>
#include <memory>

namespace qorn {

// Held for as long as a game uses a data folder. The system lets go of it when the process dies.
class FolderLock {
public:
    // Makes the folder if it can. Throws std::runtime_error, with a sentence for the player, when it is taken or
    // is a file.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

class SqliteStorage : public PreferenceStorage {
public:
    static constexpr const char* fileName = "save.db";

    // Scripted play has no power cuts to fear, and does not wait for the disk.
    enum class Syncing { WhenAsked, Never };

    // `window` is where the player is told of a save that could not be loaded. Throws as FolderLock does.
    SqliteStorage(const std::filesystem::path& folder, Window& window, Syncing syncing = Syncing::WhenAsked);
    ~SqliteStorage() override;

    PreferenceMap Load() override;
    std::optional<std::string> Write(std::span<const PreferenceChange> changes, bool durable) override;
    bool HasToldWhyNothingIsKept() const override { return toldWhyNothingIsKept; }

private:
    class Database;

    PreferenceMap ReadWhereverPossible();
    void SetAside();

    const std::filesystem::path file;
    Window& window;
    const Syncing syncing;
    const FolderLock lock;
    std::unique_ptr<Database> database;
    std::optional<std::string> reasonNotToWrite;
    bool toldWhyNothingIsKept = false;
};

} // namespace qorn
