#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace files {
namespace {

constexpr off_t kMaxFileSize = 64 << 20;
constexpr mode_t kOwnerOnly = 0600;

std::optional<WriteStep> failingStep;

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kOwnerOnly)) {}
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    bool Close() { return *this && close(std::exchange(_descriptor, -1)) == 0; }
    bool Sync() const { return *this && fsync(_descriptor) == 0; }

    /// Nothing unless it is a regular file.
    std::optional<off_t> Size() const {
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

bool WriteTemporary(const std::filesystem::path& path, std::string_view contents) {
    if (failingStep == WriteStep::Create)
        return false;
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (failingStep == WriteStep::Fill) {
        file.WriteAll(contents.substr(0, contents.size() / 2));
        return false;
    }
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
    const std::filesystem::path temporary = path.native() + ".tmp";
    if (WriteTemporary(temporary, contents) && failingStep != WriteStep::Rename &&
        rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool SyncFolder(const std::filesystem::path& folder) {
    bool synced = true;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        synced &= OpenFile(entry->path(), O_RDONLY).Sync();
    return OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync() && synced && !error;
}

FailingWrites::FailingWrites(WriteStep step) { failingStep = step; }

FailingWrites::~FailingWrites() { failingStep.reset(); }

}  // namespace files
