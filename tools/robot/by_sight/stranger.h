#pragma once

#include "tools/robot/by_sight/screen_view.h"
#include "tools/robot/by_sight/task_clock.h"

#include <functional>
#include <map>
#include <set>

namespace by_sight {

/// A new player who knows only what the screen shows, and plays as a person would: they read the
/// task, tap what a hint points at, turn towards an arrow or a marker, walk along the chevrons and
/// take the green hand when the reticle names what the task asks for. When nothing shows the way
/// they look around, and that counts as a stall. They remember what the screen taught them: what
/// the task's places are called, and which of two trays of one name the hint chose.
class Stranger {
public:
    explicit Stranger(Body& body) : _body(body) {}

    /// Plays until `done` holds for what the screen shows. Throws PlayFailure (through `fail`)
    /// after `seconds` of play without it.
    void PlayUntil(std::string_view goal, const std::function<bool(const ScreenView&)>& done,
                   double seconds);
    /// Ends the task that is on the panel, and times no more.
    void Finish();
    /// Ends the task that is on the panel and times nothing until Resume, for a part of the game
    /// that is no task of its own, such as the way from the daily report to the garage.
    void Pause() { Finish(); }
    void Resume() { _timing = true; }
    const TaskClock& Clock() const { return _clock; }

    /// Called with what went wrong; it must not return.
    std::function<void(const std::string&)> fail;

private:
    enum class Place : int32_t { Counter, Station, Window, Storage, None };

    /// How the time of a step counts: as the task's own work, as a search with the way in
    /// sight, or as a stall with nothing on the screen to go by.
    enum class Kind : int32_t { Acting, Searching, Stalled };

    /// One decision and its action, timed.
    void _Step(const ScreenView& view);
    void _Decide(const ScreenView& view);
    /// The view, with the name of what is still outlined where its label has faded.
    ScreenView _Remembered(const ScreenView& seen);

    // Cards, dialogs, lessons and hints.
    bool _Lesson(const ScreenView& view);
    bool _TapThrough(const ScreenView& view);
    bool _FollowHint(const ScreenView& view);
    bool _TapWhatTheTaskNames(const ScreenView& view);
    void _RememberTray(const ScreenView& view, Vec2 tip);

    // At the facilities (stranger_panels.cpp).
    bool _WorkPanels(const ScreenView& view);
    bool _GiveChange(const ScreenView& view);
    bool _TypeTotal(const ScreenView& view);
    bool _TakePayment(const ScreenView& view);
    bool _FillLowTrays(const ScreenView& view);
    bool _Grill(const ScreenView& view);
    bool _ChooseMenu(const ScreenView& view);
    bool _Assemble(const ScreenView& view);
    bool _Serve(const ScreenView& view);
    bool _LeaveIfDone(const ScreenView& view);

    // In the world (stranger_walking.cpp).
    bool _UseHand(const ScreenView& view);
    void _TapHand(const ScreenView& view);
    bool _FollowArrow(const ScreenView& view);
    bool _PlaceFurniture(const ScreenView& view);
    /// After walking into a wall: turns round while looking at the floor, until the line shows.
    bool _LookForTheLine(const ScreenView& view);
    bool _FollowChevrons(const ScreenView& view);
    bool _TurnToMarker(const ScreenView& view);
    bool _TurnToWhatTheTaskNames(const ScreenView& view);
    /// From afar, towards the truck's menu board.
    bool _WalkToTheTruck(const ScreenView& view);
    /// Where, across the screen, a truck's paint shows most.
    std::optional<float> _TruckInThePicture(const ScreenView& view) const;
    void _LookAround(const ScreenView& view);
    /// Drags the view so that that point of the screen comes by that share nearer to the middle.
    void _TurnTowards(const ScreenView& view, Vec2 point, float share = 1);
    void _WalkAhead(float seconds, float sideways = 0);
    void _Drag(Vec2 from, Vec2 by, float seconds);
    /// After leaving one place for another that was found before: turns as far as it took then.
    bool _TurnTheWayRemembered(const ScreenView& view);
    void _Leave(Place place);
    void _Arrived(Place place);

    /// Where the task or the round of selling wants the player now.
    Place _Wanted(const ScreenView& view) const;
    /// In the round of selling: the counter, the station or the window, by the orders widget.
    Place _NextSale(const ScreenView& view) const;
    bool _Names(const ScreenView& view, Place place) const;
    bool _IsAt(const ScreenView& view, Place place) const;

    // Bookkeeping.
    void _Tap(Vec2 point);
    /// Where `point` is once the tappable text at it stands still, after a glance or more.
    Vec2 _AtRest(Vec2 point);
    void _Wait(float seconds) { _body.Wait(seconds); }

    Body& _body;
    TaskClock _clock;
    /// What the reticle called the place where a task of each place was done.
    std::map<Place, std::string> _placeNames;
    std::string _lastLabel;  ///< The last name that the reticle showed, with a green hand.
    /// Of two tray labels with the same name, the lower, 0, or the upper, 1, that a hint chose.
    std::map<std::string, int> _trayRank;
    Kind _kind = Kind::Acting;
    bool _timing = true;
    double _lastPicture = 0;
    std::string _lastTask;
    int _idleTaps = 0;  ///< Taps in a row in one place after which the task did not move on.
    Vec2 _lastTapped{-1000};
    /// Pixels dragged per pixel that the view moves, learnt by watching; the sign says which way.
    Vec2 _turnGain{0.2f, 0.2f};
    bool _walked = false;              ///< Whether the step kept the thumb on the stick.
    std::string _menu;                 ///< The one being made.
    std::set<std::string> _menuNames;  ///< As the station lists them.
    int _ingredientsTapped = 0;
    std::string _lastIngredient;
    int _ingredientTries = 0;
    int _lookAroundSteps = 0;
    std::optional<Vec2> _lastArrow;  ///< Where it was when the last step walked towards it.
    int _blockedSteps = 0;
    /// Steps of walking towards a named thing with a grey hand, with its outline standing still.
    int _greyHandSteps = 0;
    std::optional<Rect> _greyOutline;
    int _closeAims = 0;
    int _lookedDown = 0;
    int _placeTries = 0;
    int _signAims = 0;
    int _stepsToTheTruck = 0;
    bool _outside = false;
    int _fruitlessHands = 0;      ///< Taps of the hand on one name since the task last moved on.
    std::string _fruitlessLabel;  ///< What the reticle named at those taps.
    std::string _rememberedLabel;
    std::optional<Rect>
        _namedOutline;  ///< A task has taken the player out of the truck since they were in it.
    float _markerSide = 0;
    float _markerTurn = 0;
    double _blockedUntil = 0;  ///< Until then, the arrow is not followed: its way is blocked.
    int _lineSearchSteps = 0;  ///< Left of the turn that looks for the line on the floor.
    std::optional<Vec2> _lastChevron;  ///< The nearest, when the last step walked along them.
    int _stillOnTheLine = 0;
    float _sidestep = 0;  ///< Which way the last step round something went.
    /// How far a person turned, in pixels dragged, from leaving one place to finding another.
    std::map<std::pair<Place, Place>, float> _routes;
    Place _left = Place::None;  ///< The place left last, until another is reached.
    float _dragSinceLeaving = 0;
    bool _routeTaken = false;
    bool _handWorked = false;
    bool _restockPlanned = false;
    bool _tappedTask = false;  ///< The task's words have been tapped, to open its page. ///< The
                               ///< last tap of the hand counted towards the task.
    Place _selling = Place::Counter;  ///< None once all is sold.
};

}  // namespace by_sight
