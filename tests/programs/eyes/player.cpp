#include "tests/programs/eyes/player.h"

#include "tests/programs/eyes/till.h"

#include <cstdio>
#include <optional>

namespace {

/// How far to drag to bring what stands some pixels off the middle of the view into it, measured.
constexpr float kTurnPerPixel = 0.35f;
/// A turn that shows a new part of the world, when nothing on screen shows the way.
constexpr float kLookAroundDrag = 300;
/// Seconds without a change of the task's words or progress after which the player gives up.
constexpr double kMostWithoutProgress = 300;
/// Looks with nothing to take, away from the till, after which the player leaves that view.
constexpr int kMostIdleRounds = 4;
/// More notes and coins than anyone would count out for one change.
constexpr size_t kMostPieces = 20;
/// Below this spread of brightness the middle of the view is a bare wall.
constexpr double kFlatVariance = 150;
/// How far to turn towards a marker on a side, and the least when it keeps swapping sides.
constexpr float kMarkerTurn = 190;
constexpr float kLeastMarkerTurn = 40;
/// How often to look down for a marker along the bottom before turning round.
constexpr int kMostLooksDown = 2;
/// Pixels dragged down from level that bring the ground at the player's feet into view.
constexpr float kFeetPitch = 200;
/// Looks without the path in view after which it counts as lost.
constexpr int kLooksPastThePath = 3;
/// How many chevrons on from the nearest one the player heads for.
constexpr size_t kChevronsAhead = 2;
/// About a quarter turn.
constexpr float kQuarterTurn = 380;
/// How long after a look round for chevrons the player looks round again, in seconds.
constexpr double kSweepInterval = 25;
/// Steps towards a named place whose hand stays grey before the player looks for another way to
/// it, and the looks for which it then follows the ground and the arrows alone.
constexpr int kMostCloserSteps = 6;
constexpr int kGoRoundLooks = 16;
/// Looks at a task that reads as nothing known before the player glances aside, and how far.
constexpr int kMostUnreadLooks = 3;
constexpr float kGlanceAside = 80;
/// Fewer buttons than a keypad or a change tray has once it is in view.
constexpr size_t kLeastTillButtons = 8;
/// Pixels that a button may seem to move by between two pictures and still be at rest.
constexpr int kStillButton = 3;
/// Pixels that a finger must travel for the game to take it as looking round, and not as a tap.
constexpr float kLeastDrag = 45;
/// The view eases on after the finger stops: wait that out before looking again.
constexpr float kSettle = 0.45f;
/// Seconds that a place's view takes to open or close, and the most that it may take on a busy
/// machine, whose frames come slowly; and between two glances at it meanwhile.
constexpr float kLeastViewChange = 1.2f;
constexpr double kMostViewChange = 4;
constexpr float kViewChangeGlance = 0.2f;

bool TickGreen(Rgb c) { return c.g >= 150 && c.g - c.r >= 40 && c.g - c.b >= 40; }

/// The place that the task names after "at the"; the OCR may misread the "the".
std::string PlaceIn(const std::string& task) {
    const size_t at = task.find(" at ");
    if (at == std::string::npos)
        return "";
    std::string place = task.substr(at + 4);
    const size_t space = place.find(' ');
    if (space != std::string::npos && NearlyEqual(place.substr(0, space), "the"))
        place = place.substr(space + 1);
    return place;
}

/// The menu that the task asks to make, after "make a".
std::string MenuIn(const std::string& task) {
    const size_t a = task.find(" a ");
    return a == std::string::npos ? "" : task.substr(a + 3);
}

/// Whether the task is one that the player knows what to do for.
bool IsKnownTask(const std::string& task) {
    for (std::string_view phrase : {"serve orders", "make a ", "cooking at the", "cook at the",
                                    "take payments", "drag to look", "walk"})
        if (Reads(task, phrase))
            return true;
    return false;
}

/// Whether the pill names `place`: the OCR may miss a letter or a word, so one word of the place
/// that is long enough will do, and "pick up window" matches "pick-up window".
bool Names(const std::string& label, const std::string& place) {
    if (label.empty() || place.empty())
        return false;
    if (Says(label, place))
        return true;
    std::string word;
    for (char c : place + " ") {
        if (c != ' ') {
            word += c;
            continue;
        }
        if (word.size() >= 5 && word != "station" && Says(label, word))
            return true;
        word.clear();
    }
    return false;
}

/// Whether two pictures show the till's buttons in the same places. A hint hand's pulse over one
/// of them cuts it differently from picture to picture, so one may differ.
bool SameButtons(const std::vector<Blob>& before, const std::vector<Blob>& after) {
    const auto near = [](const Box& a, const Box& b) {
        return std::abs(a.left - b.left) <= kStillButton &&
               std::abs(a.top - b.top) <= kStillButton &&
               std::abs(a.right - b.right) <= kStillButton &&
               std::abs(a.bottom - b.bottom) <= kStillButton;
    };
    size_t kept = 0;
    for (const Blob& a : before)
        kept += std::any_of(after.begin(), after.end(),
                            [&](const Blob& b) { return near(a.box, b.box); });
    return before.size() >= kLeastTillButtons && kept + 1 >= before.size() &&
           kept + 1 >= after.size();
}

/// The keys that the hint hand hides, from the keys in their row and column: 1 to 9 stand three
/// to a row, and under them the 0, two wide, and the point, under the 9.
void FillInKeypad(std::map<char, Point>& keys) {
    const auto place = [](char key) {
        return key == '.' ? std::pair{3, 2} : std::pair{(key - '1') / 3, (key - '1') % 3};
    };
    const std::string all = "123456789.";
    for (char key : all) {
        if (keys.count(key))
            continue;
        std::optional<int> x, y;
        for (char other : all) {
            if (!keys.count(other))
                continue;
            if (place(other).first == place(key).first)
                y = keys[other].y;
            if (place(other).second == place(key).second)
                x = keys[other].x;
        }
        if (key == '.' && !y && keys.count('0'))
            y = keys['0'].y;
        if (x && y)
            keys[key] = {*x, *y};
    }
}

/// Whether the middle of the view is one flat colour, as a wall is from close by.
bool FacesWall(const Picture& screen) {
    const Box middle{screen.width / 3, screen.height / 3, screen.width * 2 / 3,
                     screen.height * 2 / 3};
    long sum = 0, squares = 0, count = 0;
    for (int y = middle.top; y < middle.bottom; y += 4)
        for (int x = middle.left; x < middle.right; x += 4) {
            Rgb c = screen.At(x, y);
            const int l = c.r + c.g + c.b;
            sum += l, squares += long(l) * l, ++count;
        }
    const double mean = double(sum) / double(count);
    return double(squares) / double(count) - mean * mean < kFlatVariance;
}

}  // namespace

