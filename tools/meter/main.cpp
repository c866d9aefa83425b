// Measures the game as a player sees it, in a real window: how long each frame takes to reach the
// screen, and how long a finger's move takes to change the picture. It starts a program that opens
// the game's window (the game itself, or a driver that plays it), watches the window's pixels
// through the X server, and prints the figures when that program ends or the time is up.
//
//   meter [--seconds S] [--settle S] [--drags N] [--shots DIR] -- PROGRAM [ARGUMENTS...]
//
// A frame is a change of the window's pixels; frames are only counted after the first SETTLE
// seconds of the window (10 by default), so that loading is left out. With DRAGS, the meter itself
// presses in the middle of the view, waits, and moves the finger sideways in one step, DRAGS times:
// the time from that move to the first picture in which most of the view has turned is the input
// latency. Drags only mean something where a drag turns the view, in play with no driver. It also
// follows the game's resident memory, sampled twice a second once settled, and reads it with its
// heap at 1, 5, 15 and 30 minutes of play. Every frame over 100 ms is listed with when it came,
// beside the game's own log of what took its time, which the meter reads from the program's
// standard error and passes on. With SHOTS, the window is saved after each drag and at each minute
// of play, to see what the figures were taken of. The saves go to a fresh folder, unless
// XDG_DATA_HOME is set. Needs an X display (Xvfb will do).
#include "tools/meter/resident.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Pixel changes closer than this belong to one frame, which may reach the server in parts.
constexpr double kSameFrameMs = 3;
/// Share of the sampled pixels that must change for a drag to count as seen; people walking and
/// blinking markers change far fewer.
constexpr double kTurnedShare = 0.3;
/// Samples every this many pixels across and down.
constexpr int kSampleStep = 8;
/// How often the game's resident memory is read.
constexpr double kResidentEveryS = 0.5;
/// How far a drag moves the finger, in pixels, and how long it rests before and after.
constexpr int kDragPixels = 120;
constexpr double kPressRestS = 0.4;
constexpr double kDragGiveUpS = 1.0;
constexpr double kBetweenDragsS = 0.8;
/// A frame longer than this shows as a stall; the game logs what took its time.
constexpr double kLongFrameMs = 100;
/// How the game's log begins such a line.
constexpr std::string_view kLongFrameReport = "a frame took";
/// Minutes of play, from the end of the settle, at which the resident memory is read.
constexpr double kResidentMarksMin[] = {1, 5, 15, 30};

struct Options {
    double seconds = 600;
    double settle = 10;
    int drags = 0;
    std::string shots;
    std::vector<char*> command;
};

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        const std::string name = argv[i];
        if (name == "--seconds")
            options.seconds = std::atof(argv[i + 1]);
        else if (name == "--settle")
            options.settle = std::atof(argv[i + 1]);
        else if (name == "--drags")
            options.drags = std::atoi(argv[i + 1]);
        else if (name == "--shots")
            options.shots = argv[i + 1];
        else
            return std::nullopt;
    }
    if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc)
        return std::nullopt;
    options.command.assign(argv + i + 1, argv + argc);
    options.command.push_back(nullptr);
    return options;
}

/// Starts the program with its standard error on `errors`.
pid_t Start(const Options& options, int errors) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // Its own group, so that a driver and the game that it started end together.
    setpgid(0, 0);
    dup2(errors, STDERR_FILENO);
    if (!std::getenv("XDG_DATA_HOME")) {
        char folder[] = "/tmp/curbside-meter-XXXXXX";
        if (mkdtemp(folder))
            setenv("XDG_DATA_HOME", folder, 1);
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("CURBSIDE_REPORT_FRAMES_OVER_MS", fmt::format("{}", kLongFrameMs).c_str(), 1);
    execvp(options.command[0], options.command.data());
    _exit(127);
}

/// The game's window among the screen's top windows, or 0.
Window FindGame(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && std::strcmp(name, "Curbside") == 0 &&
            XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[i];
        XFree(name);
    }
    XFree(children);
    return found;
}

