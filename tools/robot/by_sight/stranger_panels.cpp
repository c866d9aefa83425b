#include "tools/robot/by_sight/stranger.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace by_sight {
namespace {

/// Seconds in which a tapped ingredient flies to its place.
constexpr float kFlightSeconds = 0.7f;
/// Of the screen's height, how far the grill lies in front of, and so below, the trays; on a
/// screen taller than it is wide, where the station fills the width, of the width.
constexpr float kGrillBelowTrays = 0.14f;
constexpr float kGrillBelowTraysOfTheWidth = 0.09f;
/// The round of taps that gets a cooked unit: its tray, the grill, its tray again, two raw ones
/// onto the grill, and a wait while they cook.
constexpr int kCookingSteps = 6;
constexpr float kGrillingSeconds = 3;
/// Pixels within which two texts stand on one line, or one above the other in a column.
constexpr float kSameLine = 16;
constexpr float kSameColumn = 150;
constexpr float kUnder = 120;
/// Of the screen's width, the strip at the left where the orders widget names what was ordered.
constexpr float kOrdersWidget = 0.25f;

/// The amount in a text such as "$94.5", "Change: $5.50" or "¢ 25"; none without digits.
std::optional<double> MoneyIn(std::string_view text) {
    const size_t dollar = text.find('$');
    const bool cents = text.find("¢") != std::string_view::npos;
    size_t digits = text.find_first_of("0123456789", dollar == std::string_view::npos ? 0 : dollar);
    if (digits == std::string_view::npos)
        return std::nullopt;
    double amount = 0;
    double scale = 0;
    for (; digits < text.size(); ++digits) {
        const char c = text[digits];
        if (c == '.' && scale == 0)
            scale = 1;
        else if (std::isdigit(static_cast<unsigned char>(c))) {
            amount = amount * 10 + (c - '0');
            scale *= 10;
        } else if (c != ',')
            break;
    }
    if (scale > 0)
        amount /= scale;
    return cents ? amount / 100 : amount;
}

/// Whether a text shows an amount of money, with its sign.
bool IsMoney(std::string_view text) {
    return text.find('$') != std::string_view::npos || text.find("¢") != std::string_view::npos;
}

/// The text to the right of that one, on its line.
const ScreenText* Beside(const ScreenView& view, const ScreenText& label) {
    const ScreenText* nearest = nullptr;
    for (const ScreenText& text : view.texts)
        if (&text != &label && std::abs(text.point.y - label.point.y) < kSameLine &&
            text.point.x > label.point.x && (!nearest || text.point.x < nearest->point.x))
            nearest = &text;
    return nearest;
}

/// The amount that a till or a panel shows beside that name, or under it.
std::optional<double> AmountBeside(const ScreenView& view, std::string_view name) {
    const ScreenText* label = view.Find(name);
    if (!label)
        return std::nullopt;
    // A bare figure beside it is not the till's, as a keypad's key that stands level with it.
    if (const ScreenText* value = Beside(view, *label); value && IsMoney(value->text))
        if (const auto amount = MoneyIn(value->text))
            return amount;
    const ScreenText* under = nullptr;
    for (const ScreenText& text : view.texts)
        if (text.point.y < label->point.y && text.point.y > label->point.y - kUnder &&
            std::abs(text.point.x - label->point.x) < kSameColumn && text.text.starts_with("$") &&
            (!under || text.point.y > under->point.y))
            under = &text;
    return under ? MoneyIn(under->text) : std::nullopt;
}

/// As a till shows it: "5.5", "6", "4.25".
std::string TillFigure(double amount) {
    std::string figure = fmt::format("{:.2f}", amount);
    while (figure.back() == '0')
        figure.pop_back();
    if (figure.back() == '.')
        figure.pop_back();
    return figure;
}

/// The texts under a title, in its column, from the top down.
std::vector<const ScreenText*> ColumnUnder(const ScreenView& view, const ScreenText& title,
                                           float depth) {
    std::vector<const ScreenText*> column;
    for (const ScreenText& text : view.texts)
        if (&text != &title && std::abs(text.point.x - title.point.x) < kSameColumn &&
            text.point.y < title.point.y && text.point.y > title.point.y - depth)
            column.push_back(&text);
    return column;
}

}  // namespace

bool Stranger::_WorkPanels(const ScreenView& view) {
    return _GiveChange(view) || _TypeTotal(view) || _TakePayment(view) || _FillLowTrays(view) ||
           _Grill(view) || _Assemble(view) || _ChooseMenu(view) || _Serve(view);
}

