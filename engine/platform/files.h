#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. Nothing here throws or logs.
namespace files {

/// Nothing for a file that is missing, unreadable, no regular file, or larger than 64 MiB.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Writes a temporary file beside `path` and renames it, so that a kill or a full disk leaves
/// either the old contents or the new. False when the old ones stay. Does not wait for the disk.
/// The temporary file is always made new and never through a link; a folder or a link at either
/// name is moved aside first (see MoveAside), never written through.
bool Write(const std::filesystem::path& path, std::string_view contents);

/// Why the last Write of this thread that failed did so.
enum class WriteFailure : int32_t {
    NoSpace,      ///< The disk or the user's quota is full.
    NotWritable,  ///< The folder, or the disk, refuses writing.
    FolderGone,   ///< The folder is not there.
    NameTooLong,  ///< The path, or one of its names, is longer than the system takes.
    Other,        ///< Any other reason: LastWriteError says which.
};
WriteFailure LastWriteFailure();
/// The system's error number for that failure; 0 when none was given.
int LastWriteError();

/// Removes a plain file; true when nothing is left at `path`. A folder or a link there stays.
bool Remove(const std::filesystem::path& path);

/// Whether anything, even a dangling link, has that name.
bool Exists(const std::filesystem::path& path);

/// Renames what is at `path` to "NAME.WHY-YYYYMMDD-HHMMSS" in UTC, so that the player, or whoever
/// helps them, can still find it. The new name, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view why);

/// Waits until the folder's files and their names are on the disk. Slow: for pausing and quitting.
bool SyncFolder(const std::filesystem::path& folder);

/// Where the user's programs keep their data, by the XDG base-directory rules: $XDG_DATA_HOME when
/// it is an absolute path, else .local/share in $HOME, or, without an absolute $HOME, in the home
/// that the password database gives. Empty when there is none, never a relative path.
std::filesystem::path UserDataFolder();

/// Where the user's programs keep what they can make again, by the same rules: $XDG_CACHE_HOME
/// when it is an absolute path, else .cache in the home. Empty when there is none.
std::filesystem::path UserCacheFolder();

/// Keeps a folder to this process: while one lives, a lock on the same folder is refused to every
/// other, in this process or another. The system lets go when the process ends, however it ends,
/// so a killed game never leaves its folder held.
class FolderLock {
public:
    enum class Outcome : int32_t {
        Held,
        HeldByAnother,
        Unlockable,  ///< The folder is missing or cannot hold the lock's file.
    };

    /// Takes the lock of `folder`, a file named "lock" in it; all that it may write is that
    /// file, the first time.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Result() const { return _outcome; }

private:
    int _descriptor = -1;
    Outcome _outcome = Outcome::Unlockable;
};

enum class WriteStep : int32_t { Create, Fill, Close, Rename };

/// For tests: while it lives, that step of every Write fails, for the reason `failure`. `Fill`
/// fails halfway through. The first `writesBefore` writes still succeed, so that a kill after them
/// can be played out.
class FailingWrites {
public:
    explicit FailingWrites(WriteStep step, int writesBefore = 0,
                           WriteFailure failure = WriteFailure::NoSpace);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace files
