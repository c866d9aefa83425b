#include "tools/playtest/scenario.h"
#include "tools/robot/by_sight/eyes.h"
#include "tools/robot/by_sight/stranger.h"
#include "tools/robot/robot.h"

namespace {

using by_sight::ScreenView;
using by_sight::Stranger;

/// Play seconds after which a part of a day counts as lost.
constexpr double kMostSeconds = 900;

using Goal = std::function<bool(const ScreenView&)>;

bool IsInTheGarage(const ScreenView& view) { return view.Shows("DAY 02"); }

/// The second day's own tasks end with this one, which runs until closing time.
constexpr std::string_view kLastTask = "Sell what you can, then close the branch";

/// Plays on from the launch as a stranger who sees only the screen, and times each task: through
/// the first day to its report, and then, untimed, into the garage. With `secondDay`, on through
/// the garage and the second day until its last task shows.
std::string PlayBySight(Robot& robot, bool secondDay) {
    by_sight::Eyes eyes(robot);
    Stranger stranger(eyes);
    stranger.fail = [](const std::string& what) { FailPlay("{}", what); };
    stranger.PlayUntil(
        "the daily report", [](const ScreenView& view) { return view.Shows("DAILY REPORT"); },
        kMostSeconds);
    stranger.Pause();
    stranger.PlayUntil("the garage", IsInTheGarage, kMostSeconds);
    stranger.Resume();
    if (secondDay)
        stranger.PlayUntil(
            "the second day's last task",
            [](const ScreenView& view) { return view.task == kLastTask; }, kMostSeconds);
    stranger.Finish();
    const std::string report = stranger.Clock().Report();
    fmt::print("{}\n", report.substr(0, report.rfind('\n')));
    const std::string verdict = report.substr(report.rfind('\n') + 1);
    if (!stranger.Clock().Holds())
        FailPlay("{}", verdict);
    return verdict;
}

const Scenario kFirstDay("by-sight first-day",
                         "by sight: from a fresh install through the first day to the garage",
                         [](Robot& robot) { return PlayBySight(robot, false); });

const Scenario kSecondDay("by-sight second-day",
                          "by sight: the first day, the garage and the second day's tasks",
                          [](Robot& robot) { return PlayBySight(robot, true); });

}  // namespace