Player::Player(GameWindow& window, std::string shotFolder)
    : _window(window), _shots(std::move(shotFolder)) {
    if (!_shots.empty())
        std::filesystem::create_directories(_shots);
}

void Player::_Step(const std::string& what) {
    if (what == _step)
        return;
    const double now = Now();
    if (!_step.empty())
        std::printf("  %6.1f s  %s\n", now - _stepStart, _step.c_str());
    std::fflush(stdout);
    _step = what;
    _stepStart = now;
}

Sight Player::_Look() {
    Sight sight = See(_window.Grab(), _window.WorkFolder());
    if (!_shots.empty() && !sight.screen.rgb.empty())
        sight.screen.SavePng(fmt::format("{}/{:04d}.png", _shots, _shotCount++));
    if (std::getenv("EYES_VERBOSE"))
        std::printf("    %6.1f look %d: %s\n", Now(), _shotCount - 1, sight.Describe().c_str());
    return sight;
}

std::vector<Line> Player::_ReadScreen(const Picture& screen) {
    std::vector<Line> lines;
    for (Ink ink : {Ink::Light, Ink::Dark}) {
        std::vector<Line> read =
            Read(screen, screen.Whole(), {.ink = ink, .layout = 11}, _window.WorkFolder());
        lines.insert(lines.end(), read.begin(), read.end());
    }
    return lines;
}

bool Player::_TapWord(const std::vector<Line>& lines, std::string_view word) {
    std::vector<Word> found = WordsSaying(lines, word);
    if (found.empty())
        return false;
    _window.Tap(found.front().box.Centre());
    return true;
}

void Player::_Walk(float seconds) { _window.Hold("w", seconds); }

