#include "game/archive/format/file_archive.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/archive/format/archive_stream.h"

namespace {

constexpr int32_t kVersion = 1;

/// The records whose last save failed. Each leaves the list when it is saved or destroyed.
std::vector<FileArchiveBase*>& Unsaved() {
    static std::vector<FileArchiveBase*> unsaved;
    return unsaved;
}

}  // namespace

FileArchiveBase::~FileArchiveBase() { _MarkSaved(true); }

bool FileArchiveBase::Load(const std::filesystem::path& strPath) {
    _filePath = strPath;
    _OnClear();
    const std::optional<std::string> bytes = files::Read(_filePath);
    if (!bytes) {
        if (files::Exists(_filePath))
            _MoveAside("unreadable");
        return false;
    }
    ArchiveStream reader(*bytes);
    const bool loaded = _OnLoad(reader);
    if (reader.Bounded() > 0)
        LogWarning(
            "the save {} held more than the game can make; {} entries or values were "
            "brought within bounds",
            _filePath.filename().string(), reader.Bounded());
    if (loaded)
        return true;
    LogWarning("the save {} is damaged; what it lost starts afresh", _filePath.filename().string());
    _MoveAside("damaged");
    return false;
}

void FileArchiveBase::_MoveAside(std::string_view why) const {
    if (const auto aside = files::MoveAside(_filePath, why))
        LogWarning("the save {} could not be used; it is kept as {}", _filePath.filename().string(),
                   aside->filename().string());
}

bool FileArchiveBase::Load(ArchiveStream& reader) {
    const bool loaded = _OnLoad(reader);
    if (!loaded)
        Uninitialize();
    return loaded;
}

bool FileArchiveBase::Save() {
    if (_filePath.empty())
        return false;
    ArchiveStream writer;
    _OnSave(writer);
    const bool saved = !writer.HasFailed() && files::Write(_filePath, writer.Written());
    _MarkSaved(saved);
    return saved;
}

void FileArchiveBase::_MarkSaved(bool saved) {
    std::vector<FileArchiveBase*>& unsaved = Unsaved();
    const auto found = std::ranges::find(unsaved, this);
    if (saved && found != unsaved.end())
        unsaved.erase(found);
    else if (!saved && found == unsaved.end())
        unsaved.push_back(this);
}

bool FileArchiveBase::RetryFailedSaves() {
    // Saving takes a record off the list, so walk a copy.
    for (FileArchiveBase* record : std::vector(Unsaved()))
        record->Save();
    return Unsaved().empty();
}

bool FileArchiveBase::HasUnsavedRecords() { return !Unsaved().empty(); }

bool FileArchiveBase::_OnLoad(ArchiveStream& reader) {
    int32_t signature = 0;
    int32_t version = 0;
    reader(signature, version);
    if (signature != _signature || version != kVersion)
        return false;
    _Transfer(reader);
    return !reader.HasFailed();
}

void FileArchiveBase::_OnSave(ArchiveStream& writer) {
    int32_t version = kVersion;
    writer(_signature, version);
    _Transfer(writer);
    int32_t reserved = 0;
    for (int word = 0; word < _tailWords; ++word)
        writer(reserved);
}

bool FileArchiveGroup::Load(const std::filesystem::path& strPath) {
    bool allLoaded = true;
    for (const auto& [record, suffix] : _Members()) {
        if (record.Load(strPath.native() + std::string(suffix)))
            continue;
        record.Save();
        allLoaded = false;
    }
    return allLoaded;
}

bool FileArchiveGroup::Save() {
    bool allSaved = true;
    for (const Member& member : _Members())
        allSaved &= member.record.Save();
    return allSaved;
}
