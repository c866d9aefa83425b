#pragma once

#include "engine/mesh/shape.h"
#include "engine/render/sprite.h"

namespace models {

/// The game's name in fat letters on an awning-topped sign: 6 m wide, centred, seen from -z.
Shape NameSign();

/// The sign with a truck over it, in a square picture with a clear ground; the resource "Logo".
const SpritePtr& Logo();
/// A truck on a rounded square of sunshine; the resource "AppIcon".
const SpritePtr& AppIcon();

}  // namespace models