void Player::_Turn(float pixels, float down) {
    pixels = std::clamp(pixels, -400.f, 400.f);
    down = std::clamp(down, -250.f, 250.f);
    // A shorter drag is a tap on what lies in the middle of the view.
    const float length = std::hypot(pixels, down);
    if (length == 0)
        return;
    if (length < kLeastDrag)
        pixels *= kLeastDrag / length, down *= kLeastDrag / length;
    _pitch += down;
    // From the middle of the view, where no control lies while walking.
    const Point from{_window.Width() / 2 - int(pixels / 2), _window.Height() / 2 - int(down / 2)};
    _window.Drag(from, {from.x + int(pixels), from.y + int(down)}, 0.25f);
    Sleep(kSettle);
}

void Player::_AwaitHand(bool shown) {
    Sleep(kLeastViewChange);
    for (const double end = Now() + kMostViewChange; Now() < end; Sleep(kViewChangeGlance))
        if ((HandIn(_window.Grab()) != HandButton::Missing) == shown)
            return;
}

void Player::_LookAround(float pixels) {
    // At eye height: a view left looking down or up shows little of the way.
    _Turn(pixels, -_pitch);
}

void Player::_Introduce(const Sight& sight) {
    _window.Tap({sight.screen.width / 2, sight.screen.height * 3 / 4});
    Sleep(0.8f);
}

bool Player::_Seek(const Sight& sight, const std::string& place) {
    // One move for the look that the caller took; it comes back while the task stands.
    if (sight.hand == HandButton::Missing)
        return true;
    const Point centre = sight.Centre();
    const bool named = Names(sight.label, place);
    if (!named && FacesWall(sight.screen)) {
        // Nose to a wall: step back and look elsewhere, towards where the line on the ground went.
        _window.Hold("s", 0.8f);
        _Turn(float(_pathSide) * kQuarterTurn / 2);
        return false;
    }
    // A hint hand on the button says to use what is aimed at, unless the label names another thing.
    const bool hintOnHand =
        sight.hint && sight.handBox.Grown(40).Contains(*sight.hint) && sight.label.empty();
    if ((named || hintOnHand) && sight.hand == HandButton::Green) {
        // On a busy machine the picture may lag the game: the view can still be easing after the
        // last step or turn, and the hand would then use something else. Tap once it holds still.
        const Sight again = _Look();
        const bool still = again.hand == HandButton::Green &&
                           (named ? Names(again.label, place)
                                  : again.hint && again.handBox.Grown(40).Contains(*again.hint));
        if (!still)
            return false;
        _window.Tap(again.handBox.Centre());
        _entered = place;
        _AwaitHand(false);
        return true;
    }
    if (named && _goRound > 0) {
        --_goRound;
    } else if (named && ++_closerSteps > kMostCloserSteps) {
        // Named and near, yet still grey: it is used from another side. Step back and look round
        // for the line on the ground that leads there.
        _closerSteps = 0;
        _goRound = kGoRoundLooks;
        _lastSweep = Now();
        _sweepLeft = 4;
        _window.Hold("s", 0.8f);
        return false;
    } else if (named) {
        _Walk(0.3f);  // In view, out of reach: come closer.
        return false;
    } else {
        _closerSteps = 0;
    }
    // A lone chevron cut by the bottom edge lies under the player's feet, and says little of
    // where the path goes.
    const bool path =
        sight.chevrons.size() >= 2 ||
        (sight.chevrons.size() == 1 && sight.chevrons.front().box.bottom < sight.screen.height - 4);
    if (path) {
        _sweepLeft = 0;
        _looksWithoutPath = 0;
        // Along the line from the feet: a few chevrons ahead show where it goes next. The farthest
        // in view may lie past a bend, round a corner of the truck.
        std::vector<const Blob*> along;
        for (const Blob& c : sight.chevrons)
            along.push_back(&c);
        const Point feet{centre.x, sight.screen.height};
        const auto fromFeet = [&](const Blob* c) {
            return std::hypot(float(c->centroid.x - feet.x), float(c->centroid.y - feet.y));
        };
        std::sort(along.begin(), along.end(),
                  [&](const Blob* a, const Blob* b) { return fromFeet(a) < fromFeet(b); });
        const Blob* ahead = along[std::min(kChevronsAhead, along.size() - 1)];
        const int dx = ahead->centroid.x - centre.x;
        _pathSide = dx < 0 ? -1 : 1;
        if (std::abs(dx) > 60)
            _Turn(float(dx) * kTurnPerPixel);
        _Walk(0.4f);
        return false;
    }
    // The path has only just gone from view: it may run on round the player's feet, beside a wall
    // that the player has walked up to. A person looks down for it.
    if (++_looksWithoutPath == 2 && _pitch < kFeetPitch) {
        _Turn(0, kFeetPitch - _pitch);
        return false;
    }
    // A look round already begun goes on.
    if (_sweepLeft > 0) {
        --_sweepLeft;
        _LookAround(kQuarterTurn);
        return false;
    }
    // The arrow over the target, or the marker close beside it where a control would hide the
    // arrow, shows where it stands in the view.
    std::optional<Point> target;
    if (!sight.arrows.empty())
        target = sight.arrows.front().centroid;
    for (const Marker& marker : sight.markers)
        if (!target && marker.target)
            target = marker.target;
    if (target) {
        _Approach(sight, *target);
        return false;
    }
    if (!sight.markers.empty()) {
        _FollowMarker(sight, sight.markers.front());
        return false;
    }
    // Nothing in view shows the way: look round once for the path on the ground, unless it has
    // only just gone from view, at its end or round the player's feet.
    if (_looksWithoutPath > kLooksPastThePath && Now() - _lastSweep > kSweepInterval) {
        _lastSweep = Now();
        _sweepLeft = 4;
    }
    if (_sweepLeft > 0) {
        --_sweepLeft;
        _LookAround(kQuarterTurn);
        return false;
    }
    std::printf("    nothing on screen shows the way to the %s: looking around\n", place.c_str());
    _LookAround(kLookAroundDrag);
    return false;
}

