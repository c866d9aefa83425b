#include "engine/scene/engine.h"

#include "engine/core/event_bus.h"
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

void Advance(Clock& clock, float step) {
    clock.unscaledDelta = step > 0 ? std::min(step, Time::kMaxStep) : 0;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace

Engine::Engine(Platform& platform) : _platform(platform), _services(std::make_unique<Services>()) {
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
    const FrameInput input = _platform.NextFrame();
    if (input.quit) {
        if (PerEngine<QuitRequest>()._Ask())
            Quit();
    } else
        _SetPaused(input.inBackground);
    if (_quit || _paused)
        return;

    Scheduler& scheduler = PerEngine<Scheduler>();
    Advance(PerEngine<Clock>(), input.step);
    scheduler.BeginFrame();
    GetInput()._BeginFrame(input);
    On(Phase::Touches).Emit();
    _RunFixedSteps();
    scheduler.RunHooks(Scheduler::Hook::Update);
    scheduler.ResumeDue();
    On(Phase::Tweens).Emit();
    On(Phase::Agents).Emit();
    On(Phase::Animators).Emit();
    scheduler.RunHooks(Scheduler::Hook::LateUpdate);
    // The frame's work has taken a while: the fingers' latest moves are read again, so that a look
    // that follows them is drawn where the finger is now. While a finger is down the last picture
    // is shown first, and the moves that came while it was being filled are read too.
    if (!GetInput().Touches().empty())
        _platform.ShowLastPicture();
    if (GetInput()._TakeLateMoves(_platform.LatchMoves()))
        On(Phase::LateMoves).Emit();
    On(Phase::Cameras).Emit();
    On(Phase::UiLayout).Emit();
    On(Phase::Draw).Emit();
    scheduler.ResumeAtEndOfFrame();
    GetScenes()._DestroyDoomed();
    GetScenes()._ApplyPendingLoad();
}

void Engine::_RunFixedSteps() {
    Clock& clock = PerEngine<Clock>();
    Scheduler& scheduler = PerEngine<Scheduler>();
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
    if (std::exchange(_paused, paused) == paused)
        return;
    onPause.Emit(paused);
    if (paused) {
        GetInput()._CancelAll();
        onFlush.Emit();
    }
}

void Engine::Quit() {
    if (std::exchange(_quit, true))
        return;
    onQuit.Emit();
    onFlush.Emit();
}
