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

}  // namespace
