/*
 * Checks level progression, its save files and the level data lookup by running them against an
 * in-memory set of numbered maps. The fixture's Launch builds a fresh engine and manager while the
 * save folder carries over, so calling it again stands for restarting the game. Play then steps
 * through levels and reports their paths, and needs a Launch before it. The last two tests work
 * without Launch.
 */
#include "engine/platform/files.h"
#include "game/flow/levels/level_data_asset_manager.h"
#include "game/flow/levels/level_manager.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Marks the root of each map template, so that a loaded map can be asked for by type and counted.
class Map : public Component {};

class Levels : public EngineTest {
protected:
    /// Launches a game that ships that many maps.
    void Launch(int maps, int bonusMaps = 0) {
        // Comes first because the templates and the manager below must belong to the new engine.
        ReplaceEngine();
        const auto addMaps = [](const char* folder, int count) {
            for (int number = 1; number <= count; ++number)
                GetResources().AddTemplate(fmt::format("{}/Level{}", folder, number),
                                           [](Node& root) { root.Add<Map>(); });
        };
        addMaps("Levels", maps);
        addMaps("Bonus", bonusMaps);
        levels = CreateNode("Hub").Add<LevelManager>();
        levels->InitializeFileName({}, {"order", "status", "Levels", "Bonus", "Level"});
        // Bonus levels stay off unless a test ships some, and the switch is set before Initialize
        // runs.
        levels->_VirtualManagerOf({})._UseBonusLevel = bonusMaps > 0;
        levels->Initialize();
    }

    /// Clears that many levels and returns their paths.
    std::vector<std::string> Play(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            // Read before moving on, since the current path changes with the level.
            paths.push_back(levels->GetPathOfCurrentPlayingLevel());
            levels->NotifyCurrentLevelCleared();
            levels->MoveToNextVirtualLevel();
        }
        return paths;
    }

    // Gives the raw bytes of the words in host order. The explicit length keeps zero bytes, so
    // seven words make 28 characters.
    static std::string Words(const std::vector<int32_t>& words) {
        return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(int32_t)};
    }

    Ref<LevelManager> levels;
};

TEST_F(Levels, AreKeptAcrossLaunchesAndStartOverWhenAllAreCleared) {
    Launch(3);
    EXPECT_THAT(Play(1), ElementsAre("Levels/Level1"));
    EXPECT_EQ(files::Read(platform.SaveFolder() / "order"), Words({0x4829CA3A, 1, 3, 3, 0, 1, 2}));
    EXPECT_EQ(files::Read(platform.SaveFolder() / "status"),
              Words({0x329DE4F1, 1, 0, 0, 1, -1, 1, 0, 0, 0}));

    Launch(3);
    EXPECT_THAT(Play(3), ElementsAre("Levels/Level2", "Levels/Level3", "Levels/Level1"));
    // One level cleared in the first launch plus three here.
    EXPECT_EQ(levels->GetCurrentVirtualLevelIndex(), 4);

    Launch(4);
    // The newly shipped map comes next, ahead of a second pass over Level2 and Level3.
    EXPECT_THAT(Play(2), ElementsAre("Levels/Level4", "Levels/Level1"));
}

TEST_F(Levels, EveryFifthIsABonusLevelWhenThoseAreOn) {
    Launch(9, 2);
    Play(3);
    EXPECT_THAT(Play(3), ElementsAre("Levels/Level4", "Bonus/Level1", "Levels/Level5"));
    // Six levels are cleared by now, one of them a bonus level, which leaves five normal ones.
    EXPECT_EQ(levels->GetCurrentVirtualLevelIndexOfNormal(), 5);
    // These are levels seven to ten, so the last one falls on the second multiple of five.
    EXPECT_EQ(Play(4).back(), "Bonus/Level2");
}

TEST_F(Levels, DamagedFilesStillLeadToAMap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<const char*, std::string> damages[] = {
        {"order", Words({0x4829CA3A, 1, 1, 1, 77})},
        {"order", Words({0x4829CA3A, 1, kMost, 1, 0})},
        {"order", Words({0x4829CA3A, 1, 1, kMost})},
        {"status", Words({0x329DE4F1, 1, -kMost, 0, 5, 0, 0, 0, 0, 0})},
        {"status", Words({0x329DE4F1, 1, kMost, kMost, -3, 0, 0, 0, 0, 0})},
        {"status", Words({0x329DE4F1, 1, 0, 0, -3, 0, 0, 0, 0, 0})},
        {"status", "junk"},
    };
    Launch(1);
    for (const auto& [name, contents] : damages) {
        // Written before the launch so that the new manager meets the damaged file.
        files::Write(platform.SaveFolder() / name, contents);
        Launch(1);
        EXPECT_THAT(Play(2), ElementsAre("Levels/Level1", "Levels/Level1"));
    }
}

TEST_F(Levels, AMapWithoutTheAskedComponentIsNotLeftStanding) {
    Launch(1);
    Node& parent = CreateNode("MapRoot");
    EXPECT_EQ(levels->LoadCurrentLevelAndInstall<LevelManager>({}, &parent), nullptr);
    EXPECT_NE(levels->LoadCurrentLevelAndInstall<Map>({}, &parent), nullptr);
    // The count follows some frames, so a removal put off until then still passes.
    RunFrames();
    EXPECT_EQ(parent.GetAllInChildren<Map>().size(), 1u);
}

TEST(NumberedResources, AreCountedInFewTests) {
    for (const int count : {0, 1, 2, 4999, 9999, 10000}) {
        int tests = 0;
        EXPECT_EQ(CountNumberedResources([&](int number) { return ++tests, number <= count; }),
                  count);
        // Counting one by one would take 10001 calls for 10000.
        EXPECT_LE(tests, 17);
    }
}

TEST_F(Levels, DataWrapsAroundAndAMalformedAssetReadsAsMissing) {
    int number = 0;
    for (const char* json :
         {"{}", R"({"LevelDifficulty": 3, "other": []})", R"({"LevelDifficulty": )"})
        GetResources().Add<std::string>(fmt::format("LevelAssetData/LevelAsset_{}", ++number),
                                        [json] { return json; });
    auto& assets = CreateNode("Hub").Add<LevelDataAssetManager>();
    assets.Initialize();
    const auto dataOf = [&](int index) {
        return assets.GetLevelDataAssetByVirtualLevelIndex(KQGameMode::Normal, index);
    };

    EXPECT_EQ(dataOf(0).value().LevelDifficulty, KQLevelDifficulty::Normal);
    // With three assets, index 7 wraps to 7 % 3 = 1, which is LevelAsset_2 because asset names
    // start at 1.
    EXPECT_EQ(dataOf(7).value().GetRealLevelIndex(), 1);
    EXPECT_EQ(
        KQJSONLevelData::JsonToObject(dataOf(7).value().ObjectToJSON()).value().LevelDifficulty,
        KQLevelDifficulty::Hard);
    // Index 2 is the cut-off JSON; a negative index gives nothing instead of wrapping.
    EXPECT_FALSE(dataOf(2));
    EXPECT_FALSE(dataOf(-1));
    EXPECT_FALSE(assets.GetLevelDataAssetByRealLevelIndex(KQGameMode::None, 0));
}

}  // namespace
