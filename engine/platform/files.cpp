/*
 * Reads, replaces and moves aside whole files through bare descriptors, and reports failure by
 * return value. A write fills a temporary file and then renames it over the target; when a step
 * fails, the cause is kept for the calling thread and the temporary file is unlinked. The same
 * path serves the failures that tests order, which are chosen once as a write begins. The user's
 * folders and the folder lock stand apart from this.
 */
#include "engine/platform/files.h"

#include "engine/core/frame_costs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

namespace files {
namespace {

constexpr off_t kMaxFileSize = 64 << 20;
constexpr mode_t kOwnerOnly = 0600;
/// Room for one entry of the password database; 16 KiB holds any that systems make.
constexpr size_t kPasswordBufferSize = 16 << 10;
/// Names tried for one thing moved aside within the same second.
constexpr int kMaxAsideCopies = 100;

// These first three are shared by the writes of all threads; the two after them are per thread, so
// a failure must be asked for on the thread whose write failed.
std::optional<WriteStep> failingStep;
WriteFailure failingCause = WriteFailure::NoSpace;
int writesBeforeFailing = 0;
thread_local WriteFailure lastWriteFailure = WriteFailure::Other;
thread_local int lastWriteError = 0;

WriteFailure FailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::NotWritable;
    case ENOENT:
    case ENOTDIR: return WriteFailure::FolderGone;
    case ENAMETOOLONG: return WriteFailure::NameTooLong;
    default: return WriteFailure::Other;
    }
}

/// The step that fails for the write that begins now.
std::optional<WriteStep> FailingStepOfNextWrite() {
    // With a count of 2, two writes get no failing step and every later one gets it, since the
    // count then stays at 0.
    if (writesBeforeFailing == 0)
        return failingStep;
    --writesBeforeFailing;
    return std::nullopt;
}

