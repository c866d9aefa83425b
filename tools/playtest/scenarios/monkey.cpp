#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/archive/archive_manager.h"
#include "game/archive/global/tutorial.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/flow/scene_manager.h"
#include "game/order_app/order_app.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/store/managers/day_and_night.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/books.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_stock.h"
#include "tools/robot/jobs.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// Real seconds after which a frame that has not ended counts as a hang, also when sanitized.
constexpr double kHangSeconds = 120;
/// Real seconds that one frame may take, a scene load included.
constexpr double kFrameBudget = 20;
/// Game seconds of random play in each place, and the places of the short run.
constexpr float kShortestRound = 10;
constexpr float kLongestRound = 90;
constexpr int kShortRounds = 8;
constexpr float kLongestPause = 4;
constexpr float kLongestSleep = 6;
constexpr double kLongestAbsence = 3 * 24 * 3600;
constexpr int kMostFingers = 3;
constexpr float kLaunchSeconds = 60;
constexpr int kTasksBeforeThePhone = 100;
constexpr IVec2 kSmallestScreen{640, 480};
constexpr IVec2 kLargestScreen{2520, 1080};

enum class Place : int32_t { Store, StorePhone, Garage, GaragePhone, DailyReport };
constexpr int kPlaces = 5;

std::string_view NameOf(Place place) {
    constexpr std::string_view kNames[] = {"store", "store's phone", "garage", "garage's phone",
                                           "daily report"};
    return kNames[int(place)];
}

/// Stops the process when no frame has ended for too long: a hang inside one frame cannot be
/// caught from the frames themselves.
class Watchdog {
public:
    Watchdog() : _thread([this](std::stop_token stop) { _Watch(stop); }) {}

    void Beat() { _last = Clock::now().time_since_epoch().count(); }

private:
    void _Watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Clock::time_point last{Clock::duration(_last.load())};
            if (std::chrono::duration<double>(Clock::now() - last).count() > kHangSeconds) {
                fmt::print(stderr, "FAILED: the game hangs; no frame has ended for {} s\n",
                           kHangSeconds);
                std::abort();
            }
        }
    }

    std::atomic<Clock::rep> _last{Clock::now().time_since_epoch().count()};
    std::jthread _thread;
};

/// A player who touches anything anywhere, with any number of fingers, turns the phone, leaves
/// the game in the background and starts it again. The game must neither crash nor hang, must
/// keep its books, and must still be playable afterwards.
class Monkey {
public:
    Monkey(Robot& robot, double minutes)
        : _robot(robot),
          _phone(robot.Phone()),
          _random(robot.Device().Seed() ^ 0x6d6f6e6b),
          _minutes(minutes) {}

    std::string Play() {
        _robot.onFrame = [this] { _OnFrame(); };
        const auto until = Clock::now() + std::chrono::duration<double>(_minutes * 60);
        int rounds = 0;
        while (_minutes > 0 ? Clock::now() < until : rounds < kShortRounds) {
            // Every place in turn first, then at random.
            const Place place = Place(rounds < kPlaces ? rounds : _random.Range(0, kPlaces));
            _Enter(place);
            _Fool(_random.Range(kShortestRound, kLongestRound));
            if (++rounds == 1) {
                _SkipTheFirstLessons();
                _Relaunch(0);
            }
        }
        _robot.onFrame = [this] { _watchdog.Beat(); };
        _ExpectBooksToHold();
        _ExpectToPlayOn();
        return fmt::format(
            "played {} rounds with {} gestures, {} visits to the store's phone, {} days "
            "closed, {} relaunches and {} new screen sizes up to day {}; the books balance, "
            "and it could start selling after",
            rounds, _gestures, _phoneVisits, _daysClosed, _relaunches, _resizes,
            Archives().DayAndNight().GetCurrentDay());
    }

private:
    void _OnFrame() {
        _watchdog.Beat();
        const Clock::time_point now = Clock::now();
        const double took = std::chrono::duration<double>(now - _lastFrame).count();
        _lastFrame = now;
        if (took > kFrameBudget)
            FailPlay("a frame took {:.1f} s in \"{}\"", took, GetScenes().CurrentName());
        if (_phone.inBackground)
            return;
        if (Time::UnscaledNow() <= _lastClock)
            FailPlay("the game's clock stands still at {:.2f} s", Time::UnscaledNow());
        _lastClock = Time::UnscaledNow();
    }

    /// The first round plays a fresh install; the others a player whose phone has been shown.
    static void _SkipTheFirstLessons() {
        for (int task = 0; task < kTasksBeforeThePhone && jobs::CurrentTask() != KQTask::None &&
                           jobs::CurrentTask() != KQTask::Task_OrderInventory;
             ++task)
            Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
        for (const TutorialID id :
             {TutorialID::InitialIntroductionGameScreen, TutorialID::InitialIntroductionTaskScreen})
            Archives().Tutorial().AddTutorialShowCountForTutorialID(id, 1, true);
        Archives().DayAndNight().SetCurrentDay(
            std::max(Archives().DayAndNight().GetCurrentDay(), 2), true);
    }

