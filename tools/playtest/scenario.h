#pragma once

#include <string>
#include <vector>

class Robot;

/// Something that `playtest` plays from a launch on. A source file offers one with no list to edit:
///
///     const Scenario kWalk("walk", "walks round the truck", PlayWalk);
struct Scenario {
    /// What the command line may tell a scenario.
    struct Options {
        int days = 3;            ///< Store days, for those that play several.
        bool daysGiven = false;  ///< Whether `days` came from the command line.
        /// Real minutes, for those that play until they are stopped; 0 gives their short run.
        double minutes = 0;
        /// For `career`: plays on until everything that can be bought is owned, and a week more,
        /// or until `days`.
        bool untilOwned = false;
    };
    /// Throws PlayFailure when it does not hold; otherwise says, in one line, what has happened.
    using Play = std::string (*)(Robot&);
    using PlayWithOptions = std::string (*)(Robot&, const Options&);

    Scenario(std::string_view name, std::string_view description, Play play);
    Scenario(std::string_view name, std::string_view description, PlayWithOptions play);

    std::string Run(Robot& robot, const Options& options) const {
        return play ? play(robot) : playWithOptions(robot, options);
    }

    /// Sorted by name.
    static std::vector<const Scenario*> All();
    /// Null for an unknown name.
    static const Scenario* Find(std::string_view name);

    std::string_view name;
    std::string_view description;
    Play play = nullptr;
    PlayWithOptions playWithOptions = nullptr;
};
