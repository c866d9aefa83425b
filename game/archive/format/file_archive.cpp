#include "game/archive/format/file_archive.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/archive/format/archive_stream.h"

namespace {
constexpr int32_t kVersion = 1;
}

bool FileArchiveBase::Load(const std::filesystem::path& strPath) {
    _filePath = strPath;
    _OnClear();
    const std::optional<std::string> bytes = files::Read(_filePath);
    if (!bytes)
        return false;
    ArchiveStream reader(*bytes);
    if (_OnLoad(reader))
        return true;
    LogWarning("the save {} is damaged; what it lost starts afresh", _filePath.filename().string());
    return false;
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
    return !writer.HasFailed() && files::Write(_filePath, writer.Written());
}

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
