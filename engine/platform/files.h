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

/// Whether anything, even a dangling link, has that name.
bool Exists(const std::filesystem::path& path);

/// Renames what is at `path` to "NAME.WHY-YYYYMMDD-HHMMSS" in UTC, so that the player, or whoever
/// helps them, can still find it. The new name, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view why);

/// Waits until the folder's files and their names are on the disk. Slow: for pausing and quitting.
bool SyncFolder(const std::filesystem::path& folder);

enum class WriteStep : int32_t { Create, Fill, Close, Rename };

/// For tests: while it lives, that step of every Write fails. `Fill` fails halfway through. The
/// first `writesBefore` writes still succeed, so that a kill after them can be played out.
class FailingWrites {
public:
    explicit FailingWrites(WriteStep step, int writesBefore = 0);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace files
