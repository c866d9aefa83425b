#include "tools/robot/by_sight/stranger.h"

#include <algorithm>
#include <cmath>

namespace by_sight {
namespace {

/// Seconds of a drag that turns the view: longer than a tap, so that it never acts.
constexpr float kDragSeconds = 0.25f;
constexpr float kSettleSeconds = 0.3f;
/// Pixels of drag for each pixel that the view is to move, as far as a person would guess it.
constexpr float kLeastGain = 0.08f;
constexpr float kMostGain = 0.6f;
constexpr float kStepSeconds = 0.25f;
/// Shares of the screen: how far from the middle a thing may be and still count as ahead.
constexpr float kAheadWidth = 0.1f;
constexpr float kAheadHeight = 0.3f;
/// Of the screen's width, the turn of one step of looking around.
constexpr float kLookAroundStep = 0.12f;
/// Metres of the ground line that a person looks ahead along it, counted in its points.
constexpr size_t kChevronsAhead = 4;
/// The arrow hangs over its target, so the target lies that share of the screen below it.
constexpr float kArrowHeight = 0.08f;
/// Pixels from the middle within which the arrow's target counts as aimed at closely, and the
/// turns that a person takes to get it there.
constexpr float kCloseAim = 30;
constexpr int kMostCloseAims = 3;

/// Of the screen's width, the first turn towards a marker on a side, and the least.
constexpr float kMarkerTurn = 0.35f;
constexpr float kLeastMarkerTurn = 0.08f;
/// Of the screen's width, how near a side the marker stands when it is on that side.
constexpr float kMarkerAtTheSide = 0.1f;

/// In the shrunk picture: the share of its height, from the bottom, in which the truck is looked
/// for, the columns that it takes at least, and its red pixels among them.
constexpr float kTruckHeight = 1.0f;
constexpr int kTruckColumns = 8;
constexpr int kLeastTruckPixels = 24;
constexpr int kLeastStripePixels = 3;
constexpr float kMostTruckShare = 0.2f;
/// Steps towards a truck seen from afar before looking round again.
constexpr int kStepsToTheTruck = 12;

/// Of the screen's height, the drag up from looking at one's feet to looking ahead.
constexpr float kLevelFromFeet = 0.42f;
constexpr float kWorktopFromFeet = 0.3f;
/// Height over width of the screen on which those shares were learnt.
constexpr float kLessonScreenShape = 9.0f / 16.0f;

/// Steps of looking around that take a whole turn and a little more.
constexpr int kStepsInATurn = 10;

/// Of the screen's height, how far apart the board's names stand once the truck is at hand.
constexpr float kNearBoard = 0.3f;

/// Names of menus that show a truck's menu board.
constexpr int kLeastBoardNames = 2;

/// Points of the ground line still in sight once the player stands where a piece is to go.
constexpr size_t kChevronsAtTheSpot = 3;
/// Pixels within which a hint points at the button that places a piece.
constexpr float kOnPlace = 110;

/// Steps of walking towards an arrow that does not move on the screen, after which the way is
/// taken to be blocked, and the seconds for which a person then looks for another.
constexpr int kMostBlockedSteps = 4;
/// Taps of a hand under the arrow that move the task nowhere, after which a person stops.
constexpr int kMostFruitlessHands = 3;
/// Taps of the hand that move nothing on, after which a person tries something else.
constexpr int kMostIdleTaps = 4;
/// Steps of looking down at a marker along the bottom before turning round to it.
constexpr int kMostLooksDown = 2;
constexpr float kStillPixels = 3;
constexpr double kDetourSeconds = 4;
/// Of a step round what stands on the line.
constexpr float kSidestepSeconds = 0.6f;
/// Of the screen's height, the drag down from looking ahead to looking at the floor a step or two
/// away, where the line on the ground shows.
constexpr float kFloorAhead = 0.2f;

}  // namespace

bool Stranger::_UseHand(const ScreenView& view) {
    if (!view.hand)
        return false;
    // The hand did a deed of the task a moment ago, and the view has not moved since: again.
    if (_handWorked && view.hand->green) {
        _TapHand(view);
        return true;
    }
    const Place wanted = _Wanted(view);
    // From the square, any place of the truck is a way in, and the others are found from there.
    if (_outside && view.hand->green && wanted != Place::None && wanted != Place::Storage)
        for (const auto& [place, name] : _placeNames)
            if (name == view.aimLabel && place != wanted) {
                _Arrived(place);
                _TapHand(view);
                return true;
            }
    const bool named = wanted != Place::None && _Names(view, wanted);
    // Before a place's name is known, the hand that shows under its arrow will do, with no word
    // or with the task's words.
    const bool underArrow =
        view.taskArrow && !_placeNames.contains(wanted) && wanted != Place::Storage &&
        (view.aimLabel.empty() || (wanted == Place::None && _Names(view, wanted))) &&
        std::abs(view.taskArrow->x - view.Center().x) < view.screen.x * kAheadWidth;
    // A hand under the arrow that has led nowhere a few times is not the arrow's; unless the
    // reticle now names something else.
    const bool fruitless =
        _fruitlessHands >= kMostFruitlessHands && view.aimLabel == _fruitlessLabel;
    if (!named && (!underArrow || fruitless))
        return false;
    // A marker, or an arrow off to one side, shows that the task means another part of it.
    const bool offArrow =
        view.taskArrow && !underArrow &&
        std::abs(view.taskArrow->x - view.Center().x) > view.screen.x * kAheadWidth;
    const bool spent = _idleTaps >= kMostIdleTaps && Distance(view.hand->point, _lastTapped) < 50;
    // While serving, the way shown leads to the window; the round of selling may want elsewhere.
    const bool ownWay = Contains(view.task, "Serve orders") && wanted != Place::Window;
    if (((view.marker || offArrow) && !ownWay) || spent)
        return false;
    if (!view.hand->green) {
        // It is named but out of reach: come closer, along the line on the ground where it shows,
        // and towards the arrow, unless a wall stands in the way.
        if (view.chevrons.size() > kChevronsAtTheSpot)
            return false;
        if (view.taskArrow)
            return _FollowArrow(view);
        // Walking on, but what is named stands still in the view: a wall is in the way, and the
        // time goes by with nothing on the screen to say what to do.
        const bool still = view.outline && _greyOutline &&
                           Distance(view.outline->Center(), _greyOutline->Center()) < kStillPixels;
        _greyHandSteps = still ? _greyHandSteps + 1 : 0;
        _greyOutline = view.outline;
        if (_greyHandSteps >= kMostBlockedSteps)
            _kind = Kind::Stalled;
        _WalkAhead(kStepSeconds);
        return true;
    }
    if (wanted != Place::None && wanted != Place::Storage && !view.aimLabel.empty())
        _placeNames[wanted] = view.aimLabel;
    _Arrived(wanted);
    _TapHand(view);
    return true;
}

void Stranger::_TapHand(const ScreenView& view) {
    // A person stops walking to use the hand, or the reticle slides off what it is on.
    _body.Thumb(std::nullopt);
    _Tap(view.hand->point);
    _Wait(0.3f);
    const ScreenView after = _body.Look();
    _handWorked =
        after.task == view.task && !after.taskCount.empty() && after.taskCount != view.taskCount;
    const bool movedOn = after.task + after.taskCount != view.task + view.taskCount;
    // A hand that did nothing on one thing says nothing of the next thing that the reticle names.
    const bool sameThing = view.aimLabel == _fruitlessLabel;
    _fruitlessHands = movedOn ? 0 : (sameThing ? _fruitlessHands + 1 : 1);
    _fruitlessLabel = view.aimLabel;
}

bool Stranger::_PlaceFurniture(const ScreenView& view) {
    const ScreenText* place = view.Find("PLACE");
    if (!place || !place->tappable)
        return false;
    // Along the way that the chevrons show, and then where the arrow stands; unless a hint says
    // that it fits here.
    const bool hinted = std::ranges::any_of(
        view.hints, [&](Vec2 hint) { return Distance(hint, place->point) < kOnPlace; });
    // An arrow in sight but away from the reticle shows that the spot is over there.
    const Vec2 arrowOff = view.taskArrow ? *view.taskArrow - view.Center() : Vec2{0};
    const bool arrowAside = std::abs(arrowOff.x) > view.screen.x * kAheadWidth ||
                            std::abs(arrowOff.y) > view.screen.y * kAheadHeight;
    const bool onTheWay = view.chevrons.size() > kChevronsAtTheSpot || view.marker || arrowAside;
    if (onTheWay && !hinted)
        return false;
    // Refused where it walked into a wall: it looks round for the line first.
    if (_lineSearchSteps > 0 && !hinted)
        return false;
    if (_placeTries % 2 == 1) {
        // Refused: a step on, towards the arrow where there is one, and then again.
        ++_placeTries;
        if (!_FollowArrow(view))
            _WalkAhead(kStepSeconds);
        return true;
    }
    ++_placeTries;
    _Tap(place->point);
    _Wait(0.5f);
    return true;
}

bool Stranger::_FollowArrow(const ScreenView& view) {
    if (!view.taskArrow || view.seconds < _blockedUntil || _lineSearchSteps > 0)
        return false;
    const Vec2 target = *view.taskArrow - Vec2{0, view.screen.y * kArrowHeight};
    const Vec2 off = target - view.Center();
    // Within reach of something else: aim at what the arrow stands on, more closely.
    const bool near =
        view.hand && view.hand->green && Length(off) > kCloseAim && _closeAims < kMostCloseAims;
    _closeAims = near ? _closeAims + 1 : 0;
    if (near || std::abs(off.x) > view.screen.x * kAheadWidth ||
        std::abs(off.y) > view.screen.y * kAheadHeight) {
        _lastArrow.reset();
        _TurnTowards(view, target);
        // A person learns how far a drag turns by watching the arrow move.
        const ScreenView after = _body.Look();
        if (after.taskArrow) {
            const Vec2 moved = *after.taskArrow - *view.taskArrow;
            for (int axis = 0; axis < 2; ++axis)
                if (std::abs(off[axis]) > 40 && -moved[axis] / off[axis] > 0.2f) {
                    const float ratio = -moved[axis] / off[axis];
                    _turnGain[axis] = std::clamp(_turnGain[axis] / std::clamp(ratio, 0.5f, 2.0f),
                                                 kLeastGain, kMostGain);
                }
        }
        return true;
    }
    // Walking towards it, but it does not come nearer: something is in the way.
    const bool still = _lastArrow && Distance(*_lastArrow, *view.taskArrow) < kStillPixels;
    _blockedSteps = still ? _blockedSteps + 1 : 0;
    _lastArrow = view.taskArrow;
    if (_blockedSteps >= kMostBlockedSteps) {
        // A person who walks into a wall looks down for the line that leads round it.
        _blockedSteps = 0;
        _lastArrow.reset();
        _blockedUntil = view.seconds + kDetourSeconds;
        _kind = Kind::Searching;
        _lineSearchSteps = kStepsInATurn;
        _Drag(view.Center(), {0, -view.screen.y * kFloorAhead}, kDragSeconds);
        _body.Wait(kSettleSeconds);
        return true;
    }
    _WalkAhead(kStepSeconds);
    return true;
}

bool Stranger::_LookForTheLine(const ScreenView& view) {
    if (_lineSearchSteps == 0)
        return false;
    // Found: it is followed from here.
    if (view.chevrons.size() > kChevronsAtTheSpot) {
        _lineSearchSteps = 0;
        return false;
    }
    const Vec2 from = view.Center();
    if (--_lineSearchSteps == 0) {
        // Round once and not found: back to looking ahead.
        _Drag(from, {0, view.screen.y * kFloorAhead}, kDragSeconds);
        return false;
    }
    _kind = view.HasGuidance() ? Kind::Searching : Kind::Stalled;
    _Drag(from, {view.screen.x * kLookAroundStep, 0}, kDragSeconds);
    _body.Wait(kSettleSeconds);
    return true;
}

bool Stranger::_FollowChevrons(const ScreenView& view) {
    // At the line's end, the arrow shows where to look, or, where that is out of sight, the
    // marker at a side of the screen. One along the top or the bottom, which swings between them
    // as the view tilts while the target lies beyond the wall that the line leads round, says
    // less than the line.
    const bool markerAside = view.marker && std::abs(view.marker->point.x - view.Center().x) >
                                                view.screen.x * (0.5f - kMarkerAtTheSide);
    if (view.chevrons.empty() ||
        (view.chevrons.size() <= kChevronsAtTheSpot && (view.taskArrow || markerAside)))
        return false;
    const Vec2 ahead = view.chevrons[std::min(kChevronsAhead, view.chevrons.size() - 1)];
    const float off = ahead.x - view.Center().x;
    if (std::abs(off) > view.screen.x * 0.25f) {
        _TurnTowards(view, {ahead.x, view.Center().y});
        return true;
    }
    // Walking on, but the line stands still: something on the floor is in the way, and a person
    // steps round it.
    const bool still =
        _lastChevron && Distance(*_lastChevron, view.chevrons.front()) < kStillPixels;
    _stillOnTheLine = still ? _stillOnTheLine + 1 : 0;
    _lastChevron = view.chevrons.front();
    if (_stillOnTheLine >= kMostBlockedSteps) {
        _stillOnTheLine = 0;
        _sidestep = _sidestep > 0 ? -1.0f : 1.0f;
        _WalkAhead(kSidestepSeconds, _sidestep);
        return true;
    }
    // Walk on while turning a little towards the way ahead.
    _body.Thumb(Vec2{0, 1});
    _walked = true;
    const Vec2 from = view.Center();
    _Drag(from, {off * 0.5f * _turnGain.x, 0}, kStepSeconds);
    return true;
}

bool Stranger::_TurnToMarker(const ScreenView& view) {
    if (!view.marker)
        return false;
    _kind = Kind::Searching;
    // On a side, the target is round that way; along the top, above the view.
    const Vec2 at = view.marker->point / view.screen;
    const bool middle = at.x > 0.25f && at.x < 0.75f;
    if (middle && at.y > 0.5f) {
        _TurnTowards(view, {view.Center().x, view.screen.y * 0.85f});
        return true;
    }
    // Along the bottom it is below, such as at the player's feet, or behind: a person looks down
    // first, and then turns round.
    if (middle && _lookedDown < kMostLooksDown) {
        ++_lookedDown;
        _TurnTowards(view, {view.Center().x, view.screen.y * 0.1f});
        return true;
    }
    _lookedDown = 0;
    const float side = at.x < 0.5f ? -1.0f : 1.0f;
    // Past it, when it swaps sides: then in smaller turns, or, in a corner at the top or the
    // bottom, it is above or below the view.
    const bool swapped = side == -_markerSide;
    _markerTurn = swapped ? std::max(_markerTurn * 0.5f, kLeastMarkerTurn) : kMarkerTurn;
    _markerSide = side;
    if (swapped && std::abs(at.y - 0.5f) > 0.25f) {
        _TurnTowards(view, {view.Center().x, view.screen.y * (at.y > 0.5f ? 0.8f : 0.2f)});
        return true;
    }
    _TurnTowards(view, {view.Center().x + side * view.screen.x * (middle ? 0.5f : _markerTurn),
                        view.Center().y});
    return true;
}

bool Stranger::_TurnToWhatTheTaskNames(const ScreenView& view) {
    if (view.taskObject.empty())
        return false;
    // A sign with the name that the task sets in colour, such as a bin's.
    const ScreenText* sign = nullptr;
    for (const ScreenText& text : view.texts)
        if (!text.tappable && Lower(text.text) == Lower(view.taskObject) &&
            text.point.y < view.screen.y * 0.8f &&
            (!sign || Distance(text.point, view.Center()) < Distance(sign->point, view.Center())))
            sign = &text;
    if (!sign || Distance(sign->point, view.Center()) < kCloseAim || _signAims >= kMostCloseAims) {
        _signAims = sign ? _signAims : 0;
        return false;
    }
    ++_signAims;
    _TurnTowards(view, sign->point);
    return true;
}

bool Stranger::_WalkToTheTruck(const ScreenView& view) {
    const Place wanted = _Wanted(view);
    // Only once a whole turn has not found the place: then it is not within reach.
    if (!_outside || _lookAroundSteps < kStepsInATurn || !view.aimLabel.empty() ||
        (wanted != Place::Counter && wanted != Place::Station && wanted != Place::Window))
        return false;
    // The truck's menu board shows from afar, with the names that the station lists.
    Vec2 sum{0};
    int count = 0;
    float low = view.screen.y;
    float high = 0;
    for (const ScreenText& text : view.texts)
        if (!text.tappable && _menuNames.contains(text.text)) {
            sum += text.point;
            ++count;
            low = std::min(low, text.point.y);
            high = std::max(high, text.point.y);
        }
    // The board fills the view: the truck is here, and its places are to be looked for.
    if (count >= kLeastBoardNames && high - low > view.screen.y * kNearBoard)
        return false;
    std::optional<float> towards;
    if (count >= kLeastBoardNames)
        towards = sum.x / float(count);
    else
        towards = _TruckInThePicture(_body.LookClosely());
    if (!towards)
        return false;
    if (++_stepsToTheTruck >= kStepsToTheTruck) {
        _stepsToTheTruck = 0;
        _lookAroundSteps = 0;
    }
    const Vec2 board{*towards, view.Center().y};
    if (std::abs(board.x - view.Center().x) > view.screen.x * kAheadWidth) {
        _TurnTowards(view, {board.x, view.Center().y});
        return true;
    }
    _WalkAhead(kStepSeconds);
    return true;
}

std::optional<float> Stranger::_TruckInThePicture(const ScreenView& view) const {
    const SmallPicture& picture = view.picture;
    if (picture.size.x == 0)
        return std::nullopt;
    // The truck is the great patch of its red paint, low down in the view.
    // Its red paint with the mustard stripe: red alone may be a table or an awning.
    std::vector<int> columns(size_t(picture.size.x), 0);
    std::vector<int> stripes(size_t(picture.size.x), 0);
    for (int y = 0; y < int(float(picture.size.y) * kTruckHeight); ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            const Color pixel = picture.At(x, y);
            if (pixel.r > 0.5f && pixel.r - pixel.g > 0.3f && pixel.r - pixel.b > 0.3f)
                ++columns[size_t(x)];
            if (pixel.r > 0.75f && pixel.g > 0.55f && pixel.b < 0.35f)
                ++stripes[size_t(x)];
        }
    int best = 0;
    int bestAt = -1;
    for (int x = 0; x + kTruckColumns <= picture.size.x; ++x) {
        int sum = 0;
        int stripe = 0;
        for (int i = 0; i < kTruckColumns; ++i) {
            sum += columns[size_t(x + i)];
            stripe += stripes[size_t(x + i)];
        }
        if (sum > best && stripe >= kLeastStripePixels) {
            best = sum;
            bestAt = x;
        }
    }
    // Red all round is the inside of a truck, not one seen from afar.
    int all = 0;
    for (const int column : columns)
        all += column;
    const int cells = int(float(picture.size.y) * kTruckHeight) * picture.size.x;
    if (best < kLeastTruckPixels || all > cells * kMostTruckShare)
        return std::nullopt;
    return (float(bestAt) + kTruckColumns / 2.0f) / float(picture.size.x) * view.screen.x;
}

void Stranger::_LookAround(const ScreenView& view) {
    _kind = Kind::Stalled;
    ++_lookAroundSteps;
    const Vec2 from = view.Center();
    // Looking around is done at eye height: at the start of each turn, a person looks down as far
    // as the neck goes, and then up again by as much as the lesson's drags showed it takes.
    if (_lookAroundSteps % kStepsInATurn == 1) {
        for (int i = 0; i < 3; ++i)
            _Drag(view.Center(), {0, -view.screen.y * 0.4f}, kDragSeconds);
        // Every other turn a little lower, for the worktops near by.
        const bool lower = (_lookAroundSteps / kStepsInATurn) % 2 == 1;
        // The view turns by the share of the screen's width that a drag covers, up and down as
        // much as across: the lesson's drags are the same turn on a wider screen.
        const float height = view.screen.x * kLessonScreenShape;
        _Drag(view.Center(), {0, height * (lower ? kWorktopFromFeet : kLevelFromFeet)},
              kDragSeconds);
    }
    _Drag(from, {view.screen.x * kLookAroundStep, 0}, kDragSeconds);
    _body.Wait(kSettleSeconds);
}

void Stranger::_TurnTowards(const ScreenView& view, Vec2 point, float share) {
    const Vec2 from = view.Center();
    const Vec2 drag = (point - from) * share * _turnGain;
    const Vec2 most = view.screen * 0.4f;
    _Drag(from, glm::clamp(drag, -most, most), kDragSeconds);
    _body.Wait(kSettleSeconds);
}

void Stranger::_Drag(Vec2 from, Vec2 by, float seconds) {
    _handWorked = false;
    _body.Drag(from, from + by, seconds);
    _dragSinceLeaving += by.x;
}

bool Stranger::_TurnTheWayRemembered(const ScreenView& view) {
    const auto route = _routes.find({_left, _Wanted(view)});
    if (_left == Place::None || _routeTaken || route == _routes.end())
        return false;
    _routeTaken = true;
    // In steps that each stay within the screen, as a person's drags do.
    const float most = view.screen.x * 0.4f;
    for (float left = route->second; std::abs(left) > 1;) {
        const float step = std::clamp(left, -most, most);
        _Drag(view.Center(), {step, 0}, kDragSeconds);
        left -= step;
    }
    _body.Wait(kSettleSeconds);
    return true;
}

void Stranger::_Arrived(Place place) {
    _lookAroundSteps = 0;
    if (place != Place::None && place != Place::Storage)
        _outside = false;
    if (_left != Place::None && place != Place::None)
        _routes[{_left, place}] = _dragSinceLeaving;
    _left = Place::None;
}

void Stranger::_Leave(Place place) {
    _left = place;
    _dragSinceLeaving = 0;
    _routeTaken = false;
}

void Stranger::_WalkAhead(float seconds, float sideways) {
    _body.Thumb(Vec2{sideways, 1});
    _walked = true;
    _body.Wait(seconds);
}

}  // namespace by_sight
