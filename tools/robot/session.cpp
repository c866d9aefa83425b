/*
 * Runs the game on a device and turns gestures into finger events with frames between them. Waits,
 * drags and the back gesture all advance the game through RunFrame, which keeps the played time,
 * calls the frame hook and fails once the game has quit. A null _phone marks a session in a
 * window: there time is measured from real frames, and relaunching is refused.
 */
#include "tools/robot/session.h"

#include "content/launch.h"
#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/render/screenshot.h"

namespace {

constexpr int kFinger = 0;
constexpr float kTapSeconds = 0.05f;
/// A window's frames take as long as they take: waits count them as if they came this often, so
/// that a slow picture only makes the robot more patient.
constexpr float kWindowStep = 1.0f / 60;

class PhoneFingers : public Fingers {
public:
    explicit PhoneFingers(HeadlessPlatform& phone) : _phone(phone) {}

    void Press(int finger, Vec2 at) override { _phone.Press(finger, at); }
    void Move(int finger, Vec2 to) override { _phone.Move(finger, to); }
    void Release(int finger, Vec2 at) override { _phone.Release(finger, at); }
    void Back() override { ++_phone.next.backGestures; }

private:
    HeadlessPlatform& _phone;
};

}  // namespace

Session::Session(const Settings& settings)
    : _phone(std::make_unique<HeadlessPlatform>(
          HeadlessPlatform::Settings{.seed = settings.seed, .saveFolder = settings.saveFolder})),
      _device(_phone.get()),
      _fingers(std::make_unique<PhoneFingers>(*_phone)),
      _shotFolder(settings.shotFolder) {
    // Set before the launch, so that the engine starts with the right screen size. The phone
    // outlives each engine, which is how the size lasts over relaunches.
    _phone->screenSize = settings.screenSize;
    _Launch();
}

Session::Session(Platform& device, std::unique_ptr<Fingers> fingers,
                 std::filesystem::path shotFolder)
    : _device(&device), _fingers(std::move(fingers)), _shotFolder(std::move(shotFolder)) {
    _Launch();
}

HeadlessPlatform& Session::Phone() {
    if (!_phone)
        FailPlay("this is a window, not the headless phone");
    return *_phone;
}

void Session::_Launch() {
    _engine = std::make_unique<Engine>(*_device);
    LaunchGame();
}

void Session::Relaunch(double secondsLater) {
    if (!_phone)
        FailPlay("only the headless phone can be relaunched");
    _engine->Quit();
    _Restart(secondsLater);
}

void Session::RelaunchAfterKill() {
    if (!_phone)
        FailPlay("only the headless phone can be relaunched");
    _Restart(0);
}

void Session::_Restart(double secondsLater) {
    // The order matters. The faults are gathered before the next launch, and the old engine is
    // destroyed explicitly because make_unique would otherwise build the new one while the old
    // still lived. Clearing the phone's pending input keeps an unfinished gesture from reaching
    // the new launch, and its clock moves on from where it stood.
    _earlierFaults = ContentFaults();
    _engine.reset();
    _phone->next = {};
    _phone->utcNow = _phone->utcNow.AddSeconds(secondsLater);
    _Launch();
}

std::vector<std::string> Session::ContentFaults() const {
    std::vector<std::string> faults = _earlierFaults;
    faults.insert(faults.end(), Faults().All().begin(), Faults().All().end());
    return faults;
}

void Session::RunFrame() {
    _engine->RunFrame();
    if (_engine->HasQuit())
        FailPlay("the game has quit");
    // The phone advances by its fixed step, a window by the time the frame really took. This comes
    // before the hook, so the hook sees a total that includes the frame just run.
    _secondsPlayed += _phone ? _phone->step : Time::UnscaledDelta();
    if (onFrame)
        onFrame();
}

float Session::_NominalStep() const { return _phone ? _phone->step : kWindowStep; }

void Session::Wait(float seconds) {
    TryWaitUntil([] { return false; }, seconds);
}

bool Session::TryWaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. Half a second at a
    // step of 1/60 allows 30 frames; zero seconds runs none and just reports whether the condition
    // already holds.
    for (int left = RoundToInt(seconds / _NominalStep()); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Session::Tap(Vec2 point) { Hold(point, kTapSeconds); }

void Session::GoBack() {
    _fingers->Back();
    // A window's key reaches the game a frame or two later.
    for (int frame = 0; frame < (_phone ? 2 : 6); ++frame)
        RunFrame();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
    const double start = _secondsPlayed;
    _fingers->Press(kFinger, from);
    RunFrame();
    // A window's slow frames would stretch a tap into a hold, so there the finger keeps time.
    const int steps = _phone ? std::max(RoundToInt(seconds / _phone->step), 1) : 0;
    // On the phone the steps are counted: 0.8 seconds at a step of 1/60 makes 48 moves, and the
    // 12th lies a quarter of the way along. In a window the loop runs until the time is up,
    // counting the frame after the press. With equal ends no move is sent, which makes it a hold.
    for (int step = 1; _phone ? step <= steps : _secondsPlayed - start < seconds; ++step) {
        const float done = _phone ? float(step) / float(steps)
                                  : std::min(float(_secondsPlayed - start) / seconds, 1.0f);
        if (from != to)
            _fingers->Move(kFinger, Lerp(from, to, done));
        RunFrame();
    }
    // In a window the last move in the loop may fall short of the end, as it was placed before its
    // frame's time was added. This one brings the finger there before it lifts.
    if (!_phone && from != to)
        _fingers->Move(kFinger, to);
    _fingers->Release(kFinger, to);
    RunFrame();
}

void Session::Shot(std::string_view name) {
    if (_shotFolder.empty())
        return;
    std::error_code ignored;
    // An error here is ignored because a folder that cannot be made shows up as a failed write
    // below.
    std::filesystem::create_directories(_shotFolder, ignored);
    const auto file = _shotFolder / fmt::format("{:02}_{}.png", ++_shotCount, name);
    if (!SaveScreenshot(file))
        FailPlay("cannot write {}", file.string());
}
