/*
 * Runs the app frame by frame and holds its systems together. RunFrame takes the platform's input,
 * settles quitting and pausing, moves the clock on, and then works through its stages in a fixed
 * order, reaching the systems through phase signals and the scheduler. Pausing and quitting tell
 * their own listeners before onFlush, so that what those save is there to be flushed. The
 * file-wide `current` pointer is what Current() answers with, from the start of the constructor to
 * the end of the destructor.
 */
#include "engine/scene/engine.h"

#include "engine/core/event_bus.h"
#include "engine/core/frame_costs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/scene/quit_request.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace {

Engine* current = nullptr;
/// A long frame's report leaves out what took less.
constexpr double kReportedShareMs = 1;

template <class Work>
void Stage(std::string_view what, Work&& work) {
    const frame_costs::Timed timed(what);
    work();
}

// A negative step counts as 0 and a long one is cut to kMaxStep. Only `delta` and `now` follow the
// scale: a step of 0.02 at scale 0.5 adds 0.02 to unscaledNow and 0.01 to `now`, and at scale 0
// `now` stands still, so no fixed step falls due.
void Advance(Clock& clock, float step) {
    clock.unscaledDelta = step > 0 ? std::min(step, Time::kMaxStep) : 0;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace

Engine::Engine(Platform& platform) : _platform(platform), _services(std::make_unique<Services>()) {
    // Set before any system is made, since a system joins the frame through Current() in its
    // constructor.
    current = this;
    // Made first, so that they outlast every system.
    Faults();
    Events();
    Rng() = Random(platform.Seed());
    GetInput();
    GetResources();
    PerEngine<Scheduler>();
    GetScenes();
    onFlush.Add(Owner::Forever(), [&platform] { files::SyncFolder(platform.SaveFolder()); });
}

Engine::~Engine() {
    _shuttingDown = true;
    GetScenes()._Shutdown();
    // Comes after the scenes' shutdown, which still needs the services, and before `current` is
    // cleared, so that a system's destructor can still call Current().
    _services.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    Expect(current != nullptr, "there is no engine");
    return *current;
}

void Engine::Run() {
    while (!_quit)
        RunFrame();
}

void Engine::RunFrame() {
    frame_costs::Clear();
    const FrameInput input = _platform.NextFrame();
    if (input.quit) {
        // When a listener postpones the quit, this frame goes on with the pause state it had.
        if (PerEngine<QuitRequest>()._Ask())
            Quit();
    } else
        _SetPaused(input.inBackground);
    if (_quit || _paused)
        return;

    // Taken after NextFrame, so that time spent in there does not make a frame count as long.
    const auto start = std::chrono::steady_clock::now();
    Scheduler& scheduler = PerEngine<Scheduler>();
    Advance(PerEngine<Clock>(), input.step);
    scheduler.BeginFrame();
    Stage("touches", [&] {
        GetInput()._BeginFrame(input);
        On(Phase::Touches).Emit();
    });
    Stage("fixed steps", [&] { _RunFixedSteps(); });
    Stage("hooks", [&] { scheduler.RunHooks(Scheduler::Hook::Update); });
    Stage("routines", [&] { scheduler.ResumeDue(); });
    Stage("tweens", [&] { On(Phase::Tweens).Emit(); });
    Stage("agents", [&] { On(Phase::Agents).Emit(); });
    Stage("animators", [&] { On(Phase::Animators).Emit(); });
    Stage("late hooks", [&] { scheduler.RunHooks(Scheduler::Hook::LateUpdate); });
    // The frame's work has taken a while: the fingers' latest moves are read again, so that a look
    // that follows them is drawn where the finger is now. While a finger is down the last picture
    // is shown first, and the moves that came while it was being filled are read too.
    Stage("the last picture shown", [&] {
        if (!GetInput().Touches().empty())
            _platform.ShowLastPicture();
        if (GetInput()._TakeLateMoves(_platform.LatchMoves()))
            On(Phase::LateMoves).Emit();
    });
    Stage("cameras", [&] { On(Phase::Cameras).Emit(); });
    Stage("layout", [&] { On(Phase::UiLayout).Emit(); });
    Stage("draw", [&] { On(Phase::Draw).Emit(); });
    Stage("end-of-frame routines", [&] { scheduler.ResumeAtEndOfFrame(); });
    Stage("destruction", [&] { GetScenes()._DestroyDoomed(); });
    Stage("scene load", [&] { GetScenes()._ApplyPendingLoad(); });
    _ReportIfLong(start);
}

void Engine::_ReportIfLong(std::chrono::steady_clock::time_point start) const {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (reportFramesOverMs <= 0 || ms <= reportFramesOverMs)
        return;
    LogWarning("a frame took {:.0f} ms, {:.1f} s after the start: {}", ms,
               PerEngine<Clock>().unscaledNow, frame_costs::Describe(kReportedShareMs));
}

void Engine::_RunFixedSteps() {
    Clock& clock = PerEngine<Clock>();
    Scheduler& scheduler = PerEngine<Scheduler>();
    // Catches up with `now` in whole steps and leaves the rest for a later frame. If the step were
    // 0.02, with fixedNow at 1.00 and `now` at 1.05, it would run at 1.02 and 1.04. A short frame
    // may run none.
    while (clock.fixedNow + Time::kFixedStep <= clock.now) {
        clock.fixedNow += Time::kFixedStep;
        scheduler.RunStartHooks();
        clock.inFixedStep = true;
        scheduler.RunHooks(Scheduler::Hook::FixedUpdate);
        On(Phase::Physics).Emit();
        scheduler.ResumeAfterFixedStep();
        clock.inFixedStep = false;
    }
}

void Engine::_SetPaused(bool paused) {
    // Only a change goes further, so listeners hear once of each pause and each return.
    if (std::exchange(_paused, paused) == paused)
        return;
    onPause.Emit(paused);
    if (paused) {
        GetInput()._CancelAll();
        onFlush.Emit();
    }
}

void Engine::Quit() {
    // The flag is set before the listeners run, so one that calls Quit again returns here.
    if (std::exchange(_quit, true))
        return;
    onQuit.Emit();
    onFlush.Emit();
}
