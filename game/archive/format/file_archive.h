#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class ArchiveStream;

/// A save record: one small file of a signature, a version, a body and a tail of reserved zeros.
///
/// What is in memory is the truth; the file is read once, at start-up. A mutator that takes
/// `updateArchive` rewrites the file at once when the flag is set, unless it refuses. After
/// changing a plain field, call `Save`.
///
/// Pointers and references into a record are good until its next change: keep the key and look it
/// up again.
class FileArchiveBase {
public:
    FileArchiveBase(const FileArchiveBase&) = delete;
    FileArchiveBase& operator=(const FileArchiveBase&) = delete;
    virtual ~FileArchiveBase();

    /// Each resets the record to its defaults, without saving.
    void Cleanup() { _OnClear(); }
    void Initialize() { _OnClear(); }
    void Uninitialize() { _OnClear(); }

    /// Remembers the path, clears the record and reads it. False for a missing, foreign or damaged
    /// file; what was read before the damage stays. A file that is there but cannot be read, or
    /// that is refused, is first moved aside under a name that says so, for the player to keep.
    bool Load(const std::filesystem::path& strPath);

    /// False, with the old file left whole, when writing fails or `Load` never gave the record a
    /// path. A record whose file could not be written is remembered until a save succeeds, and
    /// saved together with the next one. While an ArchiveTransaction lives, the write waits for
    /// its end. A record saved again within `SetLeastWritePeriod` of its last write is held and
    /// written once that has passed, with what it holds then, so that one that changes in every
    /// frame reaches the disk about once in it; it is written when it goes, too.
    bool Save();
    /// None by default: every save is written at once.
    static void SetLeastWritePeriod(std::chrono::milliseconds period);

    /// Writes the first held record whose time has come; each frame, so that they are spread.
    static void WriteHeldSaves();
    /// Saves again every record whose last save failed, as when the disk was full, and writes every
    /// held one. True when none is left unsaved.
    static bool RetryFailedSaves();
    static bool HasUnsavedRecords();

    /// Before the records of `folder` are loaded: finishes writing what a change of several
    /// records left half-written when the game was killed (see journal.h). From then on, records
    /// that are saved together go through the journal in that folder.
    static void ReplayJournal(const std::filesystem::path& folder);
    /// Once every record is loaded: forgets what of the journal no record took.
    static void FinishReplay();
    /// Records are written one by one again, as for a folder of records without a manager.
    static void CloseJournal();

    /// The same on a stream. A failed load clears the record.
    bool Load(ArchiveStream& reader);
    void Save(ArchiveStream& writer) { _OnSave(writer); }

protected:
    explicit FileArchiveBase(int32_t signature, int tailWords = 5)
        : _signature(signature), _tailWords(tailWords) {}

    virtual void _OnClear() = 0;

    /// Reads or writes the body, whichever the stream does.
    virtual void _Transfer(ArchiveStream& io) = 0;

    void _SaveIf(bool updateArchive) {
        if (updateArchive)
            Save();
    }

    /// Ends a mutator: saves a change when asked, and hands back whether there was one.
    bool _Commit(bool changed, bool updateArchive) {
        _SaveIf(changed && updateArchive);
        return changed;
    }

private:
    friend class ArchiveTransaction;

    /// Writes the records, and every one whose save failed before, as one change: through the
    /// journal when they are more than one.
    static void _SaveTogether(std::vector<FileArchiveBase*> records);
    static void _RemoveJournalWhenDone();
    /// True when the save folder had gone and is there again: every record must be written.
    static bool _RemakeFolderIfGone();

    bool _OnLoad(ArchiveStream& reader);
    void _OnSave(ArchiveStream& writer);
    void _MoveAside(std::string_view why) const;
    void _MarkSaved(bool saved);
    /// Writes what it held, as it was then, when it has no other chance.
    void _WriteHeld();

    int32_t _signature;
    int _tailWords;
    std::filesystem::path _filePath;
    std::chrono::steady_clock::time_point _writtenAt;
};

/// While one lives, the records that are saved reach the disk together when it ends, whatever
/// moment a kill comes at: everything as before, or everything after. A purchase that saves the
/// goods and the money holds one for its whole change. One made inside another joins it.
class ArchiveTransaction {
public:
    ArchiveTransaction();
    ~ArchiveTransaction();
    ArchiveTransaction(const ArchiveTransaction&) = delete;
    ArchiveTransaction& operator=(const ArchiveTransaction&) = delete;
};

/// Records that belong together and whose files share a base name.
class FileArchiveGroup {
public:
    /// Loads each member from `strPath` plus its suffix, and saves at once each one that fails.
    /// True when all loaded.
    bool Load(const std::filesystem::path& strPath);

    /// Tries every member; true when all were written.
    bool Save();

protected:
    struct Member {
        FileArchiveBase& record;
        std::string_view suffix;
    };

    ~FileArchiveGroup() = default;
    virtual std::vector<Member> _Members() = 0;
};
