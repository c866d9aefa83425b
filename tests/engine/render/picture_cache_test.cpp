/*
 * Paints a large icon with and without a cache folder and checks that the cache changes the cost
 * but not the picture. Each test first paints a reference while nothing is kept, then calls KeepIn
 * and asks for the same icon again. The counts tell whether it was read or painted, and the
 * folder's files show what was kept. Damaged files and a folder that cannot be made must both end
 * in painting.
 */
#include "engine/render/picture_cache.h"

#include "engine/mesh/shapes.h"
#include "engine/platform/build_id.h"
#include "engine/platform/files.h"
#include "engine/render/icon.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// A large icon, painted or read with the cache as it stands, and the folder that keeps it.
class PictureCache : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProgramBuildId().empty()) << "without a build id nothing is kept";
        ASSERT_TRUE(picture_cache::Folder().empty()) << "a test or tool keeps nothing unless told";
    }
    void TearDown() override {
        // The folder is a setting shared by the whole program, so it is cleared here, or the next
        // test would fail its check in SetUp.
        picture_cache::KeepIn({});
        EngineTest::TearDown();
    }

    static std::vector<Color32> Icon() {
        const SpritePtr icon = MakeIcon(
            [] {
                // The two halves differ in colour, so the comparison covers more than one flat
                // shade.
                return ToMesh(shapes::Sphere(3, kRed).PaintedFaces(
                    [](Vec3 at) { return at.z > 0 ? kRed : kBlue; }));
            },
            {.size = kLeastKeptIconSize});
        return icon->texture->Pixels().pixels;
    }

    /// The files that the cache holds.
    std::vector<std::filesystem::path> Kept() const {
        std::vector<std::filesystem::path> kept;
        std::error_code error;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "pictures", error))
            kept.push_back(entry.path());
        return kept;
    }

    /// What the next icon does: read it, or paint it.
    static picture_cache::Counts CountsOf(const std::function<void()>& act) {
        // The counts run on through the program, so the difference is what this one act did.
        const picture_cache::Counts before = picture_cache::CountsSoFar();
        act();
        const picture_cache::Counts after = picture_cache::CountsSoFar();
        return {.read = after.read - before.read, .painted = after.painted - before.painted};
    }

    const std::filesystem::path folder = platform.SaveFolder() / "cache";
};

TEST_F(PictureCache, AKeptIconIsThePaintedOneToTheByteAndOtherBuildsAreCleared) {
    const std::vector<Color32> painted = Icon();
    picture_cache::KeepIn(folder);
    std::filesystem::create_directories(folder / "pictures");
    // The name starts with another build's id, which is how the cache can tell that the file is
    // not its own.
    const auto otherBuild = folder / "pictures" / "0badc0de-0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(files::Write(otherBuild, "a picture of an older build"));

    picture_cache::Counts counts = CountsOf([&] { EXPECT_TRUE(Icon() == painted); });
    EXPECT_EQ(counts.painted, 1);
    // The painted icon was written and the other build's file removed, which leaves one.
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_TRUE(Kept()[0].filename().native().starts_with(ProgramBuildId()));

    counts = CountsOf([&] { EXPECT_TRUE(Icon() == painted); });
    EXPECT_EQ(counts.read, 1);
    EXPECT_EQ(counts.painted, 0);

    // Another picture has a file of its own.
    CountsOf([] {
        MakeIcon([] { return ToMesh(shapes::Sphere(3, kBlue)); }, {.size = kLeastKeptIconSize})
            ->texture->Pixels();
    });
    EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(PictureCache, ADamagedOrShortFileIsPaintedAgainAndMended) {
    const std::vector<Color32> painted = Icon();
    picture_cache::KeepIn(folder);
    Icon();
    ASSERT_EQ(Kept().size(), 1u);
    const std::filesystem::path file = Kept()[0];
    const std::string whole = *files::Read(file);

    // One changed bit in the middle leaves the length as it was, so this damage shows in the
    // content alone.
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 1;
    // Besides the changed bit, the cases are a file one byte short, half a file, an empty one and
    // one that is a byte too long.
    const std::string cases[] = {flipped, whole.substr(0, whole.size() - 1),
                                 whole.substr(0, whole.size() / 2), "", whole + "x"};
    for (const std::string& damaged : cases) {
        ASSERT_TRUE(files::Write(file, damaged));
        const picture_cache::Counts counts =
            CountsOf([&] { EXPECT_TRUE(Icon() == painted) << damaged.size(); });
        EXPECT_EQ(counts.painted, 1) << damaged.size();
        // The mended file equals the first to the byte, so painting and writing the same icon
        // again must give the same bytes.
        EXPECT_EQ(files::Read(file), whole) << damaged.size();
    }
}

TEST_F(PictureCache, AFolderThatCannotBeMadeOnlyMeansPainting) {
    const std::vector<Color32> painted = Icon();
    ASSERT_TRUE(files::Write(platform.SaveFolder() / "plain", "a file, not a folder"));
    // The parent of this folder is a plain file, so the folder cannot be created.
    picture_cache::KeepIn(platform.SaveFolder() / "plain" / "cache");
    // The second round paints as well, since the first could keep nothing for it to read.
    for (int launch = 0; launch < 2; ++launch) {
        const picture_cache::Counts counts = CountsOf([&] { EXPECT_TRUE(Icon() == painted); });
        EXPECT_EQ(counts.painted, 1);
    }
}

}  // namespace