class OpenFile {
public:
    // O_NONBLOCK keeps the opening of a pipe from waiting for its other end, and O_CLOEXEC keeps
    // the descriptor out of programs started later. The mode matters only when a file is created.
    OpenFile(const std::filesystem::path& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kOwnerOnly)) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    // The descriptor is given up before the result is known, so the destructor cannot close the
    // same number again.
    bool Close() { return *this && close(std::exchange(_descriptor, -1)) == 0; }
    bool Sync() const { return *this && fsync(_descriptor) == 0; }

    /// Nothing unless it is a regular file.
    std::optional<off_t> Size() const {
        // Asks about the descriptor rather than the path, so the answer is for the very file that
        // was opened.
        struct stat status;
        if (!*this || fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_size;
    }

    bool ReadAll(std::string& bytes) const { return _Repeat(read, bytes.data(), bytes.size()); }
    bool WriteAll(std::string_view bytes) const {
        return _Repeat(write, bytes.data(), bytes.size());
    }

private:
    // One call may move fewer bytes than asked, so it goes on from where that ended, and tries
    // again after a signal. Moving nothing is a failure: for a read, the file has shrunk since its
    // size was taken. A count of 0 succeeds without a call.
    template <class Call, class Byte>
    bool _Repeat(Call call, Byte* bytes, size_t count) const {
        for (size_t done = 0; done < count;) {
            const ssize_t moved = call(_descriptor, bytes + done, count - done);
            if (moved > 0)
                done += size_t(moved);
            else if (moved == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    int _descriptor;
};

bool IsPlainFileOrMissing(const std::filesystem::path& path) {
    struct stat status;
    return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

/// What stands at `path` and is no plain file (a folder, a link, a pipe) goes aside, so that the
/// write neither follows it nor fails on it for the rest of the session.
bool ClearForFile(const std::filesystem::path& path) {
    return IsPlainFileOrMissing(path) || MoveAside(path, "not-a-file");
}

/// "20261229-104512": sorts by time, and is legal in every file name.
std::string StampOfNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

bool WriteTemporary(const std::filesystem::path& path, std::string_view contents,
                    std::optional<WriteStep> failingStep) {
    if (failingStep == WriteStep::Create || !ClearForFile(path))
        return false;
    // Always a new file: a leftover is unlinked, and a link planted in its place since is refused.
    unlink(path.c_str());
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // Leaves half the contents in the file, as a full disk would; Write then unlinks it.
    if (failingStep == WriteStep::Fill) {
        file.WriteAll(contents.substr(0, contents.size() / 2));
        return false;
    }
    // Closing is part of success, because some file systems report a failed write only then.
    return file && file.WriteAll(contents) && file.Close() && failingStep != WriteStep::Close;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    const std::optional<off_t> size = file.Size();
    if (!size || *size > kMaxFileSize)
        return std::nullopt;
    std::string bytes(size_t(*size), '\0');
    if (!file.ReadAll(bytes))
        return std::nullopt;
    return bytes;
}

bool Write(const std::filesystem::path& path, std::string_view contents) {
    const frame_costs::Timed timed("files written");
    // In the same folder, and so normally on the same file system, which rename needs to swap the
    // file in one step.
    const std::filesystem::path temporary = path.native() + ".tmp";
    const std::optional<WriteStep> failingStep = FailingStepOfNextWrite();
    // A failure that sets no error number must not report one left from an earlier call.
    errno = 0;
    // The target is cleared only once the new contents are complete, so a write that fails earlier
    // leaves what stands there alone. Without clearing, rename would fail on a folder and replace
    // a link.
    if (WriteTemporary(temporary, contents, failingStep) && failingStep != WriteStep::Rename &&
        ClearForFile(path) && rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // Taken before the unlink below can change it, and handed back to the caller at the end.
    const int error = errno;
    lastWriteFailure = failingStep ? failingCause : FailureOf(error);
    lastWriteError = failingStep ? 0 : error;
    unlink(temporary.c_str());
    errno = error;
    return false;
}

WriteFailure LastWriteFailure() { return lastWriteFailure; }

int LastWriteError() { return lastWriteError; }

bool Remove(const std::filesystem::path& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && unlink(path.c_str()) == 0;
}

bool Exists(const std::filesystem::path& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view why) {
    // "save" moved for the reason "old" becomes "save.old-20261229-104512", and a second one in
    // that second gets "-2" at its end.
    const std::string base = fmt::format("{}.{}-{}", path.native(), why, StampOfNow());
    for (int copy = 1; copy <= kMaxAsideCopies; ++copy) {
        const std::filesystem::path aside = copy == 1 ? base : fmt::format("{}-{}", base, copy);
        // rename would silently replace a file that already has this name.
        if (Exists(aside))
            continue;
        if (rename(path.c_str(), aside.c_str()) != 0)
            return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

bool SyncFolder(const std::filesystem::path& folder) {
    bool synced = true;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // Goes on after a failure, so that as much as possible reaches the disk. It does not descend
    // into subfolders.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        synced &= OpenFile(entry->path(), O_RDONLY).Sync();
    // Syncing the folder itself is what makes new and changed names last; it comes first in the
    // condition so that no earlier failure skips it.
    return OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync() && synced && !error;
}

namespace {

std::filesystem::path AbsoluteOrNone(const char* path) {
    // A relative path would depend on the working directory, so it counts as none.
    return path && path[0] == '/' ? std::filesystem::path(path) : std::filesystem::path();
}

/// $HOME when it is absolute, else the home that the password database gives; empty for none.
std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteOrNone(std::getenv("HOME")); !home.empty())
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(kPasswordBufferSize, '\0');
    // The call can succeed without finding an entry, hence the check of `found`. The entry's
    // strings lie in `buffer`, so the path is copied out before that goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return AbsoluteOrNone(found->pw_dir);
    return {};
}

/// $`variable` when it is absolute, else `inHome` in the home; empty when neither is known.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& inHome) {
    if (auto folder = AbsoluteOrNone(std::getenv(variable)); !folder.empty())
        return folder;
    const std::filesystem::path home = HomeFolder();
    // Joining to an empty home would give a relative path.
    return home.empty() ? home : home / inHome;
}

}  // namespace

std::filesystem::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "lock";
    // Tries without O_CREAT first, so an existing lock file is only opened. If another process
    // creates it between the two calls, the second still opens that file.
    _descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (_descriptor < 0 && errno == ENOENT)
        _descriptor =
            open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kOwnerOnly);
    if (_descriptor < 0)
        return;
    // The lock belongs to this opening of the file, not to the process, so a second FolderLock in
    // the same process is refused too. LOCK_NB makes it answer at once instead of waiting.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _outcome = Outcome::Held;
        return;
    }
    _outcome = errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unlockable;
    close(std::exchange(_descriptor, -1));
}

// Closing lets go of the lock. The file stays, because after an unlink one process could hold the
// old file while another locks a new one of the same name.
FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

FailingWrites::FailingWrites(WriteStep step, int writesBefore, WriteFailure failure) {
    failingStep = step;
    failingCause = failure;
    // A negative count would be lowered for ever without meeting 0, and no write would fail.
    writesBeforeFailing = std::max(writesBefore, 0);
}

// Restores the defaults, not what an outer instance had set, so only one should live at a time.
FailingWrites::~FailingWrites() {
    failingStep.reset();
    failingCause = WriteFailure::NoSpace;
    writesBeforeFailing = 0;
}

}  // namespace files
