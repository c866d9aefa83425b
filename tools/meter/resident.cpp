/*
 * Measures the memory of a process group from /proc. Sample finds the group's largest process and
 * keeps to it while it reports a resident set, refreshing the latest figure and the peaks. Mark
 * and Print rest on what Sample has stored, so it must run first. The slower breakdown by mapping
 * is made for marks and when the counted peak rises.
 */
#include "tools/meter/resident.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr double kKilobytesPerMegabyte = 1024;
/// A new peak is broken down only when it passes the last by this much, since reading every
/// mapping costs the kernel a walk of the page tables.
constexpr double kBreakdownStepMb = 1;

// Gives 0 when the process has gone before its file could be read. In "42 (my game) S 7 40" the
// text after the bracket gives state S, parent 7 and group 40.
pid_t GroupOf(const std::filesystem::path& process) {
    std::ifstream stat(process / "stat");
    std::string line;
    std::getline(stat, line);
    // The name may hold spaces, so the fields are counted from its closing bracket.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    pid_t group = 0;
    fields >> state >> parent >> group;
    return group;
}

/// A field of /proc/PID/status, in MB; 0 where it is missing.
double StatusMegabytes(pid_t pid, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    // The colon must follow at once, so a longer name that begins the same is not taken. The
    // number ends before the unit: "VmHWM: 204800 kB" gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / kKilobytesPerMegabyte;
    return 0;
}

ResidentShare BreakDown(pid_t pid) {
    ResidentShare share;
    std::error_code error;
    const std::string program =
        std::filesystem::read_symlink(fmt::format("/proc/{}/exe", pid), error);
    std::ifstream maps(fmt::format("/proc/{}/smaps", pid));
    // A mapping's own line comes before its figures, so this pointer carries the choice made there
    // down to the Rss line.
    double* into = &share.other;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("Rss:")) {
            *into += std::stod(line.substr(4)) / kKilobytesPerMegabyte;
            continue;
        }
        // A mapping's own line: "start-end perms offset device inode [path]".
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        // Figure lines such as "Size: 4 kB" have too few words to pass, and VmFlags, which may
        // have enough, has no dash in its first word.
        if (!(fields >> range >> perms >> offset >> device >> inode) ||
            range.find('-') == std::string::npos)
            continue;
        std::getline(fields >> std::ws, path);
        if (path == "[heap]")
            into = &share.heap;
        else if (path.empty() || path.starts_with("[stack") || path.starts_with("[anon"))
            into = &share.otherAnonymous;
        else if (path == program)
            into = &share.program;
        else if (path.find(".so") != std::string::npos)
            into = &share.sharedLibraries;
        else
            into = &share.other;
    }
    return share;
}

}  // namespace

void ResidentWatch::Sample(bool counting) {
    // A process that has ended reads as 0, which starts a new search.
    if (_pid == 0 || StatusMegabytes(_pid, "VmRSS") == 0) {
        // The game may be started by a driver, and started again: take the group's largest.
        _pid = 0;
        double largest = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
            const std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos ||
                GroupOf(entry.path()) != _group)
                continue;
            const pid_t pid = std::stoi(name);
            if (const double resident = StatusMegabytes(pid, "VmRSS"); resident > largest) {
                largest = resident;
                _pid = pid;
            }
        }
        if (_pid == 0)
            return;
    }
    _last = StatusMegabytes(_pid, "VmRSS");
    // A restarted process has a high-water mark of its own, which may be lower than the earlier
    // one's.
    _lifePeak = std::max(_lifePeak, StatusMegabytes(_pid, "VmHWM"));
    if (!counting || _last <= _peakInPlay)
        return;
    // While no heap has been recorded, a new peak is broken down however small its rise.
    if (_last > _peakInPlay + kBreakdownStepMb || _atPeak.heap == 0)
        _atPeak = BreakDown(_pid);
    _peakInPlay = _last;
}

void ResidentWatch::Mark(double minutes) {
    // The process is the one that the last Sample chose; no search is made here.
    if (_pid == 0)
        return;
    _marks.push_back({minutes, StatusMegabytes(_pid, "VmRSS"), BreakDown(_pid).heap});
}

void ResidentWatch::Print() const {
    if (_lifePeak == 0)
        return;
    for (const Reading& mark : _marks)
        fmt::print("resident MB at {:.0f} min of play: {:.0f}, heap {:.0f}\n", mark.minutes,
                   mark.resident, mark.heap);
    fmt::print("resident MB: in play peak {:.0f}, at the end {:.0f}, whole run's peak {:.0f}\n",
               _peakInPlay, _last, _lifePeak);
    fmt::print(
        "at the peak, MB: heap {:.0f}, other private maps {:.0f}, shared libraries {:.0f}, "
        "the program {:.0f}, other {:.0f}\n",
        _atPeak.heap, _atPeak.otherAnonymous, _atPeak.sharedLibraries, _atPeak.program,
        _atPeak.other);
}