void Player::_Approach(const Sight& sight, Point target) {
    const int dx = target.x - sight.Centre().x;
    if (std::abs(dx) > 80) {
        _Turn(float(dx) * kTurnPerPixel);
        return;
    }
    _Walk(0.5f);
    // Walking into a wall changes nothing in the view: step back, where the line on the ground
    // comes into view again, and go round.
    Picture after = _window.Grab();
    const Box middle{sight.screen.width / 4, sight.screen.height / 4, sight.screen.width * 3 / 4,
                     sight.screen.height * 3 / 4};
    if (Difference(sight.screen, after, middle) < 3) {
        _window.Hold("s", 0.8f);
        _Turn(float(_pathSide) * kQuarterTurn / 2);
    }
}

void Player::_FollowMarker(const Sight& sight, const Marker& marker) {
    const Point at = marker.blob.centroid;
    const int w = sight.screen.width, h = sight.screen.height;
    const bool middle = at.x > w / 4 && at.x < w * 3 / 4;
    // Along the top, the target is above the view; along the bottom, below it, at the player's
    // feet, or behind: a person looks down first, and then turns round.
    if (middle && at.y < h / 2) {
        _Turn(0, -h * 0.25f);
        return;
    }
    if (middle && _lookedDown < kMostLooksDown) {
        ++_lookedDown;
        _Turn(0, h * 0.2f);
        return;
    }
    if (middle) {
        _lookedDown = 0;
        _LookAround(kQuarterTurn);
        return;
    }
    _lookedDown = 0;
    // On a side, the target is round that way. Past it, the marker swaps sides: then turn back in
    // smaller steps.
    const int side = at.x < w / 2 ? -1 : 1;
    _markerTurn =
        side == -_markerSide ? std::max(_markerTurn * 0.5f, kLeastMarkerTurn) : kMarkerTurn;
    _markerSide = side;
    _Turn(float(side) * _markerTurn);
}

