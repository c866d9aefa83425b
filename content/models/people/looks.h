#pragma once

#include "engine/core/color.h"
#include "game/catalog/people_types.h"

#include <optional>

/// All that sets one person apart from the others.
struct PersonLook {
    enum class Hair : int32_t { Short, Quiff, Balding, Curls, Bob, Long, Ponytail, Bun, Pigtails };
    enum class Whiskers : int32_t { None, Moustache, Beard };
    enum class Hat : int32_t { None, Cap, Beanie, TopHat, Bow };
    /// What is worn over the shirt.
    enum class Top : int32_t { Plain, Striped, Braces, Jacket, Suit, Dungarees, Apron, Vest, Sash };
    enum class Legs : int32_t { Trousers, Shorts, Skirt };

    bool isFemale = false;
    float girth = 1;  ///< From 0.9 (slight) to 1.3 (stout).
    Color skin;

    Hair hair = Hair::Short;
    Color hairColor;
    Whiskers whiskers = Whiskers::None;
    std::optional<Color> glasses;
    Hat hat = Hat::None;
    Color hatColor;  ///< Also of hair ties.

    Color shirt;
    bool longSleeves = false;
    Top top = Top::Plain;
    Color topColor;
    Legs legs = Legs::Trousers;
    Color legColor;
    Color shoes;
};

/// A type that is no person is a content fault, and looks like the first one.
const PersonLook& LookOf(KQCustomerType type);
const PersonLook& LookOf(KQStaffType type);
