#include "tools/playtest/scenario.h"
#include "tools/playtest/scenarios/first_day.h"
#include "tools/robot/by_sight/eyes.h"
#include "tools/robot/by_sight/stranger.h"
#include "tools/robot/robot.h"

namespace {

using by_sight::ScreenView;
using by_sight::Stranger;

/// Play seconds after which a part of a day counts as lost.
constexpr double kMostSeconds = 900;

using Goal = std::function<bool(const ScreenView&)>;

/// Plays on from where the game is, as a stranger who sees only the screen: times each task until
/// `timed` holds, and then plays on, untimed, until `done`.
std::string PlayBySight(Robot& robot, std::string_view goal, const Goal& timed, const Goal& done) {
    by_sight::Eyes eyes(robot);
    Stranger stranger(eyes);
    stranger.fail = [](const std::string& what) { FailPlay("{}", what); };
    stranger.PlayUntil(goal, timed, kMostSeconds);
    stranger.Finish();
    stranger.PlayUntil(goal, done, kMostSeconds);
    const std::string report = stranger.Clock().Report();
    fmt::print("{}\n", report.substr(0, report.rfind('\n')));
    const std::string verdict = report.substr(report.rfind('\n') + 1);
    if (!stranger.Clock().Holds())
        FailPlay("{}", verdict);
    return verdict;
}

const Scenario kFirstDay("by-sight first-day",
                         "by sight: from a fresh install through the first day to the garage",
                         [](Robot& robot) {
                             return PlayBySight(
                                 robot, "the garage",
                                 [](const ScreenView& view) { return view.Shows("DAILY REPORT"); },
                                 [](const ScreenView& view) { return view.Shows("DAY 02"); });
                         });

}  // namespace
