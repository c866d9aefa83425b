#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One character of a text with the colour that a tag gave it, if any.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags `<#rrggbb>`, `<#rrggbbaa>`, `<color=#...>` and `</color>`, which nest.
/// Anything else between angle brackets is text, and a broken byte is a question mark.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// The bytes of the tag that a text starts with; 0 when it starts with none.
size_t MarkupTagLength(std::string_view text);

/// The text without its tags, and on one line: a line break is a space.
std::string PlainText(std::string_view text);

/// The bytes of the first character of a UTF-8 text: 1 for a broken one, 0 for an empty text.
size_t Utf8CharacterLength(std::string_view text);