/// Every kSampleStep-th pixel of the window, or nothing when it cannot be read.
std::vector<uint32_t> Sample(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<uint32_t> samples;
    for (int y = kSampleStep / 2; y < height; y += kSampleStep)
        for (int x = kSampleStep / 2; x < width; x += kSampleStep)
            samples.push_back(uint32_t(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return samples;
}

double ChangedShare(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now) {
    if (before.empty() || before.size() != now.size())
        return 0;
    size_t changed = 0;
    for (size_t i = 0; i < now.size(); ++i)
        changed += before[i] != now[i];
    return double(changed) / double(now.size());
}

/// The whole window as a binary PPM, for a look at what a drag did.
void SaveShot(Display* display, Window window, int width, int height, const std::string& file) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    FILE* out = image ? std::fopen(file.c_str(), "wb") : nullptr;
    if (out) {
        fmt::print(out, "P6\n{} {}\n255\n", width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[] = {uint8_t((pixel & image->red_mask) >> 16),
                                             uint8_t((pixel & image->green_mask) >> 8),
                                             uint8_t(pixel & image->blue_mask)};
                std::fwrite(rgb, 1, 3, out);
            }
        std::fclose(out);
    }
    if (image)
        XDestroyImage(image);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

/// Watches one window's pixels, and keeps when each frame reached it.
class Watch {
public:
    Watch(Display* display, Window window) : _display(display) {
        _damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        int error = 0;
        XDamageQueryExtension(display, &_damageEvent, &error);
        XSelectInput(display, window, StructureNotifyMask);
        _start = Clock::now();
    }

    /// Takes what the server has said, waiting up to `seconds`; false once the window is gone.
    bool Pump(double seconds) {
        pollfd wait{ConnectionNumber(_display), POLLIN, 0};
        if (!XPending(_display))
            poll(&wait, 1, int(seconds * 1000));
        while (XPending(_display)) {
            XEvent event;
            XNextEvent(_display, &event);
            if (event.type == DestroyNotify || event.type == UnmapNotify)
                return false;
            if (event.type == _damageEvent + XDamageNotify) {
                XDamageSubtract(_display, _damage, None, None);
                _Frame();
            }
        }
        return true;
    }

    double Age() const { return Seconds(_start); }
    int FramesSeen() const { return _framesSeen; }
    Clock::time_point LastFrameAt() const { return _lastFrameAt; }
    void Count(bool counting) { _counting = counting; }
    const std::vector<double>& FrameTimes() const { return _frameTimes; }
    /// Seconds of the window's age at which each frame over kLongFrameMs ended, and its ms.
    const std::vector<std::pair<double, double>>& LongFrames() const { return _longFrames; }

private:
    void _Frame() {
        const double now = Age() * 1000;
        if (now - _lastFrame < kSameFrameMs)
            return;
        if (_counting && _framesSeen > 0) {
            _frameTimes.push_back(now - _lastFrame);
            if (now - _lastFrame > kLongFrameMs)
                _longFrames.emplace_back(now / 1000, now - _lastFrame);
        }
        _lastFrame = now;
        _lastFrameAt = Clock::now();
        ++_framesSeen;
    }

    Display* _display;
    Damage _damage = 0;
    int _damageEvent = 0;
    Clock::time_point _start;
    double _lastFrame = 0;
    Clock::time_point _lastFrameAt;
    int _framesSeen = 0;
    bool _counting = false;
    std::vector<double> _frameTimes;
    std::vector<std::pair<double, double>> _longFrames;
};

/// Passes the program's standard error on, line by line, and keeps the game's reports of long
/// frames with the time they came.
class ErrorLines {
public:
    ErrorLines() {
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0)
            return;
        _read = ends[0];
        _write = ends[1];
        fcntl(_read, F_SETFL, O_NONBLOCK);
    }

    /// For the program; the meter's own copy is closed once the program has it.
    int WriteEnd() const { return _write; }
    void CloseWriteEnd() { close(std::exchange(_write, -1)); }

    /// Takes what has come, stamped with `age` seconds.
    void Read(double age) {
        char bytes[4096];
        for (ssize_t count; _read >= 0 && (count = read(_read, bytes, sizeof bytes)) > 0;) {
            _partial.append(bytes, size_t(count));
            for (size_t end; (end = _partial.find('\n')) != std::string::npos;) {
                const std::string line = _partial.substr(0, end);
                _partial.erase(0, end + 1);
                fmt::print(stderr, "{}\n", line);
                if (line.find(kLongFrameReport) != std::string::npos)
                    _reports.emplace_back(age, line);
            }
        }
    }

    const std::vector<std::pair<double, std::string>>& Reports() const { return _reports; }

private:
    int _read = -1;
    int _write = -1;
    std::string _partial;
    std::vector<std::pair<double, std::string>> _reports;
};

/// Presses in the middle of the view, moves sideways once, and times the first turned picture.
std::optional<double> TimeDrag(Display* display, Window window, Watch& watch, int side, int width,
                               int height) {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), width / 2, height / 2, &x,
                          &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XFlush(display);
    for (const Clock::time_point rest = Clock::now(); Seconds(rest) < kPressRestS;)
        watch.Pump(0.01);
    const std::vector<uint32_t> before = Sample(display, window, width, height);

    const Clock::time_point moved = Clock::now();
    XTestFakeMotionEvent(display, -1, x + side * kDragPixels, y, 0);
    XFlush(display);
    // Read once for each frame that lands, and timed by when it landed, so that reading the
    // pixels neither holds the game's pictures up nor counts in the time.
    std::optional<double> latency;
    for (int framesRead = watch.FramesSeen(); !latency && Seconds(moved) < kDragGiveUpS;) {
        watch.Pump(0.005);
        if (watch.FramesSeen() == framesRead)
            continue;
        framesRead = watch.FramesSeen();
        if (ChangedShare(before, Sample(display, window, width, height)) > kTurnedShare)
            latency =
                std::chrono::duration<double, std::milli>(watch.LastFrameAt() - moved).count();
    }
    for (const Clock::time_point rest = Clock::now(); Seconds(rest) < kPressRestS;)
        watch.Pump(0.01);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    return latency;
}

