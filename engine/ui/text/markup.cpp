/*
 * Turns UTF-8 text with colour tags into code points, each with the colour in force. ParseMarkup
 * walks the text from the front: ApplyTag takes a tag and updates the stack of open colours, and
 * whatever is no tag is cut off by Utf8CharacterLength and read by Decode. Malformed input is
 * never refused: a broken tag stays as plain characters, and a broken byte becomes a question
 * mark.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>

namespace {

constexpr std::string_view kOpeningTags[] = {"<#", "<color=#"};
constexpr std::string_view kClosingTag = "</color>";

std::optional<Color> ParseHexColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The length is checked first, so the value fits 32 bits; the end pointer then rejects digits
    // that were only partly read.
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // Six digits get a full alpha: ff8000 becomes ff8000ff.
    if (digits.size() == 6)
        value = value << 8 | 0xff;
    const auto channel = [value](int shift) {
        return static_cast<float>(value >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Applies the tag that `text` starts with. Returns its length, or 0 when there is none.
size_t ApplyTag(std::string_view text, std::vector<Color>& openColors) {
    if (text.starts_with(kClosingTag)) {
        // A closing tag with nothing open is still swallowed.
        if (!openColors.empty())
            openColors.pop_back();
        return kClosingTag.size();
    }
    for (std::string_view opening : kOpeningTags) {
        const size_t end = text.starts_with(opening) ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos)
            continue;
        if (const auto color = ParseHexColor(text.substr(opening.size(), end - opening.size()))) {
            openColors.push_back(*color);
            return end + 1;
        }
    }
    return 0;
}

// Expects a slice measured by Utf8CharacterLength. The shift masks off the lead byte's length
// bits: for C3 A9, 0x7f >> 2 keeps 3, and 3 << 6 | 0x29 is E9.
char32_t Decode(std::string_view bytes) {
    const auto lead = static_cast<uint8_t>(bytes[0]);
    if (bytes.size() == 1)
        return lead < 0x80 ? lead : U'?';
    char32_t code = lead & (0x7f >> bytes.size());
    for (char byte : bytes.substr(1))
        code = code << 6 | (byte & 0x3f);
    return code;
}

}  // namespace

size_t MarkupTagLength(std::string_view text) {
    std::vector<Color> openColors;
    return ApplyTag(text, openColors);
}

std::string PlainText(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tag = MarkupTagLength(text);
        // Going byte by byte is sound, as a tag starts with '<', which never occurs inside a
        // longer UTF-8 character.
        if (tag == 0)
            plain += text.front() == '\n' ? ' ' : text.front();
        text.remove_prefix(std::max<size_t>(tag, 1));
    }
    return plain;
}

size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto length = static_cast<size_t>(std::countl_one(static_cast<uint8_t>(text[0])));
    // ASCII has no leading ones and a stray continuation byte has one. Both count as one byte, as
    // does a sequence cut short, so ParseMarkup moves on at every step.
    if (length < 2 || length > 4 || length > text.size())
        return 1;
    for (char byte : text.substr(1, length - 1))
        if ((byte & 0xc0) != 0x80)
            return 1;
    return length;
}

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> openColors;
    while (!text.empty()) {
        size_t length = ApplyTag(text, openColors);
        if (length == 0) {
            length = Utf8CharacterLength(text);
            characters.push_back({.code = Decode(text.substr(0, length))});
            // The innermost open tag wins; with none open the colour stays unset, for the caller
            // to fill in.
            if (!openColors.empty())
                characters.back().color = openColors.back();
        }
        text.remove_prefix(length);
    }
    return characters;
}
