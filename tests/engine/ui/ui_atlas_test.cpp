#include "engine/ui/draw/ui_atlas.h"

#include <gtest/gtest.h>

namespace {

TexturePtr Picture(int side) { return Texture::Make(Bitmap({side, side}, Color::White())); }

TEST(UiAtlasTest, AFullSheetGrowsWithItsCellsInPlaceUntilItIsAsHighAsItCanBe) {
    UiAtlas atlas;
    const TexturePtr first = Picture(100);
    const Rect low = *atlas.Place(first);
    EXPECT_EQ(atlas.Size(), (IVec2{UiAtlas::kSide, UiAtlas::kLowest}));
    EXPECT_EQ(atlas.TakeChanges().size(), 1);

    // Too high for the sheet as it is.
    const TexturePtr tall = Picture(300);
    EXPECT_FALSE(atlas.Place(tall));
    EXPECT_TRUE(atlas.IsFull());
    atlas.Grow();
    ASSERT_FALSE(atlas.IsFull());
    EXPECT_GT(atlas.Size().y, UiAtlas::kLowest);
    const Rect high = *atlas.Place(first);
    EXPECT_EQ(high.min.x, low.min.x);
    const float lower = float(UiAtlas::kLowest) / float(atlas.Size().y);
    EXPECT_FLOAT_EQ(high.min.y, low.min.y * lower) << "the same texels, in a higher sheet";
    EXPECT_FLOAT_EQ(high.size.y, low.size.y * lower);
    EXPECT_TRUE(atlas.Place(tall));
    EXPECT_EQ(atlas.TakeChanges().size(), 1) << "the first cell is not copied again";

    while (atlas.Size().y < UiAtlas::kSide)
        atlas.Grow();
    atlas.Place(first);
    EXPECT_TRUE(atlas.TakeChanges().empty());
    atlas.Grow();
    EXPECT_EQ(atlas.Size().y, UiAtlas::kSide);
    atlas.Place(first);
    EXPECT_EQ(atlas.TakeChanges().size(), 1) << "a sheet as high as it can be starts anew";
}

// What a cover hides takes its cells, so that the cover's lie where they would over it, but its
// pictures are copied only once they show, and then once each, whatever changed in between.
TEST(UiAtlasTest, APicturePlacedForWhatIsHiddenIsCopiedOnlyOnceItShows) {
    UiAtlas atlas;
    const TexturePtr hidden = Picture(100);
    const Rect cell = *atlas.Place(hidden, false);
    const Rect next = *atlas.Place(Picture(100));
    EXPECT_GT(next.min.x, cell.min.x) << "after the hidden one's cell";
    EXPECT_EQ(atlas.TakeChanges().size(), 1);

    hidden->Edit();
    EXPECT_EQ(*atlas.Place(hidden, false), cell);
    EXPECT_TRUE(atlas.TakeChanges().empty());
    EXPECT_EQ(*atlas.Place(hidden), cell);
    EXPECT_EQ(*atlas.Place(hidden), cell);
    const std::vector<UiAtlas::Cell> changes = atlas.TakeChanges();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].texture, hidden);
    EXPECT_EQ(changes[0].revision, hidden->Revision());
    atlas.Place(hidden, false);
    EXPECT_TRUE(atlas.TakeChanges().empty()) << "once copied, it stays";
}

// A long scene's sheet holds what it shows now: a picture that has not been placed for a while lets
// its cell go, and the next pictures take its room before the sheet grows.
TEST(UiAtlasTest, ACellLongUnusedIsLetGoAndItsRoomTakenByTheNext) {
    UiAtlas atlas(UiAtlas::kLowest * 2);
    TexturePtr large = Picture(300);
    const TexturePtr kept = Picture(40);
    const Rect largeCell = *atlas.Place(large);
    atlas.Place(kept);
    atlas.TakeChanges();
    const std::weak_ptr<Texture> largeLeft = large;
    large.reset();

    atlas.LetGoOfUnused(UiAtlas::kUnusedSeconds / 2);
    const Rect keptCell = *atlas.Place(kept);
    EXPECT_FALSE(largeLeft.expired()) << "not yet";
    atlas.LetGoOfUnused(UiAtlas::kUnusedSeconds * 1.2);
    EXPECT_TRUE(largeLeft.expired()) << "the sheet no longer holds the texture";
    EXPECT_EQ(*atlas.Place(kept), keptCell) << "placed lately, so it stays where it was";
    EXPECT_TRUE(atlas.TakeChanges().empty());

    // Four pictures fill the room that the large one left, the first where it lay.
    const float texel = 1.0f / float(atlas.Size().x);
    const auto inside = [&](Vec2 point) {
        return glm::all(glm::greaterThanEqual(point, largeCell.min - texel)) &&
               glm::all(glm::lessThanEqual(point, largeCell.Max() + texel));
    };
    for (int i = 0; i < 4; ++i) {
        const TexturePtr next = Picture(140);
        const Rect cell = *atlas.Place(next);
        EXPECT_TRUE(inside(cell.min) && inside(cell.Max())) << i;
        if (i == 0)
            EXPECT_NEAR(cell.min.x, largeCell.min.x, texel);
    }
    EXPECT_EQ(atlas.Size().y, UiAtlas::kLowest * 2);
    EXPECT_FALSE(atlas.IsFull());
}

// An icon is painted again when its pixels are asked for after the sheet has taken them, so while
// anything may show it again its cell stays, unused or not.
TEST(UiAtlasTest, AnUnusedPictureKeepsItsCellWhileAnythingElseHoldsIt) {
    UiAtlas atlas;
    int paints = 0;
    TexturePtr icon = Texture::MakeRepaintable({64, 64}, [&] {
        ++paints;
        return Bitmap({64, 64}, Color::White());
    });
    const Rect cell = *atlas.Place(icon);
    for (const UiAtlas::Cell& change : atlas.TakeChanges())
        change.Pixels();
    icon->LetPixelsGo();

    atlas.LetGoOfUnused(UiAtlas::kUnusedSeconds * 2);
    EXPECT_EQ(*atlas.Place(icon), cell);
    EXPECT_TRUE(atlas.TakeChanges().empty());
    EXPECT_EQ(paints, 1);

    const std::weak_ptr<Texture> left = icon;
    icon.reset();
    atlas.LetGoOfUnused(UiAtlas::kUnusedSeconds * 4);
    EXPECT_TRUE(left.expired());
}

// A small picture that takes the end of a taller shelf leaves the room above it to the next.
TEST(UiAtlasTest, APictureInATallerShelfLeavesTheRoomAboveItToTheNext) {
    UiAtlas atlas;
    atlas.Place(Picture(200));
    const Rect beside = *atlas.Place(Picture(60));  // Too high for a shelf of its own below.
    const Rect above = *atlas.Place(Picture(40));
    const Vec2 texel = 1.0f / Vec2(atlas.Size());
    EXPECT_FLOAT_EQ(above.min.x, beside.min.x);
    EXPECT_NEAR(above.min.y, beside.min.y + 80 * texel.y, texel.y / 2) << "on top of its cell";
    EXPECT_EQ(atlas.Size().y, UiAtlas::kLowest);
    EXPECT_FALSE(atlas.IsFull());
}

}  // namespace
