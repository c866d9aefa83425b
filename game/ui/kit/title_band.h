#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

/// Marks the coloured strip along the top of a panel, or of a phone's app, that its title is
/// written on. What floats over the screen, such as a money figure, keeps off it, since it would
/// hide the title and read as part of it.
class TitleBand : public Component {};

/// Where the title bands that show now lie on the screen, in screen pixels.
std::vector<Rect> TitleBandsOnScreen();
