#pragma once

#include "engine/scene/node.h"

class KQPfUIMenuGarageMain;

namespace garage_hud {
/// From the top of the screen to the task widget, below the corner buttons.
inline constexpr float kTaskTop = 150;
}  // namespace garage_hud

/// The garage's HUD, on a canvas of its own.
KQPfUIMenuGarageMain& AddGarageHud(Node& parent);
