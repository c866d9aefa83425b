#pragma once

#include <string>
#include <vector>

namespace by_sight {

/// How long each task of the task panel took a player by sight. Times are seconds of play.
class TaskClock {
public:
    /// What a task may take beyond its own actions, and the longest that a player may go without
    /// progress or guidance.
    static constexpr double kMostOverhead = 30;
    static constexpr double kLongestStall = 10;

    struct Task {
        std::string words;
        double start = 0;
        double end = -1;  ///< Below 0 while it lasts.
        double acting =
            0;  ///< Spent on its own actions: walking the way shown, taps, waits on the game.
        double longestStall = 0;
        double Seconds() const { return end - start; }
        double Overhead() const { return Seconds() - acting; }
    };

    /// The task panel's words at that moment; a change ends the task that was shown.
    void See(const std::string& words, double now);
    /// Time spent on an action that the task itself takes.
    void Act(double seconds);
    /// Time spent with nothing on the screen that shows the way.
    void Stall(double seconds);
    /// Something showed the way, or something moved on.
    void Progress() { _stall = 0; }
    void Finish(double now);

    const std::vector<Task>& Tasks() const { return _tasks; }
    bool Holds() const;
    /// One line a task, and the verdict last.
    std::string Report() const;

private:
    Task* _Current() { return _tasks.empty() || _tasks.back().end >= 0 ? nullptr : &_tasks.back(); }

    std::vector<Task> _tasks;
    double _stall = 0;
};

}  // namespace by_sight
