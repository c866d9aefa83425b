#pragma once

#include "engine/scene/node.h"

class KQPfUIMenuGarageMain;

namespace garage_hud {
/// From the top of the screen to the task widget, below the corner buttons.
inline constexpr float kTaskTop = 150;
/// Between the energy and money counters, in canvas units: the phone's app stands right under the
/// counters, so what a purchase costs shows here, beside the money counter, clear of the app's
/// title.
inline constexpr float kRoomForAFigure = 280;
}  // namespace garage_hud

/// The garage's HUD, on a canvas of its own.
KQPfUIMenuGarageMain& AddGarageHud(Node& parent);
