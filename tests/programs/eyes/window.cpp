/*
 * Runs the game as a child process, photographs its window and sends it mouse and key input.
 * Launch has to succeed first, since it fills in the process id, display, window id and size that
 * the other methods use. Pictures come through Xlib, while input goes out as xdotool commands that
 * block until their sleeps are over. The destructor ends the game before it deletes the folder
 * holding its saves and log.
 */
#include "tests/programs/eyes/window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Set before main runs, on a steady clock, so changing the system time does not disturb Now.
const auto kStart = std::chrono::steady_clock::now();

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

Display* X(void* display) { return static_cast<Display*>(display); }

/// With EYES_VERBOSE, what the finger and the keys do, and when.
void Trace(const std::string& what) {
    static const bool verbose = std::getenv("EYES_VERBOSE") != nullptr;
    if (verbose)
        std::printf("    %6.1f %s\n", Now(), what.c_str());
}

}  // namespace

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void Sleep(float seconds) {
    std::this_thread::sleep_for(std::chrono::duration<float>(std::max(0.f, seconds)));
}

GameWindow::~GameWindow() {
    // The id is -1 before Launch and after a failed fork, and kill with -1 would signal every
    // process this user may signal.
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Up to 50 waits of 0.1 s give the game about 5 s to end by itself; a nonzero waitpid
        // stops the loop early.
        for (int i = 0; i < 50 && waitpid(_pid, nullptr, WNOHANG) == 0; ++i)
            Sleep(0.1f);
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    if (_display)
        XCloseDisplay(X(_display));
    if (!_work.empty())
        std::filesystem::remove_all(_work);
}

bool GameWindow::Launch(const std::string& program, float seconds, std::string& reason) {
    char pattern[] = "/tmp/curbside-eyes-XXXXXX";
    if (!mkdtemp(pattern)) {
        reason = "no temporary folder";
        return false;
    }
    // Stored before the later steps can fail, so the destructor removes the folder after a failed
    // launch too.
    _work = pattern;
    _saves = _work + "/saves";
    std::filesystem::create_directories(_saves);
    _display = XOpenDisplay(nullptr);
    if (!_display) {
        reason = "no X display";
        return false;
    }
    const std::string log = _work + "/game.log";
    _pid = fork();
    if (_pid == 0) {
        setenv("XDG_DATA_HOME", _saves.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (FILE* out = std::freopen(log.c_str(), "w", stdout))
            (void)out;
        dup2(STDOUT_FILENO, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    const std::string found = Run(
        fmt::format("timeout {} xdotool search --sync --onlyvisible --pid {} --name '^Curbside$' "
                    "2>/dev/null | head -n 1",
                    int(seconds), _pid));
    // Empty output, as after a timeout, parses to 0, which is no valid window id.
    _window = std::strtoul(found.c_str(), nullptr, 10);
    if (_window == 0) {
        reason = "the game showed no window";
        return false;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(X(_display), _window, &attributes);
    _width = attributes.width;
    _height = attributes.height;
    // Hold names no window, so its keys go to whichever one has the focus.
    _Xdotool(fmt::format("windowfocus {}", _window));
    return true;
}

// waitpid gives 0 while the child lives; the call that finds it ended reaps it, and later ones
// give -1, so the answer stays false.
bool GameWindow::Running() { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }

Picture GameWindow::Grab() {
    Picture picture{_width, _height, {}};
    XImage* image = XGetImage(X(_display), _window, 0, 0, _width, _height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    picture.rgb.resize(size_t(_width) * _height * 3);
    uint8_t* out = picture.rgb.data();
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
            // 0x336699 gives 0x33, 0x66, 0x99.
            unsigned long pixel = XGetPixel(image, x, y);
            *out++ = uint8_t((pixel & image->red_mask) >> 16);
            *out++ = uint8_t((pixel & image->green_mask) >> 8);
            *out++ = uint8_t(pixel & image->blue_mask);
        }
    XDestroyImage(image);
    return picture;
}

void GameWindow::_Xdotool(const std::string& arguments) {
    if (std::system(("xdotool " + arguments).c_str()) != 0)
        std::printf("  xdotool refused: %s\n", arguments.c_str());
}

void GameWindow::Tap(Point at) {
    Trace(fmt::format("tap ({},{})", at.x, at.y));
    _Xdotool(fmt::format("mousemove --window {} {} {} sleep 0.05 mousedown 1 sleep 0.08 mouseup 1",
                         _window, at.x, at.y));
}

void GameWindow::Drag(Point from, Point to, float seconds) {
    constexpr int kMoves = 12;
    // The first move that takes a finger far enough to stop being a press on what lies under it
    // turns nothing, and the next one makes up for it: on a busy machine, whose frames are slow,
    // a quick drag can come in whole between two frames and be lost. So the finger first moves
    // that far and waits a moment.
    constexpr float kPressGivenUp = 36;
    constexpr float kFrameWait = 0.35f;
    Trace(fmt::format("drag ({},{}) to ({},{})", from.x, from.y, to.x, to.y));
    const float length = std::hypot(float(to.x - from.x), float(to.y - from.y));
    // A 300 pixel drag covers 36 / 300 = 0.12 of its way in the first move; one of 36 or less goes
    // the whole way, which also avoids dividing by zero.
    const float share = length > kPressGivenUp ? kPressGivenUp / length : 1;
    std::string moves = fmt::format(
        "mousemove --window {} {} {} mousedown 1 sleep 0.1 mousemove --window {} {} {} sleep {}",
        _window, from.x, from.y, _window, from.x + int(float(to.x - from.x) * share),
        from.y + int(float(to.y - from.y) * share), kFrameWait);
    for (int i = 1; i <= kMoves; ++i)
        moves += fmt::format(" sleep {:.3f} mousemove --window {} {} {}", seconds / kMoves, _window,
                             from.x + (to.x - from.x) * i / kMoves,
                             from.y + (to.y - from.y) * i / kMoves);
    // With the 0.1 s press and two waits of 0.35 s, a drag lasts about 0.8 s longer than
    // `seconds`.
    _Xdotool(moves + fmt::format(" sleep {} mouseup 1", kFrameWait));
}

void GameWindow::Hold(const std::string& keys, float seconds) {
    Trace(fmt::format("hold {} for {:.2f} s", keys, seconds));
    // The keys are unquoted, so "w a" reaches xdotool as two separate keys.
    _Xdotool(fmt::format("keydown {} sleep {:.2f} keyup {}", keys, seconds, keys));
}
