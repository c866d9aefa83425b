/*
 * Checks that a save survives failed writes and kills, that a save folder has one holder at a
 * time, where the user's folders lie, and that preferences outlast damage to their file. A write
 * fills a temporary file, named like the target with .tmp added, and renames it last, so several
 * tests plant something at one of those two names and then read the record back. Preferences live
 * in one file in the same save folder. What a test puts beside that folder it removes itself.
 */
#include "engine/platform/files.h"

#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

#include <pwd.h>
#include <unistd.h>

namespace {

using Files = EngineTest;
using Prefs = EngineTest;

/// A file beside the save folder, which the game must never write.
std::filesystem::path OutsideThe(const std::filesystem::path& folder) {
    // Takes its name from the save folder, so different save folders get different neighbours.
    return folder.parent_path() / (folder.filename().string() + "_outside");
}

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    using enum files::WriteStep;
    const auto path = platform.SaveFolder() / "record";
    // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Without it the string
    // would end after "old".
    const std::string old("old\0bytes", 9);
    ASSERT_TRUE(files::Write(path, old));

    for (const auto step : {Create, Fill, Close, Rename}) {
        // The failure is in force for as long as this object lives, which is one round of the
        // loop.
        const files::FailingWrites failing(step);
        EXPECT_FALSE(files::Write(path, "the new contents"));
        EXPECT_EQ(files::Read(path), old);
        // The record and the folder's lock.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.SaveFolder()), {}), 2);
    }
}

// The reason a write fails is the system's own, so that the player is told the real one.
TEST_F(Files, AFailedWriteSaysWhyWhereTheSystemDoes) {
    const std::filesystem::path folder = platform.SaveFolder();
    // 300 characters are more than the 255 bytes that common Linux file systems allow in a name.
    const struct {
        std::filesystem::path path;
        files::WriteFailure failure;
    } cases[] = {
        {folder / std::string(300, 'n'), files::WriteFailure::NameTooLong},
        {folder / "missing" / "record", files::WriteFailure::FolderGone},
    };
    for (const auto& [path, failure] : cases) {
        EXPECT_FALSE(files::Write(path, "bytes"));
        EXPECT_EQ(files::LastWriteFailure(), failure) << path.filename();
        EXPECT_NE(files::LastWriteError(), 0);
    }
}

TEST_F(Files, ALeftoverTemporaryFileDoesNotLeakIntoTheNextWrite) {
    const auto path = platform.SaveFolder() / "record";
    // Stands for a write that was killed before its rename. Its contents must not pass for the
    // record.
    ASSERT_TRUE(files::Write(path.native() + ".tmp", "left by a kill"));
    EXPECT_EQ(files::Read(path), std::nullopt);

    ASSERT_TRUE(files::Write(path, "new"));
    // Shorter than the leftover on purpose: writing over it without emptying it first would give
    // "newt by a kill".
    EXPECT_EQ(files::Read(path), "new");
    EXPECT_TRUE(files::SyncFolder(platform.SaveFolder()));
}

