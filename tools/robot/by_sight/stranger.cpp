#include "tools/robot/by_sight/stranger.h"

#include <fmt/format.h>
#include <algorithm>

namespace by_sight {
namespace {

/// Seconds between two looks while nothing else is going on.
constexpr float kGlance = 0.2f;
/// Taps with no change on the screen after which a hint is taken to point at nothing that works.
constexpr int kMostIdleTaps = 4;
/// Pixels by which an outline may move and still be round the same thing.
constexpr float kSameOutline = 20;
/// Of play, between two pictures, when pictures are asked for.
constexpr double kSecondsBetweenPictures = 10;
/// Pixels within which two texts stand in one column.
constexpr float kSameColumnPixels = 150;
/// Pixels within which a hint points at a button or a label.
constexpr float kOnButton = 110;

}  // namespace

void Stranger::PlayUntil(std::string_view goal, const std::function<bool(const ScreenView&)>& done,
                         double seconds) {
    const double deadline = _body.Look().seconds + seconds;
    for (;;) {
        const ScreenView view = _body.Look();
        if (done(view))
            return;
        if (view.seconds > deadline) {
            _body.Thumb(std::nullopt);
            _body.Picture("stuck");
            fail(fmt::format("played {:.0f} s without reaching {}; the task shows \"{}\"\n{}",
                             seconds, goal, view.task, _clock.Report()));
        }
        if (int(view.seconds / kSecondsBetweenPictures) !=
            int(_lastPicture / kSecondsBetweenPictures)) {
            _lastPicture = view.seconds;
            _body.Picture(fmt::format("t{:04.0f}", view.seconds));
        }
        _Step(view);
    }
}

void Stranger::Finish() {
    _clock.Finish(_body.Look().seconds);
    _timing = false;
}

void Stranger::_Step(const ScreenView& seen) {
    const ScreenView view = _Remembered(seen);
    if (!_timing) {
        _Decide(view);
        return;
    }
    _clock.See(view.task, view.seconds);
    _kind = Kind::Acting;
    _walked = false;
    _Decide(view);
    if (!_walked)
        _body.Thumb(std::nullopt);
    const double seconds = _body.Look().seconds - view.seconds;
    if (_kind == Kind::Acting)
        _clock.Act(seconds);
    if (_kind == Kind::Stalled)
        _clock.Stall(seconds);
    else
        _clock.Progress();
    if (_kind != Kind::Acting && std::getenv("BY_SIGHT_TRACE"))
        fmt::print("{} {:.1f} s\n", _kind == Kind::Stalled ? "stalled" : "searching", seconds);
}

ScreenView Stranger::_Remembered(const ScreenView& seen) {
    // The name under the reticle fades after a while; what is still outlined keeps its name.
    ScreenView view = seen;
    const bool same = view.outline && _namedOutline &&
                      Distance(view.outline->Center(), _namedOutline->Center()) < kSameOutline;
    if (!view.aimLabel.empty() && view.outline) {
        _rememberedLabel = view.aimLabel;
        _namedOutline = view.outline;
    } else if (view.aimLabel.empty() && same) {
        view.aimLabel = _rememberedLabel;
    } else if (!view.outline) {
        _namedOutline.reset();
    }
    return view;
}

void Stranger::_Decide(const ScreenView& view) {
    if (std::getenv("BY_SIGHT_TRACE"))
        fmt::print("{}\n", Describe(view));
    if (_Lesson(view))
        return;
    if (view.task + view.taskCount != _lastTask) {
        // Selling starts over with each task: a sold-out day is over once the next task shows.
        if (!view.task.empty() && !_lastTask.starts_with(view.task))
            _selling = Place::Counter;
        _lastTask = view.task + view.taskCount;
        _idleTaps = 0;
        _fruitlessHands = 0;
        // Deliveries and furniture take the player out of the truck, and onto the square.
        _outside = _outside || Contains(view.task, "box") || Contains(view.task, "spot for");
    }
    if (_TapThrough(view) || _FollowHint(view) || _TapWhatTheTaskNames(view) || _WorkPanels(view) ||
        _LeaveIfDone(view))
        return;
    if (!view.stick) {
        // The view is on its way to somewhere, or a panel takes the screen.
        _Wait(kGlance);
        return;
    }
    if (_UseHand(view) || _PlaceFurniture(view) || _LookForTheLine(view) || _FollowChevrons(view) ||
        _FollowArrow(view) || _TurnToWhatTheTaskNames(view) || _TurnTheWayRemembered(view) ||
        _TurnToMarker(view) || _WalkToTheTruck(view))
        return;
    _LookAround(view);
}

bool Stranger::_Lesson(const ScreenView& view) {
    if (!view.stick)
        return false;
    if (view.task == "Drag to look around") {
        const Vec2 from = view.Center();
        _Drag(from, {view.screen.x * 0.15f, 0}, 0.4f);
        return true;
    }
    if (view.task == "Use the stick to walk") {
        _body.Thumb(Vec2{0, 1});
        _walked = true;
        _Wait(0.3f);
        return true;
    }
    return false;
}

bool Stranger::_TapThrough(const ScreenView& view) {
    if (const ScreenText* card = view.Find("Tap to continue")) {
        if (view.FindContaining("Sold out"))
            _selling = Place::None;
        _Wait(1);  // A person reads it first.
        _Tap(card->point);
        return true;
    }
    // An empty box in the hands is in the way of every other job.
    if (view.Shows("Empty box") && !Contains(view.task, "box"))
        if (const ScreenText* drop = view.Find("DROP"); drop && drop->tappable) {
            _Tap(drop->point);
            _Wait(0.5f);
            return true;
        }
    // The list of achievements opens from its banner; the day's tasks are elsewhere.
    if (view.Shows("ACHIEVEMENTS"))
        if (const ScreenIcon* close = view.FindIcon("close"); close && close->tappable) {
            _Tap(close->point);
            _Wait(0.5f);
            return true;
        }
    // At closing time the tip says to close up, and the button that does it is on the screen.
    if (const ScreenText* tip = view.FindContaining("close up"); tip && !tip->tappable)
        if (const ScreenText* close = view.Find("CLOSE"); close && close->tappable) {
            _Wait(1);
            _Tap(close->point);
            return true;
        }
    for (const std::string_view answer : {"GREAT!", "CLOSE UP", "REFUND", "NEXT DAY"})
        if (const ScreenText* button = view.Find(answer); button && button->tappable) {
            _Wait(1);
            _Tap(button->point);
            return true;
        }
    return false;
}

bool Stranger::_TapWhatTheTaskNames(const ScreenView& view) {
    // A button that says what the task says, lower than the task's own words, which open its page
    // in the garage; the stock-up page restocks.
    const ScreenText* button = nullptr;
    int matches = 0;
    for (const ScreenText& text : view.texts)
        if (text.text == view.task && text.tappable && ++matches &&
            !(_idleTaps >= kMostIdleTaps && Distance(text.point, _lastTapped) < kOnButton))
            button = &text;
    // The task's own words are tapped once, as the garage teaches; after that only a button.
    if (matches == 1 && _tappedTask)
        button = nullptr;
    if (Contains(view.task, "Stock up") && _tappedTask) {
        // What to buy is planned first; a restock that buys nothing changes nothing.
        button = view.Find(_restockPlanned ? "Restock" : "Fill all");
        _restockPlanned = button && !_restockPlanned;
    }
    if (!button || !button->tappable)
        return false;
    _tappedTask = true;
    _Tap(button->point);
    _Wait(0.5f);
    return true;
}

bool Stranger::_FollowHint(const ScreenView& view) {
    std::vector<Vec2> hints;
    for (const Vec2& hint : view.hints) {
        // A hint on the hand button says to use it, which is only right once the reticle is on
        // what the task names: the walking decides that. A smaller button beside the hand, nearer
        // to the hint, is what it points at.
        const bool nearerAButton = std::ranges::any_of(view.texts, [&](const ScreenText& text) {
            return text.tappable && view.hand &&
                   Distance(hint, text.point) < Distance(hint, view.hand->point);
        });
        const bool onHand =
            view.hand && Distance(hint, view.hand->point) < kOnButton && !nearerAButton;
        const bool spent = _idleTaps >= kMostIdleTaps && Distance(hint, _lastTapped) < kOnButton;
        if (!onHand && !spent)
            hints.push_back(hint);
    }
    if (hints.empty())
        return false;
    // Of two hands, the one that leads on rather than away.
    Vec2 tip = hints.front();
    if (const ScreenText* leave = view.Find("LEAVE"))
        for (const Vec2& hint : hints)
            if (Distance(hint, leave->point) > leave->size.x)
                tip = hint;
    _RememberTray(view, tip);
    _Tap(tip);
    _Wait(0.3f);
    return true;
}

void Stranger::_RememberTray(const ScreenView& view, Vec2 tip) {
    const ScreenText* nearest = nullptr;
    for (const ScreenText& text : view.texts)
        if (!nearest || Distance(text.point, tip) < Distance(nearest->point, tip))
            nearest = &text;
    if (!nearest || Distance(nearest->point, tip) > kOnButton)
        return;
    int same = 0;
    int lower = 0;
    for (const ScreenText& text : view.texts)
        if (text.text == nearest->text && ++same && text.point.y < nearest->point.y - 1)
            ++lower;
    if (same == 2)
        _trayRank[nearest->text] = lower;
}

Stranger::Place Stranger::_Wanted(const ScreenView& view) const {
    const std::string& task = view.task;
    if (Contains(task, "payment") || Contains(task, "counter"))
        return Place::Counter;
    if (Contains(task, "Start cooking") || Contains(task, "Make a") ||
        Contains(task, "Refill the station") || Contains(task, "grill"))
        return Place::Station;
    // Orders are served once they are paid for and made: the round of selling.
    if (Contains(task, "Serve orders") || Contains(task, "pick-up"))
        return _NextSale(view);
    if (Contains(task, "from the pantry") || Contains(task, "from the storage"))
        return Place::Storage;
    if (Contains(task, "Sell "))
        return _NextSale(view);
    return Place::None;
}

Stranger::Place Stranger::_NextSale(const ScreenView& view) const {
    if (_selling == Place::None)
        return Place::None;
    // The orders widget counts what is finished of what is ordered, as "1/2".
    const ScreenText* orders = view.Find("Orders");
    for (const ScreenText& text : view.texts) {
        int ready = 0;
        int ordered = 0;
        char extra = 0;
        if (!orders || std::abs(text.point.x - orders->point.x) > kSameColumnPixels ||
            text.point.y > orders->point.y ||
            std::sscanf(text.text.c_str(), "%d/%d%c", &ready, &ordered, &extra) != 2)
            continue;
        if (ready > 0)
            return Place::Window;
        return ordered > 0 ? Place::Station : Place::Counter;
    }
    return Place::Counter;
}

bool Stranger::_IsAt(const ScreenView& view, Place place) const {
    // Only a facility's panels have a way out; the order board's is its close button.
    const bool window = view.FindContaining("Orders waiting") != nullptr;
    const bool station =
        view.Shows("LEAVE") && (view.FindContaining("will you make") || view.Shows("REDO") ||
                                (!_menu.empty() && view.Shows(_menu)));
    switch (place) {
    case Place::Counter: return view.Shows("LEAVE") && !station && !window;
    case Place::Station: return station;
    case Place::Window: return window;
    default: return false;
    }
}

bool Stranger::_Names(const ScreenView& view, Place place) const {
    if (view.aimLabel.empty())
        return false;
    // What to take from the storage is the word that the task sets in colour.
    if (place == Place::Storage)
        return Lower(view.aimLabel) == Lower(view.taskObject);
    if (const auto learnt = _placeNames.find(place); learnt != _placeNames.end())
        return learnt->second == view.aimLabel;
    // Before a place has been used, its name is matched against the task's words.
    for (size_t start = 0; start < view.aimLabel.size();) {
        size_t end = view.aimLabel.find(' ', start);
        if (end == std::string::npos)
            end = view.aimLabel.size();
        const std::string word = view.aimLabel.substr(start, end - start);
        if (word.size() > 3 && Contains(view.task, word))
            return true;
        start = end + 1;
    }
    return false;
}

Vec2 Stranger::_AtRest(Vec2 point) {
    constexpr float kNear = 40;       // Pixels from the point to the text that it is for.
    constexpr float kStill = 2;       // Pixels that a text may move in a glance and stand still.
    constexpr float kFarthest = 400;  // Pixels that a sliding text may move in a glance.
    constexpr float kGlanceSeconds = 0.05f;
    constexpr int kMostGlances = 20;
    const auto nearest = [](const ScreenView& view, Vec2 at, float within,
                            std::string_view name) -> const ScreenText* {
        const ScreenText* best = nullptr;
        for (const ScreenText& text : view.texts)
            if (text.tappable && (name.empty() || text.text == name) &&
                Distance(text.point, at) < within &&
                (!best || Distance(text.point, at) < Distance(best->point, at)))
                best = &text;
        return best;
    };
    ScreenView view = _body.Look();
    const ScreenText* text = nearest(view, point, kNear, {});
    if (!text)
        return point;
    const std::string name = text->text;
    Vec2 at = text->point;
    for (int glance = 0; glance < kMostGlances; ++glance) {
        _body.Wait(kGlanceSeconds);
        view = _body.Look();
        const ScreenText* now = nearest(view, at, kFarthest, name);
        if (!now)
            break;
        const Vec2 moved = now->point - at;
        point += moved;
        at = now->point;
        if (Length(moved) < kStill)
            break;
    }
    return point;
}

void Stranger::_Tap(Vec2 point) {
    // A panel that slides in is waited for: a finger on it would land on the row that slides
    // under it.
    point = _AtRest(point);
    const std::string before = _body.Look().task + _body.Look().taskCount;
    _body.Tap(point);
    _body.Wait(0.1f);
    const ScreenView after = _body.Look();
    // Taps in one place that move the task on are work; taps that do not are hesitation.
    const bool again = Distance(point, _lastTapped) < kOnButton;
    _lastTapped = point;
    if (after.task + after.taskCount != before || !again) {
        _idleTaps = again ? _idleTaps : 0;
        return;
    }
    ++_idleTaps;
}

}  // namespace by_sight