    static bool _InScene(std::string_view scene) { return GetScenes().CurrentName() == scene; }
    static bool _InStore() {
        return _InScene(KQSceneManager::kPlay) && sight::Find<KQPfUIMenuPlaying>();
    }

    void _Relaunch(double secondsLater) {
        ++_relaunches;
        _lastClock = -1;
        _robot.Relaunch(secondsLater);
    }

    void _Enter(Place place) {
        if (place == Place::DailyReport) {
            _CloseTheDay();
        } else if (place == Place::Store || place == Place::StorePhone) {
            _EnterStore();
            if (place == Place::StorePhone && !_OpenStorePhone())
                place = Place::Store;
        } else if (!_InScene(KQSceneManager::kGarage) || place == Place::Garage) {
            garage_jobs::PrepareLaunchIntoGarage();
            _Relaunch(0);
            garage_jobs::EnterGarage(_robot);
        }
        fmt::print("{:.0f} s: in the {}\n", _robot.SecondsPlayed(), NameOf(place));
    }

    /// From wherever the monkey has left the game: through a fresh garage and "Start selling".
    void _EnterStore(bool anew = false) {
        if (!anew && _InStore() && _robot.Device().stick)
            return;
        garage_jobs::PrepareLaunchIntoGarage();
        _Relaunch(0);
        garage_jobs::EnterGarage(_robot);
        _StartSelling();
    }

    /// A player who has taken the branch's trucks off their sites parks one again.
    void _StartSelling() {
        const ArchiveGlobalItems& owned = Archives().GlobalItems();
        const KQCityType branch = owned.CurrentBranch();
        if (owned.GetAssignedFoodTruckCountInCurrentBranch() == 0) {
            using enum KQTabMenuItemType;
            garage_jobs::OpenTab(_robot, Garage_Main_BranchManagement,
                                 Garage_Main_BranchManagement_AssignFoodTruck);
            garage_jobs::SelectBranch(_robot, branch);
            for (const KQFoodTruckType truck : owned.GetAllRetainedFoodTruckTypes())
                if (!owned.IsFoodTruckAssigned(truck)) {
                    garage_jobs::ParkTruck(_robot, truck);
                    break;
                }
        }
        // The monkey may have sold or emptied a parked truck: the day will not start without stock.
        for (const KQFoodTruckType truck : owned.GetAllRetainedFoodTruckTypes())
            if (owned.IsFoodTruckAssigned(branch, truck) && !garage_jobs::IsFull(truck))
                garage_jobs::Restock(_robot, truck, std::nullopt);
        garage_jobs::StartSelling(_robot, Archives().GlobalItems().CurrentBranch());
        _robot.WaitUntil("the store", _InStore, kLaunchSeconds);
        jobs::EnterStore(_robot);
    }

    /// An afternoon's selling later, closes the day, refunding whoever still waits, and is left on
    /// the report.
    void _CloseTheDay() {
        // A player who has closed a day before, and so is offered the button from the start.
        Archives().Tutorial().AddTutorialShowCountForTutorialID(TutorialID::MenuButton_CloseBranch,
                                                                1, true);
        _EnterStore(true);
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
        clock.ResetElapsedSecondsWith(std::max(
            clock.GetCurrentSeconds(),
            float(option.OpeningHour * 3600) + option.MinimumOpeningTimeToCloseBranch + 60));
        const KQPfUISimpleButton& close =
            _robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonCloseBranch();
        _robot.WaitUntil("the Close Branch button", [&] { return close.IsVisible(); });
        jobs::Leave(_robot);
        _robot.TapOn(close);
        _robot.TapOn(*_robot.WaitFor<KQPfUIDialogQueryCloseBranch>("the closing question")._btnYes);
        _robot.WaitUntil("the daily report or the refund", [] {
            return sight::Find<KQPfUIDailyReport>() ||
                   sight::Find<KQPfUIDialogConfirmCloseStoreWithRefund>();
        });
        if (const auto* refund = sight::Find<KQPfUIDialogConfirmCloseStoreWithRefund>())
            _robot.TapOn(*refund->_btnYes);
        _robot.WaitFor<KQPfUIDailyReport>("the daily report");
        ++_daysClosed;
    }

    /// False while the HUD does not offer it yet.
    bool _OpenStorePhone() {
        const KQPfUISimpleButton& button = sight::Find<KQPfUIMenuPlaying>()->ButtonPhoneForOrder();
        if (!button.IsVisible())
            return false;
        _robot.TapOn(button);
        _robot.WaitFor<KQPfUIOrderApp>("the store's phone");
        ++_phoneVisits;
        return true;
    }