TEST_F(Files, ALinkPlantedAtTheTemporaryNameLeavesItsTargetUntouched) {
    const auto path = platform.SaveFolder() / "record";
    const auto outside = OutsideThe(platform.SaveFolder());
    ASSERT_TRUE(files::Write(outside, "not the game's"));
    // If the write followed this link, it would fill the file outside, and the rename would then
    // put the link itself in the record's place.
    std::filesystem::create_symlink(outside, path.native() + ".tmp");

    ASSERT_TRUE(files::Write(path, "new"));
    EXPECT_EQ(files::Read(outside), "not the game's");
    EXPECT_EQ(files::Read(path), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    std::filesystem::remove(outside);
}

TEST_F(Files, AFolderOrALinkAtEitherNameIsMovedAsideAndTheRecordSaves) {
    const auto path = platform.SaveFolder() / "record";
    const auto outside = OutsideThe(platform.SaveFolder());
    ASSERT_TRUE(files::Write(outside, "not the game's"));
    const std::function<void()> plant[] = {
        [&] { std::filesystem::create_directories(path / "inside"); },
        [&] { std::filesystem::create_directories(path.native() + ".tmp"); },
        [&] { std::filesystem::create_symlink(outside, path); },
        [&] { std::filesystem::create_symlink(platform.SaveFolder(), path.native() + ".tmp"); },
    };
    for (size_t i = 0; i < std::size(plant); ++i) {
        // Clears the record of the round before, since a link cannot be created at a name that is
        // taken. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        plant[i]();
        ASSERT_TRUE(files::Write(path, "saved")) << i;
        EXPECT_EQ(files::Read(path), "saved") << i;
        // A second write finds an ordinary file and must set nothing more aside, or the count
        // below would exceed four.
        EXPECT_TRUE(files::Write(path, "again")) << i;
    }
    EXPECT_EQ(files::Read(outside), "not the game's");
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder()))
        asides += entry.path().filename().string().find(".not-a-file-") != std::string::npos;
    // One for each thing planted. Two that were given the same name would show up here as fewer.
    EXPECT_EQ(asides, 4);
    std::filesystem::remove(outside);
}

TEST_F(Files, FoldersAndMissingPlacesFailQuietly) {
    const auto missing = platform.SaveFolder() / "missing";
    EXPECT_EQ(files::Read(platform.SaveFolder()), std::nullopt);
    // A write does not create the folder it is meant for.
    EXPECT_FALSE(files::Write(missing / "record", "x"));
    EXPECT_FALSE(files::SyncFolder(missing));
}

TEST_F(Files, ASaveFolderIsHeldByOnePlatformAtATime) {
    using enum files::FolderLock::Outcome;
    EXPECT_THROW(HeadlessPlatform({.saveFolder = platform.SaveFolder()}), SaveFolderInUse);
    // The lock also keeps out a second holder within the same process.
    EXPECT_EQ(files::FolderLock(platform.SaveFolder()).Result(), HeldByAnother);
    EXPECT_EQ(files::FolderLock(platform.SaveFolder() / "missing").Result(), Unlockable);

    const auto other = OutsideThe(platform.SaveFolder());
    {
        // Nothing has made this folder yet, and a missing one cannot be locked, so the platform
        // must create it before it takes the lock.
        const HeadlessPlatform first({.saveFolder = other});
        EXPECT_EQ(files::FolderLock(other).Result(), HeldByAnother);
    }
    // The platform above let go at the end of its block. This lock is a temporary and is gone by
    // the end of the line, before the folder is removed.
    EXPECT_EQ(files::FolderLock(other).Result(), Held);
    std::filesystem::remove_all(other);
}

