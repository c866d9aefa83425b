#pragma once

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"

#include <stdexcept>

/// What the game does not do as a player would expect.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void FailPlay(fmt::format_string<Args...> format, Args&&... args) {
    throw PlayFailure(fmt::format(format, std::forward<Args>(args)...));
}

/// How fingers reach a device: told to a headless phone, or as a mouse and keys to a window.
/// Points are pixels from the bottom left.
class Fingers {
public:
    virtual ~Fingers() = default;
    virtual void Press(int finger, Vec2 at) = 0;
    virtual void Move(int finger, Vec2 to) = 0;
    virtual void Release(int finger, Vec2 at) = 0;
    /// A phone's back gesture: Escape on a desktop.
    virtual void Back() = 0;
};

/// The whole game on a device: it is launched, runs its frames, and is touched by fingers. On the
/// headless phone the frames run as fast as they can. Times are the game's real seconds.
class Session {
public:
    struct Settings {
        uint64_t seed = 1;
        std::filesystem::path saveFolder;  ///< A temporary one when empty.
        std::filesystem::path shotFolder;  ///< Without one, Shot draws nothing.
        IVec2 screenSize{1280, 720};       ///< Pixels, kept over relaunches.
    };

    /// Launches the game on a headless phone. Its saves are loaded, but no frame has run: a test
    /// may still edit them.
    explicit Session(const Settings& settings);
    /// Launches the game on a device that outlives the session, and that only `fingers` touch.
    Session(Platform& device, std::unique_ptr<Fingers> fingers,
            std::filesystem::path shotFolder = {});

    Platform& Device() { return *_device; }
    /// Fails in a window.
    HeadlessPlatform& Phone();
    Engine& GetEngine() { return *_engine; }
    /// Quits the game and launches it again on the same saves; only on the headless phone.
    void Relaunch(double secondsLater = 0);
    /// Kills the game, with no quit, and launches it again on what its saves hold then.
    void RelaunchAfterKill();
    /// Of all launches so far.
    std::vector<std::string> ContentFaults() const;
    double SecondsPlayed() const { return _secondsPlayed; }

    /// Runs after every frame, also the frames of a relaunch; it may throw PlayFailure.
    std::function<void()> onFrame;

    void RunFrame();
    void Wait(float seconds);
    /// False when it has not come true in that time.
    bool TryWaitUntil(const std::function<bool()>& condition, float seconds);

    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Makes the back gesture and runs the frames in which it is seen.
    void GoBack();
    Fingers& Hands() { return *_fingers; }

    /// Draws the next numbered picture, such as "07_card_keypad.png".
    void Shot(std::string_view name);

private:
    void _Launch();
    void _Restart(double secondsLater);
    float _NominalStep() const;

    std::unique_ptr<HeadlessPlatform> _phone;
    Platform* _device;
    std::unique_ptr<Fingers> _fingers;
    std::unique_ptr<Engine> _engine;
    std::filesystem::path _shotFolder;
    std::vector<std::string> _earlierFaults;
    double _secondsPlayed = 0;
    int _shotCount = 0;
};
