#pragma once

#include "engine/render/lighting.h"
#include "engine/render/view.h"

/// The light of one frame, worked out from the sun, the environment and the room lights. Colours
/// are linear.
struct Daylight {
    static constexpr size_t kMaxRooms = 4;
    static constexpr size_t kVectorsPerRoom = 5;

    Vec3 toSun{0, 1, 0};
    Vec3 sun{0};
    Vec3 fromAbove{0};
    Vec3 fromBelow{0};
    Vec3 lamps{0};
    float evening = 0;  ///< 0 by day, 1 once the sun is gone.
    float glow = 0;     ///< How far what can glow has lit up.

    Vec3 zenith{0};
    Vec3 horizon{0};  ///< The haze has this colour too.
    Vec3 cloudLight{0};
    Vec3 cloudShade{0};
    /// Scale and offset from depth to the share of haze; zero without a sky.
    Vec2 hazeRange{0};

    /// Empty, or for each of kMaxRooms: three rows from the world to it, half its size, its light.
    std::vector<Vec4> rooms;
    /// Those of `rooms` that are lit; the rest are only there to fill the shaders' array.
    int roomCount = 0;

    static Daylight Now(const View& view);

    /// One bit for each of the lit `rooms` whose light may fall on something in `box`; a room
    /// lights nothing that lies more than a little outside it.
    uint32_t RoomsReaching(const Bounds& box) const;
};

/// From sRGB, with the gamma of 2 that the shaders use.
inline Vec3 Linear(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}