    /// Random gestures for about that many game seconds.
    void _Fool(float seconds) {
        for (const double end = _robot.SecondsPlayed() + seconds; _robot.SecondsPlayed() < end;)
            _Gesture();
    }

    Vec2 _Point() {
        const Vec2 size = _robot.Device().ScreenSize();
        return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
    }

    /// Mostly at what a player can see, sometimes anywhere.
    Vec2 _Target() {
        if (_random.Chance(0.5f)) {
            const std::vector<sight::VisibleText> texts = sight::Texts();
            if (!texts.empty())
                return texts[size_t(_random.Range(0, int(texts.size())))].point;
        }
        return _Point();
    }

    void _Gesture() {
        ++_gestures;
        const float roll = _random.Value();
        if (roll < 0.45f)
            _robot.Tap(_Target());
        else if (roll < 0.55f)
            _DoubleTap(_Target());
        else if (roll < 0.63f)
            _robot.Hold(_Target(), _random.Range(0.3f, 2.0f));
        else if (roll < 0.80f)
            _robot.Drag(_Target(), _Point(), _random.Range(0.05f, 1.0f));
        else if (roll < 0.88f)
            _SeveralFingers();
        else if (roll < 0.95f)
            _robot.Wait(_random.Range(0.1f, kLongestPause));
        else if (roll < 0.97f)
            _Resize();
        else if (roll < 0.99f)
            _Sleep();
        else
            _Relaunch(_random.Range(0.0f, 1.0f) * kLongestAbsence);
    }

    void _DoubleTap(Vec2 point) {
        Fingers& hands = _robot.Hands();
        for (int tap = 0; tap < 2; ++tap) {
            hands.Press(0, point);
            _robot.RunFrame();
            hands.Release(0, point);
            _robot.RunFrame();
        }
    }

    /// Two or three fingers that come down, wander and lift, not all at once.
    void _SeveralFingers() {
        const int count = _random.Range(2, kMostFingers + 1);
        std::vector<Vec2> at;
        for (int finger = 0; finger < count; ++finger) {
            at.push_back(_Target());
            _robot.Hands().Press(finger, at.back());
            if (_random.Chance(0.5f))
                _robot.RunFrame();
        }
        for (int frame = _random.Range(1, 60); frame > 0; --frame) {
            for (int finger = 0; finger < count; ++finger) {
                at[finger] += _random.InsideUnitCircle() * 30.0f;
                _robot.Hands().Move(finger, at[finger]);
            }
            _robot.RunFrame();
        }
        for (int finger = count - 1; finger >= 0; --finger) {
            _robot.Hands().Release(finger, at[finger]);
            if (_random.Chance(0.5f))
                _robot.RunFrame();
        }
        _robot.RunFrame();
    }

    void _Resize() {
        ++_resizes;
        _phone.screenSize = {_random.Range(kSmallestScreen.x, kLargestScreen.x + 1),
                             _random.Range(kSmallestScreen.y, kLargestScreen.y + 1)};
        _robot.Wait(0.5f);
    }

    /// The phone's home button: the game goes to the background and comes back.
    void _Sleep() {
        _phone.inBackground = true;
        _robot.Wait(_random.Range(0.1f, kLongestSleep));
        _phone.inBackground = false;
        _robot.RunFrame();
    }

    /// In a fresh garage, where nobody waits to be served, and again after a relaunch.
    void _ExpectBooksToHold() {
        garage_jobs::PrepareLaunchIntoGarage();
        _Relaunch(0);
        garage_jobs::EnterGarage(_robot);
        const Books before = ReadBooks();
        ExpectSoundBooks(before);
        _Relaunch(0);
        garage_jobs::EnterGarage(_robot);
        ExpectSameBooks(before, ReadBooks(), "after a relaunch");
    }

    void _ExpectToPlayOn() {
        _StartSelling();
        const Vec3 start = _robot.Player().Position();
        _robot.Stick({0, 1}, 1);
        if (Distance(start, _robot.Player().Position()) < 0.5f)
            FailPlay("the player does not walk");
    }

    Robot& _robot;
    HeadlessPlatform& _phone;
    Random _random;
    double _minutes;
    Watchdog _watchdog;
    Clock::time_point _lastFrame = Clock::now();
    double _lastClock = -1;
    int _gestures = 0;
    int _relaunches = 0;
    int _resizes = 0;
    int _phoneVisits = 0;
    int _daysClosed = 0;
};

const Scenario kMonkey("monkey",
                       "touches anything anywhere, resizes, sleeps and relaunches; --minutes",
                       [](Robot& robot, const Scenario::Options& options) {
                           return Monkey(robot, options.minutes).Play();
                       });

}  // namespace
