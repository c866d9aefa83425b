#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

class KQPfUIDailyReport;
class Session;

/// What the screen says of the player's money and energy, read after every frame: the amounts that
/// its counters show, and the figures that explain them, which float up beside a counter, rise over
/// the coins that fly to it, or stand under the daily report's stars. A counter that moves by more
/// or less than its figures is money or energy that the player cannot account for.
class ScreenMoney {
public:
    /// Reads the screen after every frame of the session, as well as whatever it did before.
    explicit ScreenMoney(Session& session);

    /// Fails, naming the figures, unless both counters have moved since the last check by what the
    /// figures shown meanwhile add up to, to the cent; the first check only reads them. `moment`
    /// says when it is, for the message.
    void ExpectAccountedFor(std::string_view moment);

    float Money() const { return _money; }
    int Energy() const { return _energy; }

private:
    void _Read();
    void _ReadCounters();
    void _ReadFigures();
    bool _IsNew(Component& figure);

    float _money = 0;
    int _energy = 0;
    bool _seen = false;
    float _moneyAtCheck = 0;
    int _energyAtCheck = 0;
    bool _checked = false;
    std::vector<std::string> _figures;  ///< Since the last check, as they read.
    double _explainedMoney = 0;         ///< Of the figures, in dollars.
    int _explainedEnergy = 0;
    std::vector<Lease<Component>> _counted;  ///< Figures that show, and have been read.
    Ref<KQPfUIDailyReport> _reportCounted;
};
