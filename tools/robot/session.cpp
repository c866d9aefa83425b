#include "tools/robot/session.h"

#include "content/launch.h"
#include "engine/core/faults.h"
#include "engine/render/screenshot.h"

namespace {
constexpr int kFinger = 0;
constexpr float kTapSeconds = 0.05f;
}  // namespace

Session::Session(const Settings& settings)
    : _platform({.seed = settings.seed, .saveFolder = settings.saveFolder}),
      _shotFolder(settings.shotFolder) {
    _platform.screenSize = settings.screenSize;
    _Launch();
}

void Session::_Launch() {
    _engine = std::make_unique<Engine>(_platform);
    LaunchGame();
}

void Session::Relaunch(double secondsLater) {
    _engine->Quit();
    _earlierFaults = ContentFaults();
    _engine.reset();
    _platform.next = {};
    _platform.utcNow = _platform.utcNow.AddSeconds(secondsLater);
    _Launch();
}

std::vector<std::string> Session::ContentFaults() const {
    std::vector<std::string> faults = _earlierFaults;
    faults.insert(faults.end(), Faults().All().begin(), Faults().All().end());
    return faults;
}

void Session::RunFrame() {
    _engine->RunFrame();
    ++_frames;
}

void Session::Wait(float seconds) {
    TryWaitUntil([] { return false; }, seconds);
}

bool Session::TryWaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / _platform.step); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Session::Tap(Vec2 point) { Hold(point, kTapSeconds); }

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
    _platform.Press(kFinger, from);
    RunFrame();
    const int steps = std::max(RoundToInt(seconds / _platform.step), 1);
    for (int step = 1; step <= steps; ++step) {
        if (from != to)
            _platform.Move(kFinger, Lerp(from, to, float(step) / float(steps)));
        RunFrame();
    }
    _platform.Release(kFinger, to);
    RunFrame();
}

void Session::Shot(std::string_view name) {
    if (_shotFolder.empty())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(_shotFolder, ignored);
    const auto file = _shotFolder / fmt::format("{:02}_{}.png", ++_shotCount, name);
    if (!SaveScreenshot(file))
        FailPlay("cannot write {}", file.string());
}
