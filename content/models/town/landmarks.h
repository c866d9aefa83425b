#pragma once

#include "engine/mesh/model.h"
#include "engine/mesh/shapes.h"

/// The large things by which a branch is known from afar. Each stands on the origin and is seen
/// from -z.
namespace models {

Shape Bandstand();
/// 24 m high.
Shape FerrisWheel();
/// A dome that sinks into the ground at its rim.
Shape Hill(float radius, float height, Color color, int seed);

/// On its own heap of rocks, 17 m high.
Shape Lighthouse();
/// Afloat at y = 0, with the bow at +x.
Shape SailingBoat(Color hull, Color sail);
Shape FishingBoat(Color hull);
Shape Buoy();
/// In flight, towards +x.
Shape Gull();

/// 14 m wide, with a marquee of bulbs; its front is at the origin.
Shape Cinema();
Shape WaterTank();
inline constexpr float kBusWheelRadius = 0.52f;
/// 9 m long, facing +z, with axles that roll (`WithAxles`).
Model Bus();

}  // namespace models
