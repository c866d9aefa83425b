/*
 * Turns the command line into one played scenario and an exit status. Parse fills the options,
 * main answers --list and turns away unknown names, and Play runs the scenario or the script from
 * standard input on a Robot. Failures of play, content faults and overlapping things on the screen
 * are gathered into one verdict, printed last. The status is 0 when the play held, 1 when it
 * failed and 2 when the command line was wrong.
 */
#include "game/archive/archive_manager.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/script.h"
#include "tools/robot/robot.h"
#include "tools/robot/screen_layers.h"

#include <charconv>
#include <iostream>

namespace {

constexpr std::string_view kScript = "-";
/// Scenarios played by a robot that knows only the screen are named with this in front.
constexpr std::string_view kBySight = "by-sight ";
constexpr int kUsageError = 2;
// The size pattern lets five digits through, up to 99999, so this is what bounds a side.
constexpr int kLongestSide = 8192;

// The session settings go to the Robot and the scenario's to its Run; the rest steers main and
// Play.
struct Options {
    Session::Settings session;
    Scenario::Options scenario;
    bool list = false;
    bool checkLayers = false;
    /// Left in the save at the end when above 0, with no experience towards the next.
    int businessLevel = 0;
    // Starts with kBySight when --by-sight was given. Empty means that neither a name nor that
    // option came.
    std::string scenarioName;
};

void PrintUsage() {
    fmt::print(stderr,
               "usage: playtest --list\n"
               "       playtest [--seed N] [--save DIR] [--shots DIR] [--size WxH] [--days N]\n"
               "                [--minutes M] [--until-owned] [--check-layers] [--by-sight]\n"
               "                [--business-level N] SCENARIO\n"
               "--until-owned plays a career until everything is owned and a week more, or until\n"
               "--days N.\n"
               "--check-layers fails on controls, texts, markers and hints that lie over each\n"
               "other on the screen, on a control over a task's arrow in the world or over\n"
               "somebody's speech bubble, on a card that is only read, as the day's clock, over\n"
               "a speech bubble or a marker, on a text over a panel's title band that is neither\n"
               "its title nor a button's, or on two hints at once.\n"
               "--business-level N leaves the save at that level, at its start, once the scenario\n"
               "has been played: a high one keeps a long play that follows free of level-ups.\n"
               "With --by-sight, a robot that knows only what the screen shows plays the scenario\n"
               "and times each task; first-day and second-day have such a form.\n"
               "The scenario \"-\" is a script on standard input, with one command a line:\n{}"
               "Points are pixels from the bottom left of the screen (1280 x 720 by default); the\n"
               "stick's axes run from -1 to 1. A NODE is a name or the end of a path.\n",
               DescribeScriptCommands());
}

// The extra character catches trailing text: "1280x720" fills two fields and passes, "1280x720p"
// fills three and fails. A side outside 1 to kLongestSide is changed by the clamp, so the
// comparison refuses it. The view is copied because sscanf needs a terminated string.
bool ParseSize(std::string_view value, IVec2& size) {
    char extra = 0;
    return std::sscanf(std::string(value).c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2 &&
           size == glm::clamp(size, 1, kLongestSide);
}

// The whole text must be the number: "12x" stops early and fails, as do an empty text and a value
// that the type cannot hold.
template <class Number>
bool ParseNumber(std::string_view value, Number& number) {
    const char* last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, number);
    return error == std::errc{} && end == last;
}

// Parse sends whatever it does not recognise here, so a false result covers unknown options as
// well as bad values.
bool ParseValue(std::string_view option, std::string_view value, Options& options) {
    Session::Settings& settings = options.session;
    if (option == "--seed")
        return ParseNumber(value, settings.seed);
    if (option == "--days") {
        options.scenario.daysGiven = true;
        return ParseNumber(value, options.scenario.days) && options.scenario.days > 0;
    }
    if (option == "--minutes")
        return ParseNumber(value, options.scenario.minutes) && options.scenario.minutes >= 0;
    if (option == "--size")
        return ParseSize(value, settings.screenSize);
    if (option == "--business-level")
        return ParseNumber(value, options.businessLevel) && options.businessLevel > 0;
    (option == "--save" ? settings.saveFolder : settings.shotFolder) = value;
    // An unknown option has had its value put in the shot folder by now, but false makes Parse
    // drop these options altogether.
    return (option == "--save" || option == "--shots") && !value.empty();
}

// The prefix goes in at the front, so "--by-sight first-day" and "first-day --by-sight" both give
// "by-sight first-day". A lone "-" counts as a name, having only one dash. The last branch steps
// on to the option's value, and fails if the arguments end there.
std::optional<Options> Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list")
            options.list = true;
        else if (argument == "--until-owned")
            options.scenario.untilOwned = true;
        else if (argument == "--check-layers")
            options.checkLayers = true;
        else if (argument == "--by-sight")
            options.scenarioName.insert(0, kBySight);
        else if (!argument.starts_with("--") &&
                 (options.scenarioName.empty() || options.scenarioName == kBySight))
            options.scenarioName += argument;
        else if (++i == arguments.size() || !ParseValue(argument, arguments[i], options))
            return std::nullopt;
    }
    // Exactly one of --list and a scenario must be given: both together, or neither, is a usage
    // error.
    return options.list == options.scenarioName.empty() ? std::optional(options) : std::nullopt;
}

