#pragma once

#include "engine/render/sprite.h"
#include "game/core/objects/scene_object.h"

#include <string_view>

class Image;
class Label;

// For the parts of a control that its template may leave out: each does nothing for null.

void SetText(Label* label, std::string_view text);
void SetSprite(Image* image, SpritePtr sprite);

/// Swells the icon from `scale` to `peak` times that and back in 0.3 s of game time.
void PulseIcon(Image* icon, Vec3 scale, float peak);
