#pragma once

#include "tests/programs/eyes/picture.h"

#include <string>

/// The game, started as a program of its own with a fresh save folder, and its window, seen
/// through the X server and driven by xdotool: the mouse is the finger, W, A, S and D push the
/// stick.
class GameWindow {
public:
    GameWindow() = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Starts `program` and waits up to `seconds` for its window. False, with a reason, if none.
    bool Launch(const std::string& program, float seconds, std::string& reason);
    bool Running();

    /// What the window shows now.
    Picture Grab();
    int Width() const { return _width; }
    int Height() const { return _height; }

    void Tap(Point at);
    /// A finger put down at `from`, slid to `to` in small moves, and lifted.
    void Drag(Point from, Point to, float seconds);
    /// Holds `keys` ("w", or "w a") down for `seconds`.
    void Hold(const std::string& keys, float seconds);

    /// A folder of the driver's own, gone with it.
    const std::string& WorkFolder() const { return _work; }

private:
    void _Xdotool(const std::string& arguments);

    std::string _work;
    std::string _saves;
    int _pid = -1;
    void* _display = nullptr;
    unsigned long _window = 0;
    int _width = 0;
    int _height = 0;
};

/// Seconds of the wall clock since the driver started.
double Now();
void Sleep(float seconds);