/// The last line that it prints is the verdict.
bool Play(const Options& options) {
    Robot robot(options.session);
    screen_layers::Watch layers;
    if (options.checkLayers)
        robot.onFrame = [&] {
            // The count before and after the look shows whether this frame added anything, and
            // only then is a screenshot taken.
            const size_t seen = layers.Seen().size();
            layers.Look(robot.SecondsPlayed());
            if (layers.Seen().size() > seen)
                robot.Shot("layers");
        };
    bool held = true;
    std::string outcome;
    try {
        // Find's result is used unchecked, since main has already refused unknown names.
        outcome = options.scenarioName == kScript
                      ? PlayScript(robot, std::cin)
                      : Scenario::Find(options.scenarioName)->Run(robot, options.scenario);
    } catch (const PlayFailure& failure) {
        // The failure is kept rather than passed on, so that the level is still set and the faults
        // are still printed. Other exceptions leave for main and skip both.
        held = false;
        outcome = failure.what();
        robot.Shot("failure");
    }

    if (options.businessLevel > 0) {
        ArchiveStatus& status = Archives().Status();
        status.BusinessLevel_SetCurrentLevel(options.businessLevel, true);
        status.BusinessLevel_SetCurrentExp(0, true);
    }

    const std::vector<std::string> faults = robot.ContentFaults();
    for (const std::string& fault : faults)
        fmt::print("content fault: {}\n", fault);
    if (!faults.empty())
        outcome += fmt::format("; {} content faults", faults.size());
    for (const std::string& fault : layers.Seen())
        fmt::print("layers: {}\n", fault);
    if (!layers.Seen().empty())
        outcome += fmt::format("; {} things lie over others", layers.Seen().size());
    // A scenario that ran to its end still fails here if, say, two content faults were found; its
    // outcome then ends in "; 2 content faults".
    held = held && faults.empty() && layers.Seen().empty();
    fmt::print("{} after {:.0f} s of play: {}\n", held ? "held" : "FAILED", robot.SecondsPlayed(),
               outcome);
    return held;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse({argv + 1, argv + argc});
    if (!options) {
        PrintUsage();
        return kUsageError;
    }
    if (options->list) {
        for (const Scenario* scenario : Scenario::All())
            fmt::print("{:<16} {}\n", scenario->name, scenario->description);
        return 0;
    }
    // The script's name is let through, as Play handles it without looking it up.
    if (options->scenarioName != kScript && !Scenario::Find(options->scenarioName)) {
        fmt::print(stderr, "playtest: there is no scenario \"{}\"; see --list\n",
                   options->scenarioName);
        return kUsageError;
    }
    try {
        return Play(*options) ? 0 : 1;
    } catch (const SaveFolderInUse& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        // Goes to standard output like Play's own verdict, so that a run cut short by an exception
        // still ends with one.
        fmt::print("FAILED: {}\n", error.what());
        return 1;
    }
}
