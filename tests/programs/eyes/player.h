#pragma once

#include "tests/programs/eyes/sight.h"
#include "tests/programs/eyes/window.h"

#include <map>
#include <string>

/// Plays from what the window shows, as a newcomer with one finger and a stick would: it follows
/// the task panel, the arrows, the markers, the chevrons and the hint hands, and taps what it can
/// read or see.
class Player {
public:
    Player(GameWindow& window, std::string shotFolder);

    /// Plays from the first card until the first order is served. False, with the reason
    /// printed, when the screen stops showing a way on.
    bool PlayFirstCustomer(double seconds);

private:
    Sight _Look();
    std::vector<Line> _ReadScreen(const Picture& screen);

    // One round of what the task asks; each looks once more before it acts.
    void _Introduce(const Sight& sight);
    void _Walk(float seconds);
    /// Drags the view by `pixels` to the right and `down`.
    void _Turn(float pixels, float down = 0);
    /// Waits while a place's view opens, until the hand button has gone, or closes, until it is
    /// `shown` again.
    void _AwaitHand(bool shown);
    /// Turns and levels the view.
    void _LookAround(float pixels);
    /// Turns towards a target in view, or walks on where it is ahead.
    void _Approach(const Sight& sight, Point target);
    /// Towards a marker at the screen's edge.
    void _FollowMarker(const Sight& sight, const Marker& marker);
    bool _Seek(const Sight& sight, const std::string& place);
    void _Pay(const Sight& sight);
    void _TypeTotal(const std::vector<Line>& lines, const Sight& sight);
    void _CountChange(const std::vector<Line>& lines, const Sight& sight);
    void _Cook(const Sight& sight);
    bool _Serve(const Sight& sight);
    bool _TapWord(const std::vector<Line>& lines, std::string_view word);
    /// By LEAVE, or with `orClose` by a panel's close button where there is no LEAVE.
    bool _Leave(const Sight& sight, bool orClose = false);

    void _Step(const std::string& what);

    GameWindow& _window;
    std::string _shots;
    int _shotCount = 0;
    std::string _step;
    double _stepStart = 0;
    double _lastSweep = -1000;
    int _sweepLeft = 0;
    int _unknownLooks = 0;
    int _unreadLooks = 0;  ///< Looks in a row at a task that reads as nothing known.
    int _closerSteps = 0;  ///< Steps towards a named place whose hand stays grey.
    int _goRound = 0;      ///< Looks left in which a grey named place is passed by.
    std::string _entered;  ///< The place whose view the player opened, while it shows.
    float _pitch = 0;      ///< Pixels dragged down since the view was last level.
    int _lookedDown = 0;
    int _idleRounds = 0;             ///< Looks in a facility's view with nothing to tap.
    int _menusInView = 0;            ///< Looks in a row that showed the list of menus.
    std::optional<Point> _lastHint;  ///< Where the hint hand pointed at the station's last look.
    int _markerSide = 0;
    int _looksWithoutPath = 100;  ///< Looks since the line on the ground was last in view.
    int _pathSide = 1;  ///< The side of the view on which the line on the ground went last.
    float _markerTurn = 0;
    std::map<int, Point> _pieces;  ///< The change tray's notes and coins, as read so far.
};
