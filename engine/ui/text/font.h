#pragma once

#include "engine/render/sprite.h"

#include <optional>
#include <string_view>

class Typeface;

/// One character of one font. Lengths are in font sizes. It lives for the process.
class Glyph {
public:
    struct Picture {
        SpritePtr sprite;  ///< A distance field, or an emoji's colours; null for a blank.
        Rect bounds;       ///< Of the figure, from the pen on the baseline.
    };

    Glyph(const Typeface& typeface, uint32_t index);

    float Advance() const { return _advance; }
    float KerningAfter(const Glyph& previous) const;
    bool IsEmoji() const;
    /// Rendered on first need.
    const Picture& GetPicture() const;

private:
    const Typeface& _typeface;
    uint32_t _index;
    float _advance;
    mutable std::optional<Picture> _picture;
};

/// The text font, its fallback and the colour emoji, all found through the system's font list.
/// Every function throws std::runtime_error, naming the font, when one is not installed.
namespace fonts {

/// Does nothing more than that: for failing early.
void Load();

/// From the first font that has it, or the emoji font first when `asEmoji`. Null when none has.
const Glyph* FindGlyph(char32_t code, bool asEmoji = false);

/// In font sizes.
float CapitalHeight();

/// The first character of the text as a colour picture; null, and a content fault, when it is not
/// an emoji.
SpritePtr EmojiSprite(std::string_view emoji);

}  // namespace fonts
