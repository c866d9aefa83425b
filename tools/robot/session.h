#pragma once

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"

#include <stdexcept>

/// What the robot throws when the game does not do as a player would expect.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void FailPlay(fmt::format_string<Args...> format, Args&&... args) {
    throw PlayFailure(fmt::format(format, std::forward<Args>(args)...));
}

/// The whole game on a headless phone: it is launched, runs its frames as fast as it can, and is
/// touched by fingers. Points are pixels from the bottom left; times are the game's real seconds.
class Session {
public:
    struct Settings {
        uint64_t seed = 1;
        std::filesystem::path saveFolder;  ///< A temporary one when empty.
        std::filesystem::path shotFolder;  ///< Without one, Shot draws nothing.
        IVec2 screenSize{1280, 720};       ///< Pixels, kept over relaunches.
    };

    /// Launches the game. Its saves are loaded, but no frame has run: a test may still edit them.
    explicit Session(const Settings& settings);

    HeadlessPlatform& Phone() { return _platform; }
    /// Quits the game and launches it again on the same saves.
    void Relaunch(double secondsLater = 0);
    /// Of all launches so far.
    std::vector<std::string> ContentFaults() const;
    double SecondsPlayed() const { return double(_frames) * _platform.step; }

    void RunFrame();
    void Wait(float seconds);
    /// False when it has not come true in that time.
    bool TryWaitUntil(const std::function<bool()>& condition, float seconds);

    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }
    void Drag(Vec2 from, Vec2 to, float seconds);

    /// Draws the next numbered picture, such as "07_card_keypad.png".
    void Shot(std::string_view name);

private:
    void _Launch();

    HeadlessPlatform _platform;
    std::unique_ptr<Engine> _engine;
    std::filesystem::path _shotFolder;
    std::vector<std::string> _earlierFaults;
    int64_t _frames = 0;
    int _shotCount = 0;
};
