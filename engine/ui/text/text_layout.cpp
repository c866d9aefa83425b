#include "engine/ui/text/text_layout.h"

#include "engine/core/faults.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <span>

namespace {

constexpr char32_t kEmojiSelector = 0xfe0f;
constexpr char32_t kJoiner = 0x200d;
constexpr float kExtraWordSpace = 0.07f;  // In font sizes: outlines eat into a narrow space.
constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance =
    1e-3f;  // In font sizes: a box made to the measured size must not wrap.

/// A character with its glyph. Lengths here and in `Line` are in font sizes.
struct Letter {
    StyledCharacter character;
    const Glyph* glyph = nullptr;  ///< Null for a line feed.
    float kerning = 0;             ///< Towards the letter before it.

    bool IsSpace() const { return character.code == U' '; }
    float Advance() const { return glyph->Advance() + (IsSpace() ? kExtraWordSpace : 0); }
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
};

std::vector<Letter> FindLetters(std::span<const StyledCharacter> characters) {
    std::vector<Letter> letters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code == U'\t' ? U' ' : characters[i].code;
        if (code == U'\n')
            letters.push_back({.character = characters[i]});
        if (code < U' ' || code == kEmojiSelector || code == kJoiner)
            continue;
        const bool asEmoji = i + 1 < characters.size() && characters[i + 1].code == kEmojiSelector;
        const Glyph* glyph = fonts::FindGlyph(code, asEmoji);
        if (!glyph) {
            ReportFault("no font has the character U+{:04X}", static_cast<uint32_t>(code));
            continue;
        }
        const Glyph* previous = letters.empty() ? nullptr : letters.back().glyph;
        letters.push_back({characters[i], glyph, previous ? glyph->KerningAfter(*previous) : 0});
    }
    return letters;
}

/// Takes the first line off `letters`, with the space or line feed that ends it.
Line TakeLine(std::span<const Letter>& letters, float maxWidth) {
    const auto take = [&letters](Line line, size_t skipped) {
        letters = letters.subspan(line.letters.size() + skipped);
        return line;
    };
    float width = 0;
    std::optional<Line> toLastSpace;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        const Line soFar{letters.first(i), width};
        if (!letter.glyph)
            return take(soFar, 1);
        width += letter.Advance() + (i > 0 ? letter.kerning : 0);
        if (letter.IsSpace())
            toLastSpace = soFar;
        else if (i > 0 && width > maxWidth + kFitTolerance)
            return toLastSpace ? take(*toLastSpace, 1) : take(soFar, 0);
    }
    return take({letters, width}, 0);
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    while (!letters.empty())
        lines.push_back(TakeLine(letters, maxWidth));
    return lines;
}

Vec2 Extent(std::span<const Line> lines, float lineHeight) {
    Vec2 extent{0, static_cast<float>(lines.size()) * lineHeight};
    for (const Line& line : lines)
        extent.x = std::max(extent.x, line.width);
    return extent;
}

bool SplitsWord(std::span<const Line> lines) {
    return std::ranges::adjacent_find(lines, [](const Line& above, const Line& below) {
               return above.letters.data() + above.letters.size() == below.letters.data();
           }) != lines.end();
}

/// The lines at the largest allowed font size that fits the box, and that size.
std::pair<std::vector<Line>, float> FitLines(std::span<const Letter> letters,
                                             const TextFormat& format, Vec2 boxSize) {
    for (float size = format.fontSize;; size = std::max(size * kShrinkStep, format.minFontSize)) {
        const Vec2 room = boxSize / size;
        auto lines = BreakLines(letters, format.wrap ? room.x : kInfinity);
        const Vec2 excess = Extent(lines, format.lineHeight) - room;
        const bool fits = std::max(excess.x, excess.y) <= kFitTolerance && !SplitsWord(lines);
        if (fits || format.minFontSize <= 0 || size <= format.minFontSize)
            return {std::move(lines), size};
    }
}

/// 0, 0.5 or 1 for the first, middle and last value of an alignment.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 boxSize) {
    if (format.fontSize <= 0)
        return {};
    const std::vector<Letter> letters = FindLetters(ParseMarkup(text));
    const auto [lines, fontSize] = FitLines(letters, format, boxSize);
    TextLayout layout{.size = Extent(lines, format.lineHeight) * fontSize, .fontSize = fontSize};

    // Capitals sit in the middle of their line, so that a caption looks centred on its button.
    const float top = boxSize.y - (boxSize.y - layout.size.y) * Share(format.verticalAlign);
    float baseline = top - (format.lineHeight + fonts::CapitalHeight()) / 2 * fontSize;
    for (const Line& line : lines) {
        float x = (boxSize.x - line.width * fontSize) * Share(format.align);
        for (const Letter& letter : line.letters) {
            if (&letter != line.letters.data())
                x += letter.kerning * fontSize;
            if (!letter.IsSpace())
                layout.glyphs.push_back({letter.glyph, {x, baseline}, letter.character.color});
            x += letter.Advance() * fontSize;
        }
        baseline -= format.lineHeight * fontSize;
    }
    return layout;
}