void Player::_Pay(const Sight& sight) {
    std::vector<Line> lines = _ReadScreen(sight.screen);
    auto says = [&](std::string_view phrase) { return !LinesSaying(lines, phrase).empty(); };
    const bool till = says("type the total") || says("type in the total") ||
                      says("give the change") || says("count out the change");
    // The till's panel slides in from the side: its keys are read once they have come to rest.
    if (till && !SameButtons(FindButtons(sight.screen), FindButtons(_window.Grab()))) {
        Sleep(0.5f);
        return;
    }
    if (says("type the total") || says("type in the total")) {
        _Step("type the total");
        _TypeTotal(lines, sight);
    } else if (says("give the change") || says("count out the change")) {
        _Step("count out the change");
        _CountChange(lines, sight);
    } else if (sight.close) {
        _Step("close a panel that is not the till's");
        _window.Tap(*sight.close);
        Sleep(1.0f);
    } else {
        _Step("take the customer's card or cash");
        // What the customer holds out is outlined, and the hint hand points at it.
        std::optional<Point> at = sight.hint;
        if (at && at->x > sight.screen.width * 3 / 4 && at->y > sight.screen.height * 3 / 4)
            at.reset();  // That hint is on LEAVE.
        for (const Blob& outline : sight.outlines)
            if (!at && outline.box.Width() >= 30 && outline.box.Width() < 400 &&
                outline.box.Height() >= 20 && outline.box.Height() < 300)
                at = outline.box.Centre();
        if (at) {
            _window.Tap(*at);
            _idleRounds = 0;
        } else if (++_idleRounds >= kMostIdleRounds && sight.done <= 0 &&
                   !Says(sight.label, "cash or card") && !says("waiting for payment") &&
                   !says("welcome") && !says("thank you")) {
            // Not the counter: some other place's view, which the way to the counter passed. Once
            // a payment has counted, this is the counter, and the next customer is on the way.
            std::printf("    not at the counter: leaving\n");
            _Leave(sight, true);
            _idleRounds = 0;
        }
        Sleep(1.0f);
    }
}

void Player::_TypeTotal(const std::vector<Line>& lines, const Sight& sight) {
    std::string total;
    for (const Line* line : LinesSaying(lines, "total:"))
        for (const Word& word : line->words)
            if (word.text.find('$') != std::string::npos)
                total = word.text.substr(word.text.find('$') + 1);
    std::erase_if(total,
                  [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != '.'; });
    if (total.empty()) {
        std::printf("    no total to be read\n");
        Sleep(0.5f);
        return;
    }
    std::vector<Blob> buttons = FindButtons(sight.screen);
    std::map<char, Point> keys = ReadKeypad(sight.screen, buttons, _window.WorkFolder());
    std::printf("    total %s, %zu keys read\n", total.c_str(), keys.size());
    FillInKeypad(keys);
    _TapWord(lines, "clear");  // Start from nothing typed.
    Sleep(0.4f);
    for (char c : total) {
        if (!keys.count(c)) {
            std::printf("    no key for '%c'\n", c);
            return;
        }
        _window.Tap(keys[c]);
        Sleep(0.35f);
    }
    if (std::optional<Point> ok = FindConfirm(sight.screen, buttons))
        _window.Tap(*ok);
    Sleep(1.5f);
}

void Player::_CountChange(const std::vector<Line>& lines, const Sight& sight) {
    int change = -1;
    for (const Line* line : LinesSaying(lines, "change:"))
        change = std::max(change, CentsIn(line->Text()));
    if (change < 0) {
        std::printf("    no change to be read\n");
        Sleep(0.5f);
        return;
    }
    std::vector<Blob> buttons = FindButtons(sight.screen);
    for (auto& [value, at] : ReadTray(sight.screen, buttons, _window.WorkFolder()))
        _pieces[value] = at;  // One may be under the hint hand now and free later.
    std::vector<std::pair<int, Point>> pieces(_pieces.rbegin(), _pieces.rend());
    std::printf("    change %d.%02d, %zu pieces read:", change / 100, change % 100, pieces.size());
    for (auto& [value, at] : pieces)
        std::printf(" %d at (%d,%d)", value, at.x, at.y);
    std::printf("\n");
    // The fewest notes and coins that make the change, from those read so far.
    std::vector<Point> taps;
    int left = change;
    for (auto& [value, at] : pieces)
        for (; value > 0 && left >= value; left -= value)
            taps.push_back(at);
    if (left != 0 || taps.size() > kMostPieces) {
        std::printf("    cannot yet make the change from what reads\n");
        Sleep(0.5f);
        return;
    }
    _TapWord(lines, "clear");  // Start from nothing given.
    Sleep(0.4f);
    for (Point at : taps) {
        _window.Tap(at);
        Sleep(0.45f);
    }
    if (std::optional<Point> ok = FindConfirm(sight.screen, buttons))
        _window.Tap(*ok);
    Sleep(1.5f);
}

bool Player::_Leave(const Sight& sight, bool orClose) {
    std::optional<Point> leave = ButtonSaying(sight.screen, "leave", _window.WorkFolder());
    // The hint hand may cover its word: it points at the button that the task wants then.
    if (!leave && sight.hint)
        leave = ButtonUnder(sight.screen, *sight.hint);
    // The pick-up window's view has no LEAVE: its list of orders closes it.
    if (!leave && orClose && sight.close)
        leave = sight.close;
    if (leave)
        _window.Tap(*leave);
    else if (!_TapWord(_ReadScreen(sight.screen), "leave"))
        return false;
    _pitch = 0;  // The game brings the view back level after a facility.
    _AwaitHand(true);
    return true;
}