bool Stranger::_FillLowTrays(const ScreenView& view) {
    // The station offers to fill what runs low.
    const ScreenText* fill = view.Find("FILL");
    if (!_IsAt(view, Place::Station) || !view.Shows("Running low!") || !fill || !fill->tappable ||
        (_idleTaps >= 2 && Distance(fill->point, _lastTapped) < 50))
        return false;
    _Tap(fill->point);
    _Wait(1);
    return true;
}

bool Stranger::_Grill(const ScreenView& view) {
    if (!_IsAt(view, Place::Station) || !Contains(view.task, "grill") || view.taskObject.empty())
        return false;
    std::vector<const ScreenText*> trays;
    for (const ScreenText& text : view.texts)
        if (text.text == view.taskObject && text.point.x < view.screen.x * 0.8f)
            trays.push_back(&text);
    if (trays.empty())
        return false;
    std::ranges::sort(trays, {}, [](const ScreenText* text) { return text->point.y; });
    // What goes on the grill is raw: from the other tray than the one that the recipes take.
    const auto cooked = _trayRank.find(view.taskObject);
    const int raw = cooked == _trayRank.end() ? 1 : 1 - cooked->second;
    _Tap(trays[std::min<size_t>(raw, trays.size() - 1)]->point);
    _Wait(kFlightSeconds);
    return true;
}

bool Stranger::_GiveChange(const ScreenView& view) {
    if (!view.Shows("Give the change"))
        return false;
    std::optional<double> change = AmountBeside(view, "Change");
    if (const ScreenText* bubble = view.FindContaining("Change:"); !change && bubble)
        change = MoneyIn(bubble->text);
    const double giving = AmountBeside(view, "Giving").value_or(0);
    if (!change)
        return false;
    const double left = std::round((*change - giving) * 100) / 100;
    if (std::abs(left) < 0.005) {
        if (const ScreenText* ok = view.Find("OK")) {
            _Tap(ok->point);
            _Wait(0.5f);
            return true;
        }
        return false;
    }
    if (left < 0) {
        if (const ScreenText* clear = view.Find("CLEAR"))
            _Tap(clear->point);
        return true;
    }
    const ScreenText* best = nullptr;
    double bestValue = 0;
    for (const ScreenText& text : view.texts) {
        if (!text.tappable || (text.text[0] != '$' && !text.text.starts_with("¢")))
            continue;
        const auto value = MoneyIn(text.text);
        if (value && *value <= left + 0.005 && *value > bestValue) {
            best = &text;
            bestValue = *value;
        }
    }
    if (!best)
        return false;
    _Tap(best->point);
    _Wait(0.1f);
    return true;
}

bool Stranger::_TypeTotal(const ScreenView& view) {
    if (!view.Shows("Type the total"))
        return false;
    std::optional<double> total = AmountBeside(view, "Total");
    if (const ScreenText* bubble = view.FindContaining("Total:"); bubble && !total)
        total = MoneyIn(bubble->text);
    if (!total)
        return false;
    const std::string wanted = TillFigure(*total);
    // The figure typed so far stands on the line of the keypad's "$".
    std::string typed;
    if (const ScreenText* dollar = view.Find("$"))
        if (const ScreenText* figure = Beside(view, *dollar))
            typed = figure->text;
    const ScreenText* key = nullptr;
    if (typed == wanted)
        key = view.Find("OK");
    else if (wanted.starts_with(typed) || typed == "0")
        key = view.Find(std::string(1, wanted[typed == "0" ? 0 : typed.size()]));
    else
        key = view.Find("CLEAR");
    if (!key)
        return false;
    _Tap(key->point);
    if (typed == wanted) {
        _Wait(0.5f);
    }
    return true;
}

bool Stranger::_TakePayment(const ScreenView& view) {
    if (!_IsAt(view, Place::Counter) || _Wanted(view) != Place::Counter)
        return false;
    // The customer holds out the cash or the card, and that is outlined.
    if (view.outline) {
        _Tap(view.outline->Center());
        _Wait(0.5f);
        return true;
    }
    _Wait(0.25f);  // For the next customer.
    return true;
}

