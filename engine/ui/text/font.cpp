#include "engine/ui/text/font.h"

#include "engine/core/faults.h"
#include "engine/core/frame_costs.h"
#include "engine/ui/draw/distance_field.h"
#include "engine/ui/text/markup.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <stdexcept>
#include <unordered_map>

namespace {

constexpr int kFieldEm = 64;          // Texels to a font size in a glyph's distance field.
constexpr float kEmojiWidth = 1.12f;  // In font sizes, as is its middle above the baseline.
constexpr float kEmojiMiddle = 0.36f;

/// Asks for a list, not a best match: that would answer a missing family with another one.
std::string FindFontFile(const char* family, const char* style) {
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style,
                       FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, wanted);
    FcChar8* file = nullptr;
    if (found && found->nfont > 0)
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
    std::string path = file ? reinterpret_cast<const char*>(file) : "";
    FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcFini();
    return path;
}

/// FreeType's rows run from the top, and its colours are premultiplied BGRA.
Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap bitmap(IVec2(source.width, source.rows));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const uint8_t* row = source.buffer + ptrdiff_t(bitmap.size.y - 1 - y) * source.pitch;
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (source.pixel_mode != FT_PIXEL_MODE_BGRA) {
                bitmap.At(x, y) = {.a = row[x]};
                continue;
            }
            const uint8_t* bgra = row + ptrdiff_t(x) * 4;
            const Color premultiplied = Unpack({bgra[2], bgra[1], bgra[0], bgra[3]});
            bitmap.At(x, y) = Pack(premultiplied.Shaded(bgra[3] > 0 ? 1 / premultiplied.a : 0));
        }
    }
    return bitmap;
}

}  // namespace

/// One font file. Its library owns and frees the face.
class Typeface {
public:
    Typeface(FT_Library library, const char* family, const char* style) {
        if (FT_New_Face(library, FindFontFile(family, style).c_str(), 0, &_face) != 0)
            throw std::runtime_error(fmt::format("the font {} {} is not installed", family, style));
        if (IsEmoji())
            FT_Select_Size(_face, 0);
        else
            FT_Set_Pixel_Sizes(_face, 0, kFieldEm);
    }

    bool IsEmoji() const { return FT_HAS_COLOR(_face); }

    const Glyph* Find(char32_t code) {
        if (const auto known = _glyphs.find(code); known != _glyphs.end())
            return &known->second;
        const FT_UInt index = FT_Get_Char_Index(_face, code);
        return index == 0 ? nullptr : &_glyphs.try_emplace(code, *this, index).first->second;
    }

    float Advance(uint32_t index) const {
        if (IsEmoji())
            return kEmojiWidth;
        FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE);
        return _ToFontSizes(_face->glyph->metrics.horiAdvance);
    }

    float Height(char32_t code) const {
        FT_Load_Char(_face, code, FT_LOAD_NO_SCALE);
        return _ToFontSizes(_face->glyph->metrics.horiBearingY);
    }

    float Kerning(uint32_t left, uint32_t right) const {
        FT_Vector kerning{};
        FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
        return kerning.x == 0 ? 0 : _ToFontSizes(kerning.x);
    }

    Glyph::Picture RenderEmoji(uint32_t index) const {
        if (FT_Load_Glyph(_face, index, FT_LOAD_COLOR) != 0 || _face->glyph->bitmap.width == 0)
            return {};
        Bitmap bitmap = ToBitmap(_face->glyph->bitmap);
        const Vec2 size = Vec2(bitmap.size) * (kEmojiWidth / float(bitmap.size.x));
        return {Sprite::Make(Texture::Make(std::move(bitmap), {.mipmaps = true})),
                {{0, kEmojiMiddle - size.y / 2}, size}};
    }

    /// The field's size and place are those of the rendered bitmap with the spread about it; the
    /// field itself, which costs far more, is made when its pixels are first read, so that text
    /// that is only laid out, as under a loading screen, makes none.
    Glyph::Picture RenderField(uint32_t index) const {
        FT_GlyphSlot slot = _face->glyph;
        if (!_RenderBitmap(index) || slot->bitmap.width == 0)
            return {};
        const IVec2 size = IVec2(slot->bitmap.width, slot->bitmap.rows);
        const Vec2 corner{slot->bitmap_left, slot->bitmap_top - int(slot->bitmap.rows)};
        const IVec2 fieldSize = size + 2 * kFieldSpread;
        auto paint = [this, index, fieldSize] {
            const frame_costs::Timed timed("glyphs made");
            FT_GlyphSlot made = _face->glyph;
            if (_RenderBitmap(index) && FT_Render_Glyph(made, FT_RENDER_MODE_SDF) == 0) {
                Bitmap field = ToBitmap(made->bitmap);
                if (field.size == fieldSize)
                    return field;
            }
            ReportFault("the distance field of glyph {} is not of its size", index);
            return Bitmap(fieldSize);
        };
        return {Sprite::Make(Texture::MakeLazy(fieldSize, paint, {.distanceField = true})),
                {corner / float(kFieldEm), Vec2(size) / float(kFieldEm)}};
    }

private:
    float _ToFontSizes(FT_Pos units) const { return float(units) / float(_face->units_per_EM); }
    /// Into the glyph slot. A field is made from the bitmap, which is faster than from the outline
    /// and sound at overlaps.
    bool _RenderBitmap(uint32_t index) const {
        return FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0;
    }

    FT_Face _face = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

Glyph::Glyph(const Typeface& typeface, uint32_t index)
    : _typeface(typeface), _index(index), _advance(typeface.Advance(index)) {}

float Glyph::KerningAfter(const Glyph& previous) const {
    return &previous._typeface == &_typeface ? _typeface.Kerning(previous._index, _index) : 0;
}

bool Glyph::IsEmoji() const { return _typeface.IsEmoji(); }

const Glyph::Picture& Glyph::GetPicture() const {
    if (!_picture) {
        const frame_costs::Timed timed("glyphs made");
        _picture = IsEmoji() ? _typeface.RenderEmoji(_index) : _typeface.RenderField(_index);
    }
    return *_picture;
}

namespace fonts {
namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType does not start");
    FT_Property_Set(library, "bsdf", "spread", &kFieldSpread);
    return {library, &FT_Done_FreeType};
}

struct Fonts {
    Library library = OpenLibrary();
    Typeface text{library.get(), "Dosis", "ExtraBold"};
    Typeface fallback{library.get(), "Lato", "Black"};
    Typeface emoji{library.get(), "Noto Color Emoji", "Regular"};
    float capitalHeight = text.Height(U'H');
};

/// Fonts never change, so they are kept from one engine to the next.
Fonts& Loaded() {
    static Fonts fonts;
    return fonts;
}

}  // namespace

void Load() { Loaded(); }

const Glyph* FindGlyph(char32_t code, bool asEmoji) {
    Fonts& fonts = Loaded();
    Typeface* first = asEmoji ? &fonts.emoji : &fonts.text;
    for (Typeface* typeface : {first, &fonts.text, &fonts.fallback, &fonts.emoji})
        if (const Glyph* glyph = typeface->Find(code))
            return glyph;
    return nullptr;
}

float CapitalHeight() { return Loaded().capitalHeight; }

SpritePtr EmojiSprite(std::string_view emoji) {
    const std::vector<StyledCharacter> characters = ParseMarkup(emoji);
    const Glyph* glyph = characters.empty() ? nullptr : Loaded().emoji.Find(characters[0].code);
    if (!glyph) {
        ReportFault("there is no emoji \"{}\"", emoji);
        return nullptr;
    }
    return glyph->GetPicture().sprite;
}

}  // namespace fonts
