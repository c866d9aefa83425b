#pragma once

#include "game/kitchen/front/serve_tray.h"

/// Makes `node` a tray with places for a main dish, a side and a drink.
KQPfMenuServeTableTray& AddServeTray(Node& node);
