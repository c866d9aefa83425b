#include "engine/platform/files.h"

#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace {

using Files = EngineTest;
using Prefs = EngineTest;

/// A file beside the save folder, which the game must never write.
std::filesystem::path OutsideThe(const std::filesystem::path& folder) {
    return folder.parent_path() / (folder.filename().string() + "_outside");
}

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    using enum files::WriteStep;
    const auto path = platform.SaveFolder() / "record";
    const std::string old("old\0bytes", 9);
    ASSERT_TRUE(files::Write(path, old));

    for (const auto step : {Create, Fill, Close, Rename}) {
        const files::FailingWrites failing(step);
        EXPECT_FALSE(files::Write(path, "the new contents"));
        EXPECT_EQ(files::Read(path), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.SaveFolder()), {}), 1);
    }
}

TEST_F(Files, ALeftoverTemporaryFileDoesNotLeakIntoTheNextWrite) {
    const auto path = platform.SaveFolder() / "record";
    ASSERT_TRUE(files::Write(path.native() + ".tmp", "left by a kill"));
    EXPECT_EQ(files::Read(path), std::nullopt);

    ASSERT_TRUE(files::Write(path, "new"));
    EXPECT_EQ(files::Read(path), "new");
    EXPECT_TRUE(files::SyncFolder(platform.SaveFolder()));
}

TEST_F(Files, ALinkPlantedAtTheTemporaryNameLeavesItsTargetUntouched) {
    const auto path = platform.SaveFolder() / "record";
    const auto outside = OutsideThe(platform.SaveFolder());
    ASSERT_TRUE(files::Write(outside, "not the game's"));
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
        std::filesystem::remove(path);
        plant[i]();
        ASSERT_TRUE(files::Write(path, "saved")) << i;
        EXPECT_EQ(files::Read(path), "saved") << i;
        EXPECT_TRUE(files::Write(path, "again")) << i;
    }
    EXPECT_EQ(files::Read(outside), "not the game's");
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder()))
        asides += entry.path().filename().string().find(".not-a-file-") != std::string::npos;
    EXPECT_EQ(asides, 4);
    std::filesystem::remove(outside);
}

TEST_F(Files, FoldersAndMissingPlacesFailQuietly) {
    const auto missing = platform.SaveFolder() / "missing";
    EXPECT_EQ(files::Read(platform.SaveFolder()), std::nullopt);
    EXPECT_FALSE(files::Write(missing / "record", "x"));
    EXPECT_FALSE(files::SyncFolder(missing));
}

TEST_F(Prefs, SurviveAKillWithTheirTypes) {
    GetPreferences().SetInt("count", -12);
    GetPreferences().SetFloat("time", 480.1f);
    GetPreferences().SetString("odd:\nkey", "3:a\nend\n");
    GetPreferences().SetInt("gone", 1);
    GetPreferences().DeleteKey("gone");
    ReplaceEngine();

    EXPECT_EQ(GetPreferences().GetInt("count"), -12);
    EXPECT_EQ(GetPreferences().GetFloat("time"), 480.1f);
    EXPECT_EQ(GetPreferences().GetString("odd:\nkey"), "3:a\nend\n");
    EXPECT_EQ(GetPreferences().GetString("count", "other type"), "other type");
    EXPECT_FALSE(GetPreferences().HasKey("gone"));
}

TEST_F(Prefs, ADamagedFileReadsAsEmpty) {
    const auto path = platform.SaveFolder() / "preferences";
    GetPreferences().SetInt("a", 1);
    GetPreferences().SetString("b", "text");
    const std::string whole = *files::Read(path);

    for (size_t length = 0; length < whole.size(); ++length) {
        files::Write(path, whole.substr(0, length));
        EXPECT_FALSE(Preferences(path).HasKey("a")) << length;
    }
    for (const char* damage : {"x1:b1:1\n", "i1:b1:x\n", "s99999999999999999999:b\n"}) {
        files::Write(path, fmt::format("i1:a1:1\n{}end\n", damage));
        EXPECT_FALSE(Preferences(path).HasKey("a")) << damage;
    }
}

}  // namespace