void PrintFigures(const Watch& watch, const std::vector<double>& latencies, int drags,
                  double settle) {
    const std::vector<double>& frames = watch.FrameTimes();
    fmt::print("frames: {} counted of {} seen\n", frames.size(), watch.FramesSeen());
    if (!frames.empty())
        fmt::print("frame ms: median {:.1f}, p95 {:.1f}, p99 {:.1f}, max {:.1f}\n",
                   Percentile(frames, 0.5), Percentile(frames, 0.95), Percentile(frames, 0.99),
                   Percentile(frames, 1));
    const auto& longFrames = watch.LongFrames();
    const auto afterFirstMinute = std::ranges::count_if(
        longFrames, [&](const auto& frame) { return frame.first > settle + 60; });
    fmt::print("frames over {:.0f} ms: {}, {} of them after the first minute of play\n",
               kLongFrameMs, longFrames.size(), afterFirstMinute);
    for (const auto& [age, ms] : longFrames)
        fmt::print("  {:.0f} ms, ending {:.1f} s into play\n", ms, age - settle);
    if (drags > 0)
        fmt::print("drags: {} seen of {}\n", latencies.size(), drags);
    if (!latencies.empty())
        fmt::print("input to changed pixels ms: median {:.1f}, min {:.1f}, max {:.1f}\n",
                   Percentile(latencies, 0.5), Percentile(latencies, 0), Percentile(latencies, 1));
}

int Usage() {
    fmt::print(stderr,
               "usage: meter [--seconds S] [--settle S] [--drags N] [--shots DIR] -- PROGRAM "
               "[ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options)
        return Usage();
    Display* display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    if (!display || !XDamageQueryExtension(display, &event, &error) ||
        !XTestQueryExtension(display, &event, &error, &event, &error)) {
        fmt::print(stderr, "meter: needs an X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }
    ErrorLines errors;
    const pid_t program = Start(*options, errors.WriteEnd());
    errors.CloseWriteEnd();
    const Clock::time_point start = Clock::now();
    const auto running = [&] { return waitpid(program, nullptr, WNOHANG) == 0; };

    std::optional<Watch> watch;
    ResidentWatch resident(program);
    Clock::time_point residentRead = start;
    std::vector<double> latencies;
    int dragsDone = 0;
    size_t marksTaken = 0;
    int minutesShot = 0;
    int width = 0;
    int height = 0;
    while (running() && Seconds(start) < options->seconds) {
        if (!watch) {
            usleep(100'000);
            if (const Window window = FindGame(display)) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                width = attributes.width;
                height = attributes.height;
                XSetInputFocus(display, window, RevertToParent, CurrentTime);
                watch.emplace(display, window);
            }
            continue;
        }
        if (!watch->Pump(0.05)) {
            // A driver that starts the game again opens a new window; its frames count from the
            // same settle.
            PrintFigures(*watch, latencies, dragsDone, options->settle);
            watch.reset();
            continue;
        }
        errors.Read(watch->Age());
        const bool settled = watch->Age() > options->settle;
        watch->Count(settled);
        if (Seconds(residentRead) > kResidentEveryS) {
            resident.Sample(settled);
            residentRead = Clock::now();
        }
        if (marksTaken < std::size(kResidentMarksMin) &&
            watch->Age() > options->settle + kResidentMarksMin[marksTaken] * 60)
            resident.Mark(kResidentMarksMin[marksTaken++]);
        if (!options->shots.empty() && watch->Age() > options->settle + (minutesShot + 1) * 60)
            SaveShot(display, FindGame(display), width, height,
                     fmt::format("{}/minute-{}.ppm", options->shots, ++minutesShot));
        if (settled && dragsDone < options->drags) {
            const int side = dragsDone % 2 == 0 ? 1 : -1;
            Window window = FindGame(display);
            if (const auto latency = TimeDrag(display, window, *watch, side, width, height))
                latencies.push_back(*latency);
            if (!options->shots.empty())
                SaveShot(display, window, width, height,
                         fmt::format("{}/drag-{}.ppm", options->shots, dragsDone));
            ++dragsDone;
            for (const Clock::time_point rest = Clock::now(); Seconds(rest) < kBetweenDragsS;)
                watch->Pump(0.05);
        }
    }
    if (watch)
        PrintFigures(*watch, latencies, dragsDone, options->settle);
    errors.Read(watch ? watch->Age() : 0);
    for (const auto& [age, line] : errors.Reports())
        fmt::print("  the game, {:.1f} s into play: {}\n", age - options->settle, line);
    resident.Print();
    if (running()) {
        // The game saves as it closes, and it needs the display until it is done.
        kill(-program, SIGTERM);
        waitpid(program, nullptr, 0);
        for (int i = 0; i < 100 && kill(-program, 0) == 0; ++i)
            usleep(100'000);
        kill(-program, SIGKILL);
    }
    XCloseDisplay(display);
    return 0;
}
