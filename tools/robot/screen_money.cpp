/*
 * Balances what the HUD counters show against the figures that appear on the screen. A hook on the
 * session's frames reads both: the counters overwrite the last known amounts, while each figure is
 * turned from text into a signed amount and added to a running sum once. ExpectAccountedFor
 * compares the counters' movement since the previous check with those sums, then starts them again
 * from zero. Frames must run between checks for short-lived figures to be caught, since only what
 * is on the screen at a reading counts.
 */
#include "tools/robot/screen_money.h"

#include "engine/ui/label.h"
#include "game/dialogs/daily_report.h"
#include "game/effects/collection_flights.h"
#include "game/effects/floating_numbers.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/money_counter.h"
#include "tools/robot/session.h"
#include "tools/robot/sight.h"

#include <charconv>

namespace {

constexpr double kCent = 0.005;

bool Shows(const Node& node) { return node.IsActiveInHierarchy(); }

/// The HUD's counters that show, in the store or in the garage.
std::pair<const KQPfUIMoney*, const KQPfUIMoney*> Counters() {
    if (const auto* hud = sight::Find<KQPfUIMenuPlaying>())
        return {&hud->UIMoney(), &hud->UIEnergy()};
    if (const auto* hud = sight::Find<KQPfUIMenuGarageMain>())
        return {hud->UIMoney(), hud->UIEnergy()};
    return {};
}

/// The text without its colour tags.
std::string Plain(std::string_view text) {
    // A "<" with no ">" after it is kept as text, so only closed tags vanish: "<b>+3</b>" gives
    // "+3".
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            if (const size_t end = text.find('>', at); end != std::string_view::npos) {
                at = end;
                continue;
            }
        }
        plain += text[at];
    }
    return plain;
}

/// The number after `from`, with its group commas; nothing if there is none.
std::optional<double> NumberAt(std::string_view text, size_t from) {
    // Commas are skipped only once a digit or point has been read, so "1,250.50" gives 1250.5
    // while ",5" gives nothing. Any other character, a space included, ends the number.
    std::string digits;
    for (size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c != ',' || digits.empty())
            break;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc())
        return std::nullopt;
    return value;
}

/// A figure as "+$12.5", "-$3", "+ $2.25" for money, or "+3" and "-20" for energy.
struct Figure {
    bool isMoney = false;
    double amount = 0;
};

std::optional<Figure> ReadFigure(std::string_view text) {
    const std::string plain = Plain(text);
    // A minus anywhere in the text makes the amount negative, as it may stand before the dollar
    // sign: "-$3" becomes money of -3. Without a dollar sign the figure is energy, read from its
    // first digit, so "-20" gives -20.
    const double sign = plain.find('-') != std::string::npos ? -1 : 1;
    if (const size_t dollar = plain.find('$'); dollar != std::string::npos) {
        const auto amount = NumberAt(plain, dollar + 1);
        return amount ? std::optional<Figure>({true, sign * *amount}) : std::nullopt;
    }
    const size_t digit = plain.find_first_of("0123456789");
    const auto amount = digit == std::string::npos ? std::nullopt : NumberAt(plain, digit);
    return amount ? std::optional<Figure>({false, sign * *amount}) : std::nullopt;
}

/// The energy under the report's stars: "3.9 stars: ⚡3, ...".
std::optional<int> StarEnergy(std::string_view text) {
    const std::string_view bolt = "⚡";
    const size_t at = text.find(bolt);
    const auto amount =
        at == std::string_view::npos ? std::nullopt : NumberAt(text, at + bolt.size());
    // Both the bolt and the word "stars" must be there, so that another text in the same label is
    // not taken for energy. "3.9 stars: ⚡3, ..." gives 3, not 3.9, because reading starts after
    // the bolt.
    if (!amount || text.find("stars") == std::string_view::npos)
        return std::nullopt;
    return int(*amount);
}

}  // namespace

