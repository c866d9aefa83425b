/*
 * Keeps records in memory and their files on disk in step, through shared lists of records that
 * are unsaved, held back, or have files. Save either queues a record for the open transaction,
 * holds its bytes until its period has passed, or passes it to _SaveTogether, which writes a
 * journal before the files when several must change as one. ReplayJournal has to run before the
 * records load, since Load takes from the journal what could not be written then, and FinishReplay
 * after them. The journal is removed only once no record is unsaved and nothing in it is left to
 * take.
 */
#include "game/archive/format/file_archive.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/format/journal.h"

namespace {

// _OnLoad refuses any other number, and Load then moves the file aside as damaged, so raising this
// gives up existing saves unless _OnLoad learns to read them.
constexpr int32_t kVersion = 1;

/// The records whose last save failed. Each leaves the list when it is saved or destroyed.
std::vector<FileArchiveBase*>& Unsaved() {
    static std::vector<FileArchiveBase*> unsaved;
    return unsaved;
}

using Clock = std::chrono::steady_clock;

/// A record that was saved too soon after its last write, with what it held then.
struct HeldSave {
    FileArchiveBase* record;
    // Fixed when the record is first held; later saves replace only the bytes, so constant saving
    // cannot put the write off for ever.
    Clock::time_point due;
    std::string bytes;
};

// At zero a save is due at the moment of the last write, so none is held.
Clock::duration leastWritePeriod{0};

/// In the order they were held.
std::vector<HeldSave>& Held() {
    static std::vector<HeldSave> held;
    return held;
}

std::vector<HeldSave>::iterator HeldOf(const FileArchiveBase* record) {
    return std::ranges::find(Held(), record, &HeldSave::record);
}

/// Every record that has a file, so that a save folder that has gone can be filled again.
std::vector<FileArchiveBase*>& WithFiles() {
    static std::vector<FileArchiveBase*> records;
    return records;
}

/// How the records that change together reach the disk.
struct Together {
    std::filesystem::path journal;  ///< Empty while records are written one by one.
    bool journalStands = false;     ///< On the disk, as far as this game knows.
    /// What the journal found at the start held for records whose files could not be written
    /// then: their records take it when they load, and it stays in every journal until then.
    std::vector<journal::Entry> unreplayed;
    // Counts nested transactions; only the outermost one, on bringing this back to 0, writes what
    // is pending.
    int transactions = 0;
    std::vector<FileArchiveBase*> pending;  ///< Saved during the open transaction.
};

Together& TheTogether() {
    static Together together;
    return together;
}

template <class Item>
bool Holds(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// The derived part is already gone here, so _OnSave can no longer be called and only the bytes
// captured earlier can be written. _MarkSaved comes after that write, which may itself list the
// record as unsaved; the lists hold plain pointers, and none may outlive the record.
FileArchiveBase::~FileArchiveBase() {
    _WriteHeld();
    _MarkSaved(true);
    std::erase(WithFiles(), this);
    std::erase(TheTogether().pending, this);
}

ArchiveTransaction::ArchiveTransaction() { ++TheTogether().transactions; }

ArchiveTransaction::~ArchiveTransaction() {
    Together& together = TheTogether();
    if (--together.transactions == 0)
        FileArchiveBase::_SaveTogether(std::exchange(together.pending, {}));
}

void FileArchiveBase::ReplayJournal(const std::filesystem::path& folder) {
    Together& together = TheTogether();
    together.journal = folder / journal::kFileName;
    together.journalStands = files::Exists(together.journal);
    together.unreplayed.clear();
    if (!together.journalStands)
        return;
    const std::optional<std::string> bytes = files::Read(together.journal);
    const auto entries = bytes ? journal::Decode(*bytes) : std::nullopt;
    if (!entries) {
        if (const auto aside = files::MoveAside(together.journal, bytes ? "damaged" : "unreadable"))
            LogWarning(
                "a change cut off by a kill could not be finished; its journal is kept as {}",
                aside->filename().string());
        // If the bad journal could not be moved, it still counts as standing, so the next save
        // replaces it even when only one record is written.
        together.journalStands = files::Exists(together.journal);
        return;
    }
    LogInfo("finishing a change of {} saves that was cut off", entries->size());
    // An entry that cannot be written is kept for Load to hand to the record with that file name.
    for (const journal::Entry& entry : *entries)
        if (!files::Write(folder / entry.name, entry.bytes))
            together.unreplayed.push_back(entry);
    _RemoveJournalWhenDone();
}

void FileArchiveBase::FinishReplay() {
    TheTogether().unreplayed.clear();
    _RemoveJournalWhenDone();
}

void FileArchiveBase::CloseJournal() {
    Together& together = TheTogether();
    together.journal.clear();
    together.journalStands = false;
    together.unreplayed.clear();
}

bool FileArchiveBase::_RemakeFolderIfGone() {
    const Together& together = TheTogether();
    // The order matters: the platform is asked to make the folder only when a journal is in use
    // and its folder is missing.
    if (together.journal.empty() || files::Exists(together.journal.parent_path()) ||
        !GetPlatform().RemakeSaveFolder())
        return false;
    LogWarning("the save folder had gone; it is made again and every save written anew");
    GetPreferences().Save();
    return true;
}

void FileArchiveBase::_RemoveJournalWhenDone() {
    Together& together = TheTogether();
    // If removal fails, journalStands stays true and the next save writes a new journal; otherwise
    // a later start would replay the old one over newer files.
    if (together.journalStands && together.unreplayed.empty() && Unsaved().empty() &&
        files::Remove(together.journal))
        together.journalStands = false;
}

// Held bytes go out first, while _filePath still names the file they belong to and before that
// file is read.
bool FileArchiveBase::Load(const std::filesystem::path& strPath) {
    _WriteHeld();
    _filePath = strPath;
    if (!Holds(WithFiles(), this))
        WithFiles().push_back(this);
    _OnClear();
    std::optional<std::string> bytes;
    std::vector<journal::Entry>& unreplayed = TheTogether().unreplayed;
    const auto fromJournal =
        std::ranges::find(unreplayed, _filePath.filename().string(), &journal::Entry::name);
    if (fromJournal != unreplayed.end()) {
        // The journal holds this record's newest contents, which its file lacks.
        bytes = std::move(fromJournal->bytes);
        unreplayed.erase(fromJournal);
        // Should this write fail, the record becomes unsaved, which keeps the journal on disk
        // although its entry has been taken.
        _MarkSaved(files::Write(_filePath, *bytes));
    } else {
        bytes = files::Read(_filePath);
    }
    if (!bytes) {
        // A missing file is the ordinary first start and leaves the record at its defaults; only
        // one that exists is moved aside.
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
    Together& together = TheTogether();
    // True here means only that the record is queued. Its contents are taken when the transaction
    // ends, so later changes within it are included.
    if (together.transactions > 0) {
        if (!Holds(together.pending, this))
            together.pending.push_back(this);
        return true;
    }
    const Clock::time_point due = _writtenAt + leastWritePeriod;
    // With a period of 500 ms and a last write at 1000 ms, a save at 1200 is held until 1500, and
    // one at 1400 only replaces its bytes. A record whose last save failed skips the wait.
    if (Clock::now() < due && !Holds(Unsaved(), this)) {
        ArchiveStream writer;
        _OnSave(writer);
        if (!writer.HasFailed()) {
            if (const auto held = HeldOf(this); held != Held().end())
                held->bytes = writer.Written();
            else
                Held().push_back({this, due, writer.Written()});
            return true;
        }
    }
    _SaveTogether({this});
    return !Holds(Unsaved(), this);
}

void FileArchiveBase::SetLeastWritePeriod(std::chrono::milliseconds period) {
    leastWritePeriod = period;
}

void FileArchiveBase::WriteHeldSaves() {
    std::vector<HeldSave>& held = Held();
    const auto due = std::ranges::find_if(
        held, [now = Clock::now()](const HeldSave& save) { return save.due <= now; });
    // The pointer is copied into the argument before _SaveTogether erases the held entry that it
    // came from. One record is started per call.
    if (due != held.end())
        _SaveTogether({due->record});
}

void FileArchiveBase::_WriteHeld() {
    const auto held = HeldOf(this);
    if (held == Held().end())
        return;
    const std::string bytes = std::move(held->bytes);
    // Taken off the list before writing, so the same bytes are not written twice.
    Held().erase(held);
    _writtenAt = Clock::now();
    _MarkSaved(files::Write(_filePath, bytes));
}

// Works in stages: gather the records, turn all of them into bytes, write the journal, write the
// files, then drop the journal. Files are touched only after the journal is down, so a kill
// between two of them can be finished by ReplayJournal.
void FileArchiveBase::_SaveTogether(std::vector<FileArchiveBase*> records) {
    // Whatever they held is older than what they hold now.
    std::erase_if(Held(), [&](const HeldSave& save) { return Holds(records, save.record); });
    if (_RemakeFolderIfGone())
        records = WithFiles();
    for (FileArchiveBase* unsaved : Unsaved())
        if (!Holds(records, unsaved))
            records.push_back(unsaved);
    std::vector<std::pair<FileArchiveBase*, std::string>> contents;
    for (FileArchiveBase* record : records) {
        ArchiveStream writer;
        record->_OnSave(writer);
        // A record that cannot be serialized is left out and marked unsaved, while the others go
        // on.
        if (writer.HasFailed())
            record->_MarkSaved(false);
        else
            contents.emplace_back(record, writer.Written());
    }
    Together& together = TheTogether();
    // One record alone needs no journal, unless one already stands: replaying that one later would
    // put older contents over this write.
    const bool journaled =
        !together.journal.empty() &&
        (contents.size() > 1 || together.journalStands || !together.unreplayed.empty());
    if (journaled) {
        // The new journal replaces the old one, so entries that no record has taken yet must be
        // carried over or they would be lost.
        std::vector<journal::Entry> entries = together.unreplayed;
        for (const auto& [record, bytes] : contents)
            entries.push_back({record->_filePath.filename().string(), bytes});
        if (!files::Write(together.journal, journal::Encode(entries))) {
            // Not one of them is written, so that a kill before the next try loses all or none.
            for (const auto& [record, bytes] : contents)
                record->_MarkSaved(false);
            return;
        }
        together.journalStands = true;
    }
    const Clock::time_point now = Clock::now();
    for (const auto& [record, bytes] : contents) {
        record->_MarkSaved(files::Write(record->_filePath, bytes));
        record->_writtenAt = now;
    }
    _RemoveJournalWhenDone();
}

// Keeps a record in the list at most once, however often its save fails.
void FileArchiveBase::_MarkSaved(bool saved) {
    std::vector<FileArchiveBase*>& unsaved = Unsaved();
    const auto found = std::ranges::find(unsaved, this);
    if (saved && found != unsaved.end())
        unsaved.erase(found);
    else if (!saved && found == unsaved.end())
        unsaved.push_back(this);
}

bool FileArchiveBase::RetryFailedSaves() {
    // Pointers are copied out because _SaveTogether erases from the held list; it adds the unsaved
    // records itself.
    std::vector<FileArchiveBase*> held;
    for (const HeldSave& save : Held())
        held.push_back(save.record);
    if (!Unsaved().empty() || !held.empty())
        _SaveTogether(std::move(held));
    return Unsaved().empty();
}

bool FileArchiveBase::HasUnsavedRecords() { return !Unsaved().empty(); }

bool FileArchiveBase::_OnLoad(ArchiveStream& reader) {
    int32_t signature = 0;
    int32_t version = 0;
    reader(signature, version);
    // A file cut short is refused here too: with 6 bytes the signature takes 4, the version cannot
    // be read and stays 0. The body is not touched, so the record keeps its cleared state.
    if (signature != _signature || version != kVersion)
        return false;
    _Transfer(reader);
    return !reader.HasFailed();
}

// With the default of five tail words, a file is 8 bytes of header, the body and 20 bytes of
// zeros. _OnLoad does not read the tail.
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
        // Works after a failed load because Load remembers the path first; the new file holds the
        // defaults or whatever was read before the damage.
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
