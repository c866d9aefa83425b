#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// What a process holds in memory, read from /proc, in MB.
struct ResidentShare {
    double heap = 0;  ///< The allocator's main heap.
    double otherAnonymous =
        0;  ///< Other private maps: large blocks, the renderer's textures, stacks.
    double sharedLibraries = 0;  ///< The pages of libraries that it has touched or been handed.
    double program = 0;          ///< The game's own code and data.
    double other = 0;            ///< Shared memory with the X server, mapped files.
};

/// Follows the largest process of a process group (the game, where a driver started it): its
/// resident set, sampled over the time that counts, and its whole life's peak.
class ResidentWatch {
public:
    explicit ResidentWatch(pid_t group) : _group(group) {}

    /// Reads it again; `counting` once loading is over. Cheap enough for twice a second.
    void Sample(bool counting);
    /// Reads the resident set and the heap now, as of `minutes` of play.
    void Mark(double minutes);
    /// Prints the figures; nothing when no process was found.
    void Print() const;

private:
    pid_t _group;
    pid_t _pid = 0;
    double _peakInPlay = 0;  ///< The largest resident set sampled while counting.
    double _lifePeak = 0;    ///< The kernel's high-water mark, loading included.
    double _last = 0;
    ResidentShare _atPeak;  ///< Where the largest sampled set was.
    struct Reading {
        double minutes = 0;
        double resident = 0;
        double heap = 0;
    };
    std::vector<Reading> _marks;
};
