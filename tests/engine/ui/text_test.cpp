/*
 * Follows text from markup through layout to the glyphs' pictures. The first tests parse tags into
 * coloured characters, the next measure and wrap lines, and the last look at fonts, fallbacks and
 * distance fields. Expected widths are mostly measured with the same layout code and not written
 * as numbers, so they do not depend on a font's exact metrics.
 */
#include "engine/ui/draw/distance_field.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using TextTest = UiTest;

// Measures at size 100, the size that the wrapping test uses too, so that its widths can serve as
// a box there.
float WidthOf(std::string_view text) { return LayOutText(text, {.fontSize = 100}, {0, 0}).size.x; }

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    // Eight digits carry the alpha last, so c is green with alpha 0. Each closing tag returns to
    // the colour outside it: d is red again and e has none.
    const auto characters = ParseMarkup("a<#ff0000>b<color=#00ff0000>c</color>d</color></color>e");
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_FALSE(characters[0].color || characters[4].color);
    EXPECT_EQ(characters[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(characters[2].color, Color::Hex(0x00ff00, 0));
    EXPECT_EQ(characters[3].color, Color::Hex(0xff0000));

    // Broken tags and invalid UTF-8 both come through as one character per byte, so nothing that
    // was typed disappears.
    for (std::string_view text : {"1 < 2 > 0", "<#12>", "<#gggggg>", "<#ff0000", "\xff\xe2\x82"})
        EXPECT_EQ(ParseMarkup(text).size(), text.size()) << text;
    EXPECT_EQ(ParseMarkup("é🌭").back().code, U'🌭');
    // The line feed becomes a space, and the lone "<" survives because it opens no tag.
    EXPECT_EQ(PlainText("Make a <#ff0000>Classic\nDog</color> < 2"), "Make a Classic Dog < 2");
}

TEST_F(TextTest, WidthsAreKernedAndIgnoreTags) {
    // The pair must be over 2 units narrower than its letters measured apart, which takes kerning
    // and not mere rounding.
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 2);
    EXPECT_EQ(WidthOf("<#00ff00>To</color>"), WidthOf("To"));
    EXPECT_EQ(LayOutText("", {}, {100, 100}).size, Vec2(0, 0));
}

TEST_F(TextTest, WrapsAtSpacesAndLineFeedsAndInsideTooLongAWord) {
    // The box is exactly as wide as "hot dog", so the first case must not wrap although it leaves
    // no room to spare.
    const float room = WidthOf("hot dog");
    const TextFormat format{.fontSize = 100, .wrap = true, .lineHeight = 1};
    // The empty line between two line feeds counts, so the third case has 3 lines. The last has no
    // space to break at and is split inside the word.
    const std::pair<const char*, float> cases[] = {
        {"hot dog", 1}, {"hot dog hot dog hot", 3}, {"a\n\nb", 3}, {"hotdoghotdog", 2}};
    for (const auto& [text, lines] : cases) {
        const Vec2 size = LayOutText(text, format, {room, 0}).size;
        EXPECT_EQ(size.y, lines * 100) << text;
        EXPECT_LE(size.x, room + 0.2f) << text;
    }
}

TEST_F(TextTest, AlignsAndShrinksToItsBoxButNotBelowItsLeast) {
    auto& label = AddArea(*screen, {300, 60}).Add<Label>();
    label.format = {.fontSize = 50, .minFontSize = 20, .align = TextAlign::Right};
    label.SetText("OK");
    EXPECT_EQ(label.Layout().fontSize, 50);
    // Aligned right, the first glyph starts at the box's width less the text's.
    EXPECT_FLOAT_EQ(label.Layout().glyphs.front().pen.x, 300 - label.RenderedSize().x);

    label.SetText("Double sausage hot dog");
    // The text has been shrunk to between 280 and 300, just fitting the box. PreferredSize still
    // gives the width at the full font size.
    EXPECT_NEAR(label.RenderedSize().x, 290, 10);
    EXPECT_GT(label.PreferredSize().x, 400);
    // No permitted size fits this box, so the text stays at the least size of 20 and runs over the
    // edge.
    label.GetRect().SetSize({10, 10});
    EXPECT_EQ(label.Layout().fontSize, 20);
}

TEST_F(TextTest, FallsBackToOtherFontsAndReportsWhatNoneHas) {
    const TextLayout layout = LayOutText("Ж🌭漢", {}, {0, 0});
    // Three characters give two glyphs: the last is in none of the fonts and is left out.
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FALSE(layout.glyphs[0].glyph->IsEmoji());
    EXPECT_TRUE(layout.glyphs[1].glyph->IsEmoji());
    EXPECT_EQ(fonts::EmojiSprite("a"), nullptr);
    // One fault for the character without a glyph and one for the letter that has no emoji sprite.
    EXPECT_EQ(Faults().Take().size(), 2u);
}

// A glyph's distance field is made when it is first read, at the size that it was given before:
// one of another size is a content fault. The figure's inside reaches the edges of the bitmap that
// the field was made from, and the spread lies about it.
TEST_F(TextTest, AGlyphsFieldIsMadeOnFirstReadAtTheSizeThatItWasGiven) {
    for (const char32_t code : std::u32string_view(U"AgQj.,|~%@W\u0416\u00e9\u20ac")) {
        const Glyph* glyph = fonts::FindGlyph(code);
        ASSERT_TRUE(glyph) << int(code);
        const Glyph::Picture& picture = glyph->GetPicture();
        ASSERT_TRUE(picture.sprite) << int(code);
        const Bitmap& field = picture.sprite->texture->Pixels();
        // The bounds start inside out, so the first inside texel sets both. A field with no inside
        // leaves them that way and fails the checks below.
        IVec2 low = field.size;
        IVec2 high{-1};
        for (int y = 0; y < field.size.y; ++y)
            for (int x = 0; x < field.size.x; ++x)
                if (field.At(x, y).a >= 128) {
                    low = glm::min(low, IVec2{x, y});
                    high = glm::max(high, IVec2{x, y});
                }
        // Its edge is found to within a texel or two of the bitmap's.
        const auto near = [](IVec2 a, IVec2 b) {
            // Compares each axis by itself and allows a difference of up to 2 texels.
            return glm::all(glm::lessThanEqual(glm::abs(a - b), IVec2{2}));
        };
        // The figure begins one spread in from the low edges. On the high side the last inside
        // texel has the index size - spread - 1, as indices start at 0.
        EXPECT_TRUE(near(low, IVec2{kFieldSpread})) << int(code) << " " << low.x << "," << low.y;
        EXPECT_TRUE(near(high, field.size - kFieldSpread - 1))
            << int(code) << " " << high.x << "," << high.y << " of " << field.size.x << ","
            << field.size.y;
    }
}

}  // namespace