bool Stranger::_ChooseMenu(const ScreenView& view) {
    const ScreenText* title = view.FindContaining("will you make");
    if (!title || _Wanted(view) != Place::Station || Contains(view.task, "Refill") ||
        Contains(view.task, "grill"))
        return false;
    const std::vector<const ScreenText*> menus = ColumnUnder(view, *title, view.screen.y);
    if (menus.empty())
        return false;
    // What the task names, or else what the orders widget, at the left, says was ordered.
    const ScreenText* chosen = menus.front();
    const ScreenText* ordered = nullptr;
    for (const ScreenText* menu : menus) {
        _menuNames.insert(menu->text);
        for (const ScreenText& text : view.texts)
            if (text.text == menu->text && text.point.x < view.screen.x * kOrdersWidget)
                ordered = menu;
        if (Contains(view.task, menu->text))
            chosen = menu;
    }
    if (ordered && !Contains(view.task, chosen->text))
        chosen = ordered;
    _menu = chosen->text;
    _ingredientsTapped = 0;
    _Tap(chosen->point);
    _Wait(kFlightSeconds);
    return true;
}

bool Stranger::_Assemble(const ScreenView& view) {
    if (_menu.empty())
        return false;
    if (view.FindContaining("will you make")) {
        // The list is back: the menu is finished, and goes to the pick-up window.
        if (_ingredientsTapped == 0)
            return false;
        _menu.clear();
        return false;
    }
    const ScreenText* title = nullptr;
    for (const ScreenText& text : view.texts)
        if (text.text == _menu && text.point.y > view.screen.y * 0.6f &&
            (!title || text.point.x > title->point.x))
            title = &text;
    if (!title)
        return false;
    const auto isTicked = [&](const ScreenText& row) {
        return std::ranges::any_of(view.icons, [&](const ScreenIcon& icon) {
            return icon.name == "check" && std::abs(icon.point.y - row.point.y) < kSameLine &&
                   icon.point.x > row.point.x;
        });
    };
    const ScreenText* next = nullptr;
    for (const ScreenText* row : ColumnUnder(view, *title, view.screen.y * 0.4f))
        if (!next && !isTicked(*row))
            next = row;
    if (!next) {
        _Wait(0.25f);  // All is in: it is being wrapped.
        return true;
    }
    std::vector<const ScreenText*> trays;
    for (const ScreenText& text : view.texts)
        if (text.text == next->text && text.point.x < title->point.x - kSameColumn)
            trays.push_back(&text);
    if (trays.empty())
        return false;
    std::ranges::sort(trays, {}, [](const ScreenText* text) { return text->point.y; });
    if (next->text != _lastIngredient)
        _ingredientTries = 0;
    _lastIngredient = next->text;
    ++_ingredientsTapped;
    const int tries = _ingredientTries++;
    if (trays.size() < 2) {
        _Tap(trays.front()->point);
        _Wait(kFlightSeconds);
        return true;
    }
    // Of two trays of one name, the recipe takes from the cooked one, which the hint showed. When
    // that gives nothing, the cooked ones are still on the grill, in front of the trays, or the
    // raw ones must go on it first.
    const int cooked = std::clamp(_trayRank.contains(next->text) ? _trayRank[next->text] : 0, 0, 1);
    const Vec2 cookedTray = trays[cooked]->point;
    const Vec2 grill = cookedTray - Vec2{0, std::min(view.screen.y * kGrillBelowTrays,
                                                     view.screen.x * kGrillBelowTraysOfTheWidth)};
    switch (tries % kCookingSteps) {
    case 1: _Tap(grill); break;
    case 3:
    case 4: _Tap(trays[1 - cooked]->point); break;
    case 5: _Wait(kGrillingSeconds); break;
    default: _Tap(cookedTray); break;
    }
    _Wait(kFlightSeconds);
    return true;
}

bool Stranger::_Serve(const ScreenView& view) {
    if (!_IsAt(view, Place::Window))
        return false;
    if (const ScreenText* serve = view.Find("SERVE"); serve && serve->tappable) {
        _Tap(serve->point);
        _Wait(0.5f);
        return true;
    }
    return false;
}

bool Stranger::_LeaveIfDone(const ScreenView& view) {
    const Place wanted = _Wanted(view);
    // A station is refilled from outside, with what the player carries.
    const bool fromOutside = Contains(view.task, "Refill");
    for (const Place place : {Place::Counter, Place::Station, Place::Window}) {
        if (!_IsAt(view, place) || (place == wanted && !fromOutside))
            continue;
        if (const ScreenText* leave = view.Find("LEAVE"); leave && leave->tappable) {
            _Leave(place);
            _Tap(leave->point);
            _Wait(0.5f);
            return true;
        }
        if (const ScreenIcon* close = view.FindIcon("close"); close && close->tappable) {
            _Leave(place);
            _Tap(close->point);
            _Wait(0.5f);
            return true;
        }
    }
    return false;
}

}  // namespace by_sight
