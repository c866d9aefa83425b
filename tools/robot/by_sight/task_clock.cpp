/*
 * Keeps the tasks in the order they were shown, with the acting and stalled seconds charged to the
 * one still open. The caller passes the time in, and it must not be negative, since an end below 0
 * marks a task as open. Finish has to come before Holds or Report, because an open task fails the
 * verdict.
 */
#include "tools/robot/by_sight/task_clock.h"

#include <fmt/format.h>
#include <algorithm>

namespace by_sight {

void TaskClock::See(const std::string& words, double now) {
    Task* current = _Current();
    // Unchanged words leave the open task and its running stall alone, so See can be called
    // repeatedly.
    if (current && current->words == words)
        return;
    if (current)
        current->end = now;
    _stall = 0;
    if (!words.empty())
        _tasks.push_back({.words = words, .start = now});
}

void TaskClock::Act(double seconds) {
    if (Task* current = _Current())
        current->acting += seconds;
}

void TaskClock::Stall(double seconds) {
    _stall += seconds;
    // Stalls add up until Progress or a change of task: 4 s, 4 s and 3 s in a row make 11 s, over
    // the limit.
    if (Task* current = _Current())
        current->longestStall = std::max(current->longestStall, _stall);
}

void TaskClock::Finish(double now) { See({}, now); }

bool TaskClock::Holds() const {
    return std::ranges::all_of(_tasks, [](const Task& task) {
        return task.end >= 0 && task.Overhead() <= kMostOverhead &&
               task.longestStall <= kLongestStall;
    });
}

std::string TaskClock::Report() const {
    std::string report;
    const Task* slowest = nullptr;
    const Task* stalled = nullptr;
    for (const Task& task : _tasks) {
        const bool done = task.end >= 0;
        report +=
            fmt::format("{:6.1f} s  {:5.1f} s beyond its actions, longest stall {:4.1f} s  {}{}\n",
                        done ? task.Seconds() : 0.0, done ? task.Overhead() : 0.0,
                        task.longestStall, task.words, done ? "" : " (unfinished)");
        // An open task's end of -1 would give a meaningless overhead, so it cannot be the slowest.
        if (done && (!slowest || task.Overhead() > slowest->Overhead()))
            slowest = &task;
        if (!stalled || task.longestStall > stalled->longestStall)
            stalled = &task;
    }
    report += fmt::format(
        "{}: slowest task \"{}\", {:.1f} s beyond its actions; longest stall {:.1f} s in \"{}\"",
        Holds() ? "held" : "FAILED", slowest ? slowest->words : "none",
        slowest ? slowest->Overhead() : 0.0, stalled ? stalled->longestStall : 0.0,
        stalled ? stalled->words : "none");
    return report;
}

}  // namespace by_sight
