#pragma once

#include "engine/core/callback.h"
#include "engine/core/services.h"

#include <array>
#include <chrono>

class Platform;
struct FrameInput;

/// The points of a frame at which the engine's systems work, in their order.
enum class Phase : int32_t {
    Touches,  ///< Input holds this frame's touches; the UI takes its share.
    Physics,  ///< In each fixed step, after the fixed hooks.
    Tweens,   ///< After the first-frame hooks, the per-frame hooks and the due routines.
    Agents,
    Animators,
    LateMoves,  ///< After the late hooks, when a finger moved since the frame began.
    Cameras,
    UiLayout,
    Draw,  ///< Before the end-of-frame routines, destruction and a pending scene load.
    Count,
};

/// Owns everything: scenes, clocks, chance, and every system made through PerEngine. One exists at
/// a time; destroying it and making another is a clean relaunch.
///
/// A system is an Object that is made on first need and joins the frame in its constructor:
///
///     Engine::Current().On(Phase::Physics).Add(this, &PhysicsWorld::_Step);
class Engine {
public:
    /// The platform must outlive the engine.
    explicit Engine(Platform& platform);
    /// Ends every node, with its hooks, and then the systems. Without Quit before it, this is how
    /// a test kills the app.
    ~Engine();

    static Engine& Current();

    Platform& GetPlatform() const { return _platform; }
    Signal<>& On(Phase phase) { return _phases[size_t(phase)]; }

    void RunFrame();
    /// Runs frames until Quit is called or the platform asks for it.
    void Run();
    /// Tells the listeners of `onQuit`, once.
    void Quit();
    bool HasQuit() const { return _quit; }
    /// True while the app is in the background, where frames do nothing.
    bool IsPaused() const { return _paused; }
    /// True while the destructor runs: a single instance must not make itself anew then.
    bool IsShuttingDown() const { return _shuttingDown; }

    /// A frame whose work takes longer is logged as a warning, with what took its time; 0 logs
    /// none. The game sets it from its environment, for the meter.
    double reportFramesOverMs = 0;

    /// True when the app goes to the background, false when it comes back.
    Signal<bool> onPause;
    Signal<> onQuit;
    /// After the listeners of a pause or a quit have saved: the time to flush to the disk.
    Signal<> onFlush;

private:
    void _SetPaused(bool paused);
    void _RunFixedSteps();
    void _ReportIfLong(std::chrono::steady_clock::time_point start) const;

    Platform& _platform;
    std::array<Signal<>, size_t(Phase::Count)> _phases;
    std::unique_ptr<Services> _services;
    bool _paused = false;
    bool _quit = false;
    bool _shuttingDown = false;
};