ScreenMoney::ScreenMoney(Session& session) {
    // The earlier hook is moved into the new one and still runs first, so several readers can
    // share the session's frames. The hook holds this object's address: the object must stay where
    // it is for as long as the session runs frames.
    session.onFrame = [this, before = std::move(session.onFrame)] {
        if (before)
            before();
        _Read();
    };
}

void ScreenMoney::ExpectAccountedFor(std::string_view moment) {
    // Takes in whatever changed since the last frame's reading. Reading twice does no harm, as a
    // figure already counted is passed over.
    _Read();
    if (!_seen)
        FailPlay("{}: no money counter on the screen", moment);
    // With $100.00 at the last check and $112.50 now, the figures must sum to 12.5. Money may
    // differ by half a cent, which absorbs the rounding of floats; energy must match exactly.
    const double moved = double(_money) - double(_moneyAtCheck);
    const int energyMoved = _energy - _energyAtCheck;
    if (_checked && (std::abs(moved - _explainedMoney) > kCent || energyMoved != _explainedEnergy))
        FailPlay(
            "{}: the screen's money went from ${:.2f} to ${:.2f} and its energy from {} to {}, "
            "but the figures shown meanwhile add up to ${:.2f} and {}: {}",
            moment, _moneyAtCheck, _money, _energyAtCheck, _energy, _explainedMoney,
            _explainedEnergy, fmt::join(_figures, " "));
    // The present amounts become the base of the next check. _counted is left alone on purpose: a
    // figure still on the screen belongs to the check just made and must not be added again.
    _checked = true;
    _moneyAtCheck = _money;
    _energyAtCheck = _energy;
    _figures.clear();
    _explainedMoney = 0;
    _explainedEnergy = 0;
}

void ScreenMoney::_Read() {
    _ReadCounters();
    _ReadFigures();
}

void ScreenMoney::_ReadCounters() {
    const auto [money, energy] = Counters();
    // While either counter is missing or hidden, both amounts keep their last values, so money and
    // energy always come from the same reading.
    if (!money || !energy || !Shows(money->GetNode()) || !Shows(energy->GetNode()))
        return;
    _money = money->Money();
    _energy = int(energy->Money());
    _seen = true;
}

bool ScreenMoney::_IsNew(Component& figure) {
    // Entries whose lease has lapsed are dropped first, so the list does not grow through a long
    // session and a later figure is not compared with them.
    std::erase_if(_counted, [](const Lease<Component>& counted) { return !counted; });
    if (std::ranges::any_of(_counted,
                            [&](const auto& counted) { return counted.Get() == &figure; }))
        return false;
    _counted.emplace_back(figure);
    return true;
}

void ScreenMoney::_ReadFigures() {
    const auto take = [this](Component& figure, const Label& label) {
        // The empty text is tested before _IsNew, which records the figure as counted. The other
        // way round, a figure seen before its text was set would be skipped once it had one.
        if (label.Text().empty() || !_IsNew(figure))
            return;
        const auto read = ReadFigure(label.Text());
        if (!read)
            FailPlay("a figure that says no amount: \"{}\"", label.Text());
        _figures.push_back(Plain(label.Text()));
        if (read->isMoney)
            _explainedMoney += read->amount;
        else
            _explainedEnergy += int(read->amount);
    };
    for (KQPfUIEffectMoneyEarningText* text : GetScenes().FindAll<KQPfUIEffectMoneyEarningText>())
        take(*text, *text->_text);
    for (CountedCollectionFlight* coins : GetScenes().FindAll<CountedCollectionFlight>())
        if (Shows(coins->_textCoin->GetNode()))
            take(*coins, *coins->_textCoin);

    // A report is remembered only after its energy has been read, so one whose text is not filled
    // in yet is tried again on the next frame, and one already read adds nothing more.
    KQPfUIDailyReport* report = sight::Find<KQPfUIDailyReport>();
    if (!report || report == _reportCounted.Get() || !report->_textStarEnergy)
        return;
    if (const auto energy = StarEnergy(report->_textStarEnergy->Text())) {
        _reportCounted = report;
        _figures.push_back(fmt::format("stars:+{}", *energy));
        _explainedEnergy += *energy;
    }
}
