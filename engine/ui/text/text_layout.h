#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <optional>
#include <string_view>
#include <vector>

class Glyph;

enum class TextAlign : int32_t { Left, Center, Right };
enum class TextVerticalAlign : int32_t { Top, Middle, Bottom };

/// How a text is set in its box. Lengths are in the box's units.
struct TextFormat {
    float fontSize = 36;
    float minFontSize = 0;  ///< Above 0, the text shrinks down to this size to fit its box.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;  ///< Breaks lines at spaces, or within a word that is wider than the box.
    float lineHeight = 1.15f;  ///< In font sizes.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;  ///< Lives for the process.
    Vec2 pen{0};                   ///< On the baseline, from the box's bottom left corner.
    std::optional<Color> color;    ///< From a tag.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};        ///< The widest line by the height of all lines; zero for an empty text.
    float fontSize = 0;  ///< After shrinking.
};

/// Sets a text with colour tags in a box, which it overflows where it must. Needs no GPU. A
/// character that no font has is a content fault and is left out.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 boxSize);
