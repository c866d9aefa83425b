#pragma once

#include <string>
#include <vector>

class Robot;

/// Something that `playtest` plays from a launch on. A source file offers one with no list to edit:
///
///     const Scenario kWalk("walk", "walks round the truck", PlayWalk);
struct Scenario {
    /// Throws PlayFailure when it does not hold; otherwise says, in one line, what has happened.
    using Play = std::string (*)(Robot&);

    Scenario(std::string_view name, std::string_view description, Play play);

    /// Sorted by name.
    static std::vector<const Scenario*> All();
    /// Null for an unknown name.
    static const Scenario* Find(std::string_view name);

    std::string_view name;
    std::string_view description;
    Play play;
};