void Player::_Cook(const Sight& sight) {
    const std::string menu = MenuIn(sight.task);
    if (menu.empty()) {
        Sleep(0.5f);
        return;
    }
    // A hint hand that has stayed put for two looks points at what to take next, the menu to
    // choose or the tray to take from, and no reading is needed to follow it.
    const std::optional<Point> lastHint = std::exchange(_lastHint, sight.hint);
    const bool onLeave = sight.hint && sight.hint->x > sight.screen.width * 3 / 4 &&
                         sight.hint->y > sight.screen.height * 3 / 4;
    if (sight.hint && !onLeave && lastHint && std::abs(lastHint->x - sight.hint->x) <= 6 &&
        std::abs(lastHint->y - sight.hint->y) <= 6) {
        _Step("follow the hints to make the " + menu);
        _window.Tap(*sight.hint);
        _lastHint.reset();
        Sleep(1.0f);
        return;
    }
    std::vector<Line> lines = _ReadScreen(sight.screen);
    const std::string first = menu.substr(0, menu.find(' '));
    // Menu names on the right, under the HUD: a column of them is the list to choose from, a lone
    // one the title of the recipe card.
    const std::string kind = menu.substr(menu.rfind(' ') + 1);
    std::vector<const Line*> names;
    for (const Line& line : lines) {
        const bool repeated = std::any_of(names.begin(), names.end(), [&](const Line* other) {
            return std::abs(other->box.top - line.box.top) < 20;
        });
        if (line.box.top > 110 && line.box.left > sight.screen.width / 2 && !repeated &&
            Says(line.Text(), kind) && !Says(line.Text(), "hot " + kind) && line.words.size() <= 3)
            names.push_back(&line);
    }
    std::sort(names.begin(), names.end(),
              [](const Line* a, const Line* b) { return a->box.top < b->box.top; });
    _menusInView = names.size() >= 3 ? _menusInView + 1 : 0;
    if (names.size() >= 3) {
        _Step("choose the " + menu);
        // The list slides in: tap once it has stood still for a look.
        if (_menusInView < 2) {
            Sleep(0.5f);
            return;
        }
        for (const Line* name : names)
            if (Reads(name->Text(), first)) {
                _window.Tap(name->box.Centre());
                Sleep(1.0f);
                return;
            }
        Sleep(0.5f);
        return;
    }
    if (names.empty()) {
        Sleep(0.5f);  // A panel on its way in.
        return;
    }
    const Line* title = names.front();
    if (!Reads(title->Text(), first)) {
        // A card of another menu means a wrong choice: back to the list.
        std::printf("    the card is for \"%s\": back to the menus\n", title->Text().c_str());
        if (std::optional<Point> back = ButtonSaying(sight.screen, "menu", _window.WorkFolder()))
            _window.Tap(*back);
        else
            _TapWord(lines, "menu");
        Sleep(1.0f);
        return;
    }
    _Step("put the " + menu + " together");
    // The hint hand points at what the recipe takes next.
    if (sight.hint && !(sight.hint->x > sight.screen.width * 3 / 4 &&
                        sight.hint->y > sight.screen.height * 3 / 4)) {
        _window.Tap(*sight.hint);
        Sleep(1.0f);
        return;
    }
    // Else read the card: each ingredient without its green tick is still to add.
    const Box card{title->box.left - 80, title->box.bottom, title->box.right + 80,
                   title->box.bottom + 260};
    for (const Line& line : lines) {
        if (!card.Contains(line.box.Centre()) || line.words.empty())
            continue;
        const Box tick{line.box.right, line.box.top - 8, line.box.right + 160, line.box.bottom + 8};
        if (CountPixels(sight.screen, tick, TickGreen) > 60)
            continue;
        const std::string ingredient = line.words.front().text;
        std::optional<Word> tray;
        for (const Word& word : WordsSaying(lines, ingredient))
            if (!card.Contains(word.box.Centre()) && (!tray || word.box.top > tray->box.top))
                tray = word;
        if (tray) {
            // The label sits on the tray's front edge; what it holds lies above.
            _window.Tap({tray->box.Centre().x, tray->box.top - 45});
            Sleep(1.0f);
            return;
        }
    }
    Sleep(0.5f);
}

