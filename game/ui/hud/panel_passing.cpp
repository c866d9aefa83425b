/*
 * Keeps one end time per engine, which a new slide can only push later, so overlapping slides
 * count as passing until the last ends.
 */
#include "game/ui/hud/panel_passing.h"

#include "engine/core/services.h"
#include "engine/core/time.h"

#include <algorithm>

namespace {

struct Passing {
    double until = 0;
};

}  // namespace

namespace panel_passing {

void Begin(float seconds) {
    double& until = PerEngine<Passing>().until;
    until = std::max(until, Time::Now() + seconds);
}

bool IsPassing() { return Time::Now() < PerEngine<Passing>().until; }

}  // namespace panel_passing
