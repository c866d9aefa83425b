/*
 * Turns lines of text into robot actions by way of one table of commands. PlayScript takes the
 * first word of a line, ReadStep finds its row and lets the row's reader turn the remaining words
 * into a Step, and only then does the Step run. Failures gather detail on the way out: a reader
 * says what is wrong, ReadStep adds the expected arguments, and PlayScript adds the line number.
 * Lines are read and played in turn, so a malformed line stops the script after the earlier ones
 * have been played.
 */
#include "tools/playtest/script.h"

#include "engine/render/screenshot.h"
#include "tools/robot/robot.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr float kLongestStep = 3600;
constexpr float kLongestAbsence = 1e9f;
constexpr float kFarthestPixel = 1e5f;

/// The words of a line after its command. Each getter takes the next, and fails on a bad one.
class Arguments {
public:
    explicit Arguments(std::istream& words) : _words(words) {}

    // Blanks are skipped before the test, so spaces after the last argument still count as the
    // end.
    bool IsAtEnd() { return (_words >> std::ws).eof(); }
    bool IsAtQuote() { return !IsAtEnd() && _words.peek() == '"'; }

    /// One word, or several in quotes.
    std::string Text() {
        std::string text;
        // std::quoted drops the quotes and resolves backslash escapes; a word without quotes is
        // read up to the next blank.
        if (!(_words >> std::quoted(text)))
            FailPlay("an argument is missing");
        return text;
    }

    float Number(float low, float high) {
        const std::string word = Text();
        char* end = nullptr;
        const float number = std::strtof(word.c_str(), &end);
        // An empty quoted argument leaves end on the terminator, so it needs its own test. "12x"
        // stops at the x and fails. The range is written as a negated "within", which also turns
        // away "nan", since its comparisons are all false.
        if (word.empty() || *end != '\0' || !(number >= low && number <= high))
            FailPlay("\"{}\" is not a number from {} to {}", word, low, high);
        return number;
    }

    float Seconds() { return Number(0, kLongestStep); }
    // The braces matter: they make the two reads run from left to right, so x is taken before y.
    // Parentheses would leave that order open.
    Vec2 Pair(float limit) { return Vec2{Number(-limit, limit), Number(-limit, limit)}; }
    Vec2 Point() { return Pair(kFarthestPixel); }

private:
    std::istream& _words;
};

/// A command reads all of its arguments before anything is played.
using Step = std::function<void(Robot&)>;

struct Command {
    std::string_view name;
    std::string_view arguments;
    Step (*read)(Arguments&);
};

Step ReadTap(Arguments& in) {
    // The quote decides the meaning: tap "12" looks for a label, while tap 12 40 touches a point.
    if (in.IsAtQuote())
        return [label = in.Text()](Robot& robot) { robot.TapLabel(label); };
    return [point = in.Point()](Robot& robot) { robot.Tap(point); };
}

Step ReadWait(Arguments& in) {
    // The capture is evaluated when the step is built, so a bad number fails here, before the
    // robot acts.
    return [seconds = in.Seconds()](Robot& robot) { robot.Wait(seconds); };
}

Step ReadHold(Arguments& in) {
    const Vec2 point = in.Point();
    return [point, seconds = in.Seconds()](Robot& robot) { robot.Hold(point, seconds); };
}

Step ReadDrag(Arguments& in) {
    const Vec2 from = in.Point();
    const Vec2 to = in.Point();
    return [from, to, seconds = in.Seconds()](Robot& robot) { robot.Drag(from, to, seconds); };
}

Step ReadStick(Arguments& in) {
    const Vec2 push = in.Pair(1);
    return [push, seconds = in.Seconds()](Robot& robot) { robot.Stick(push, seconds); };
}

Step ReadGoto(Arguments& in) {
    return [name = in.Text()](Robot& robot) {
        // The node may not exist yet when the command starts, so it is awaited first and looked up
        // again for the walk.
        robot.WaitUntil(fmt::format("a node \"{}\"", name), [&] { return sight::FindNode(name); });
        robot.GoTo(*sight::FindNode(name));
    };
}

Step ReadTexts(Arguments&) {
    return [](Robot&) {
        for (const sight::VisibleText& label : sight::Texts())
            fmt::print("{:4.0f} {:4.0f}  \"{}\"\n", label.point.x, label.point.y, label.text);
    };
}

Step ReadShot(Arguments& in) {
    return [file = in.Text()](Robot&) {
        if (!SaveScreenshot(file))
            FailPlay("cannot write {}", file);
    };
}

Step ReadRelaunch(Arguments& in) {
    const float later = in.IsAtEnd() ? 0 : in.Number(-kLongestAbsence, kLongestAbsence);
    return [later](Robot& robot) { robot.Relaunch(later); };
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", ReadWait},
    {"tap", "X Y | \"LABEL\"", ReadTap},
    {"hold", "X Y SECONDS", ReadHold},
    {"drag", "X1 Y1 X2 Y2 SECONDS", ReadDrag},
    {"stick", "X Y SECONDS", ReadStick},
    {"goto", "NODE", ReadGoto},
    {"texts", "", ReadTexts},
    {"shot", "FILE", ReadShot},
    {"relaunch", "[SECONDS_LATER]", ReadRelaunch},
};

Step ReadStep(std::string_view name, std::istream& words) {
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        FailPlay("unknown command \"{}\"", name);
    try {
        Arguments arguments(words);
        Step step = command->read(arguments);
        // Thrown inside the try, so "wait 5 6" is also answered with the arguments that wait
        // expects.
        if (!arguments.IsAtEnd())
            FailPlay("there are too many arguments");
        return step;
    } catch (const PlayFailure& failure) {
        FailPlay("{}; expected: {} {}", failure.what(), name, command->arguments);
    }
}

}  // namespace

std::string DescribeScriptCommands() {
    std::string text;
    for (const Command& command : kCommands)
        text += fmt::format("  {} {}\n", command.name, command.arguments);
    return text;
}

std::string PlayScript(Robot& robot, std::istream& script) {
    int played = 0;
    std::string line;
    // Counts skipped lines too, so that it matches the script as written; played counts only
    // commands.
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#'))
            continue;
        try {
            ReadStep(name, words)(robot);
        } catch (const PlayFailure& failure) {
            FailPlay("line {}: {}", number, failure.what());
        }
        ++played;
    }
    return fmt::format("played {} commands", played);
}