bool Player::_Serve(const Sight& sight) {
    std::optional<Point> serve = ButtonSaying(sight.screen, "serve", _window.WorkFolder());
    if (serve && ButtonSaying(sight.screen, "leave", _window.WorkFolder()))
        return false;  // A station's or the counter's view, not the orders.
    if (serve && sight.hint && ButtonUnder(sight.screen, *sight.hint))
        serve = ButtonUnder(sight.screen, *sight.hint);  // The first order's, under the hint hand.
    if (!serve)
        return false;
    _window.Tap(*serve);
    Sleep(1.5f);
    return true;
}

bool Player::PlayFirstCustomer(double seconds) {
    const double end = Now() + seconds;
    double lastProgress = Now();
    std::string lastTask, knownTask;
    int lastDone = -1;
    while (Now() < end) {
        if (!_window.Running()) {
            _Step("");
            std::printf("the game ended by itself\n");
            return false;
        }
        Sight sight = _Look();
        // A task panel whose words do not read this time still shows the task read before.
        if (sight.done >= 0 && !IsKnownTask(sight.task) && !knownTask.empty())
            sight.task = knownTask;
        else if (IsKnownTask(sight.task))
            knownTask = sight.task;
        const std::string& task = sight.task;
        if (task != lastTask || sight.done != lastDone) {
            if (!task.empty())
                std::printf("  task: \"%s\" %d/%d\n", task.c_str(), sight.done, sight.of);
            lastTask = task;
            lastDone = sight.done;
            lastProgress = Now();
            _unreadLooks = 0;
        }
        if (Now() - lastProgress > kMostWithoutProgress) {
            _Step("");
            std::printf("no progress for %.0f s on \"%s\": the screen shows no way on\n",
                        kMostWithoutProgress, task.c_str());
            return false;
        }
        const bool walking = sight.hand != HandButton::Missing;
        if (walking)
            _entered.clear();
        if (Reads(task, "serve orders")) {
            if (sight.done >= 1) {
                _Step("");
                std::printf("the first order is served\n");
                return true;
            }
            if (walking) {
                _Step("walk to the " + PlaceIn(task));
                _Seek(sight, PlaceIn(task));
            } else if (_Serve(sight)) {
                _Step("serve at the " + PlaceIn(task));
            } else if (sight.close) {
                Sleep(0.5f);  // The list of orders, still sliding in.
            } else {
                _Step("leave the station");
                _Leave(sight);
            }
        } else if (Reads(task, "make a ")) {
            if (walking) {
                _Step("walk back to the station");
                _Seek(sight, "station");
            } else {
                _Cook(sight);
            }
        } else if (Reads(task, "cooking at the") || Reads(task, "cook at the")) {
            if (walking) {
                _Step("walk to the " + PlaceIn(task));
                _Seek(sight, PlaceIn(task));
            } else {
                _Step("leave the counter");
                if (!_Leave(sight))
                    Sleep(0.5f);
            }
        } else if (Reads(task, "take payments")) {
            if (walking) {
                _Step("walk to the " + PlaceIn(task));
                _Seek(sight, PlaceIn(task));
            } else if (_entered.empty()) {
                // A view that opened by chance, on the way: the task is somewhere else.
                _Step("leave a place opened by chance");
                if (!_Leave(sight, true))
                    Sleep(0.5f);
            } else {
                _Pay(sight);
            }
        } else if (Reads(task, "drag to look")) {
            _Step("look lesson");
            _Turn(120);
            _Turn(-120);
        } else if (Reads(task, "walk")) {
            _Step("walk lesson");
            _Walk(0.6f);
        } else if (sight.done >= 0 && ++_unreadLooks >= kMostUnreadLooks) {
            // A task that reads as nothing known: the panel is see-through, and against another
            // part of the world its words read better.
            _unreadLooks = 0;
            _Turn(kGlanceAside);
        } else if (++_unknownLooks >= 2) {
            // The cards before the first task, which a tap closes; a task panel that only
            // blinks between two tasks is left alone.
            _Step("introduction");
            _Introduce(sight);
        } else {
            Sleep(0.5f);
        }
        if (!task.empty() && sight.done >= 0)
            _unknownLooks = 0;
    }
    _Step("");
    std::printf("out of time\n");
    return false;
}