/// Sets an environment variable, or unsets it for nothing, until it goes.
class SetVariable {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object, as a literal
    // does.
    SetVariable(const char* name, const char* value) : _name(name) {
        // Copied, because the text that getenv points to may change once the variable is set.
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was unset before is unset again rather than left empty, which programs may
    // tell apart.
    ~SetVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the old value a second time, perhaps over a newer one.
    SetVariable(const SetVariable&) = delete;
    SetVariable& operator=(const SetVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolder, FollowsTheXdgRulesAndIsNeverRelative) {
    // The home folder from the password database, used when HOME is unset or relative. It is
    // copied into a path at once, as later calls may overwrite the entry.
    const std::filesystem::path database = getpwuid(getuid())->pw_dir;
    // A relative or empty variable counts as unset. For instance "relative/data" is passed over
    // and the folder comes from HOME.
    const struct {
        const char* variable;
        const char* value;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"XDG_DATA_HOME", "/data", "/home/someone", "/data"},
        {"XDG_DATA_HOME", "relative/data", "/home/someone", "/home/someone/.local/share"},
        {"XDG_DATA_HOME", nullptr, "/home/someone", "/home/someone/.local/share"},
        {"XDG_DATA_HOME", "", nullptr, database / ".local" / "share"},
        {"XDG_DATA_HOME", nullptr, "relative", database / ".local" / "share"},
        {"XDG_CACHE_HOME", "/cache", "/home/someone", "/cache"},
        {"XDG_CACHE_HOME", "relative/cache", "/home/someone", "/home/someone/.cache"},
        {"XDG_CACHE_HOME", nullptr, nullptr, database / ".cache"},
    };
    for (const auto& test : cases) {
        // Both variables are put back at the end of each round, so no case sees the values of
        // another.
        const SetVariable folder(test.variable, test.value);
        const SetVariable home("HOME", test.home);
        const bool data = std::string_view(test.variable) == "XDG_DATA_HOME";
        EXPECT_EQ(data ? files::UserDataFolder() : files::UserCacheFolder(), test.expected)
            << test.variable << "=" << (test.value ? test.value : "unset") << ", "
            << (test.home ? test.home : "unset");
    }
}

TEST_F(Prefs, SurviveAKillWithTheirTypes) {
    GetPreferences().SetInt("count", -12);
    GetPreferences().SetFloat("time", 480.1f);
    // Key and value contain colons, line breaks and the file's own closing word, so they come back
    // only if the reader goes by the stored lengths and not by separators.
    GetPreferences().SetString("odd:\nkey", "3:a\nend\n");
    GetPreferences().SetInt("gone", 1);
    GetPreferences().DeleteKey("gone");
    // Nothing asks for a save before this, so each change must have reached the file by itself.
    ReplaceEngine();

    EXPECT_EQ(GetPreferences().GetInt("count"), -12);
    EXPECT_EQ(GetPreferences().GetFloat("time"), 480.1f);
    EXPECT_EQ(GetPreferences().GetString("odd:\nkey"), "3:a\nend\n");
    // A key held as another type gives the default, with no conversion.
    EXPECT_EQ(GetPreferences().GetString("count", "other type"), "other type");
    EXPECT_FALSE(GetPreferences().HasKey("gone"));
}

TEST_F(Prefs, ADamagedFileKeepsWhatCanBeReadAndIsKeptAside) {
    const auto path = platform.SaveFolder() / "preferences";
    const auto asides = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder()))
            count += entry.path().filename().string().starts_with("preferences.");
        return count;
    };
    GetPreferences().SetInt("a", 1);
    GetPreferences().SetString("b", "text");
    const std::string whole = *files::Read(path);

    // Cut off anywhere: the entries before the cut stay.
    for (size_t length = 0; length < whole.size(); ++length) {
        files::Write(path, whole.substr(0, length));
        // The first 's' begins the entry of b, so a cut there or later leaves the entry of a
        // whole, its line break included. One character less and a is not read.
        EXPECT_EQ(Preferences(path).HasKey("a"), length >= whole.find('s')) << length;
    }
    // The first three spoil a line of their own: an unknown type, a value that is no number, and a
    // length too big for 64 bits. The last has no line break, so its value of one character takes
    // the 'i' of the next entry, and z is lost with it.
    const struct {
        const char* damage;
        bool keepsTheNext;
    } cases[] = {{"x1:b1:1\n", true},
                 {"i1:b1:x\n", true},
                 {"s99999999999999999999:b\n", true},
                 {"i1:c1:", false}};
    for (const auto& [damage, keepsTheNext] : cases) {
        files::Write(path, fmt::format("i1:a1:1\n{}i1:z1:2\nend\n", damage));
        const Preferences read(path);
        EXPECT_EQ(read.GetInt("a"), 1) << damage;
        EXPECT_EQ(read.HasKey("z"), keepsTheNext) << damage;
        // Reading a damaged file also repairs it, so this second reading finds a whole one and
        // sets nothing aside.
        EXPECT_EQ(Preferences(path).GetInt("a"), 1) << "written back whole after " << damage;
    }
    const int damaged = asides();
    // One for each cut and each case. The cuts run from an empty file to one that lacks just its
    // last character, and all of them count as damaged.
    EXPECT_EQ(damaged, int(whole.size() + std::size(cases)));

    std::filesystem::remove(path);
    // A folder in the file's place is set aside like a damaged file.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Preferences(path).HasKey("a"));
    EXPECT_EQ(asides(), damaged + 1);
}

}  // namespace
