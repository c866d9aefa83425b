/*
 * Turns the sun, the environment and the room lights into one Daylight for a view. The sun's
 * intensity first sets how far the evening is along, and the tints, the lamps and the sky colours
 * then all follow from that. Room lights are packed nearest first into a flat array, five vectors
 * each; RoomsReaching reads the same array, so both must agree on the order of the rows.
 */
#include "engine/render/plan/daylight.h"

namespace {

/// With the default ambient light, this brings ground in full sun to about its own colour.
constexpr float kSunStrength = 0.62f;
/// How far the evening is along when the sky is at its reddest.
constexpr float kSunset = 0.6f;

struct SkyPalette {
    Color zenith;
    Color horizon;
    Color cloudLight;
    Color cloudShade;
    Color sunTint;
    Color ambientTint;
};

constexpr SkyPalette kDay{
    .zenith = Color::Hex(0x3f9cf2),
    .horizon = Color::Hex(0xd2ecfc),
    .cloudLight = Color::Hex(0xffffff),
    .cloudShade = Color::Hex(0xd0e2f8),
};
constexpr SkyPalette kAtSunset{
    .zenith = Color::Hex(0x4f72c4),
    .horizon = Color::Hex(0xffc48e),
    .cloudLight = Color::Hex(0xffe2c4),
    .cloudShade = Color::Hex(0xe59aa6),
    .sunTint = {1.25f, 1.05f, 0.8f},
    .ambientTint = {1.16f, 1.08f, 1.1f},
};
constexpr SkyPalette kDusk{
    .zenith = Color::Hex(0x1c2660),
    .horizon = Color::Hex(0x96669c),
    .cloudLight = Color::Hex(0x6e62a6),
    .cloudShade = Color::Hex(0xa86c9c),
    .sunTint = {1.25f, 0.95f, 0.75f},
    .ambientTint = {1.36f, 1.36f, 1.66f},
};

// Evening 0.3 is halfway from day to kAtSunset, and 0.8 halfway from there to kDusk. At 0.6 both
// formulas give kAtSunset, so no colour jumps. Linear comes after the blend and squares it, which
// turns a tint of 1.25 into a factor of about 1.56.
Vec3 AtHour(const SkyPalette& day, Color SkyPalette::* part, float evening) {
    if (evening < kSunset)
        return Linear(Lerp(day.*part, kAtSunset.*part, evening / kSunset));
    return Linear(Lerp(kAtSunset.*part, kDusk.*part, InverseLerp(kSunset, 1, evening)));
}

void PaintSky(Daylight& light, const Environment& environment) {
    const Material& sky = *environment.sky;
    SkyPalette day = kDay;
    day.zenith = sky.GetColor(property::kZenithColor, day.zenith);
    day.horizon = sky.GetColor(property::kHorizonColor, day.horizon);

    const float exposure = std::max(sky.GetFloat(property::kExposure, 1), 0.0f);
    light.zenith = AtHour(day, &SkyPalette::zenith, light.evening) * exposure;
    light.horizon = AtHour(day, &SkyPalette::horizon, light.evening) * exposure;
    light.cloudLight = AtHour(day, &SkyPalette::cloudLight, light.evening) * exposure;
    light.cloudShade = AtHour(day, &SkyPalette::cloudShade, light.evening) * exposure;
    // Share of haze is depth times x plus y: from 20 to 120 m this is {0.01, -0.2}, so a depth of
    // 70 gives 0.5. The floor keeps an equal start and end from dividing by zero.
    light.hazeRange = Vec2{1, -environment.hazeStart} /
                      std::max(environment.hazeEnd - environment.hazeStart, 0.01f);
}

Vec3 CenterOf(const RoomLight& light) {
    return light.GetNode().TransformPoint(light.room.Center());
}

std::vector<Vec4> NearestRooms(const View& view) {
    std::vector lights(RoomLight::AllActive().begin(), RoomLight::AllActive().end());
    std::ranges::sort(lights, {},
                      [&](auto* light) { return Distance(view.eye, CenterOf(*light)); });

    std::vector<Vec4> rooms;
    for (const RoomLight* light : lights) {
        const Node& node = light->GetNode();
        for (const Vec3& side : {node.Right(), node.Up(), node.Forward()})
            rooms.emplace_back(side, -glm::dot(side, CenterOf(*light)));
        rooms.emplace_back(light->room.Extents() * glm::abs(node.WorldScale()), 0);
        rooms.emplace_back(Linear(light->color), 0);
    }
    // Six lights have made 30 vectors, cut here to the 20 of the nearest four; two have made 10,
    // padded to 20.
    if (!rooms.empty())
        rooms.resize(Daylight::kMaxRooms * Daylight::kVectorsPerRoom);
    return rooms;
}

}  // namespace

// Only the room's own three axes are tested, so a box near a corner may be counted although it
// lies outside. With a half size of 3, a box centred 4 m out that extends 0.6 m towards the room
// still counts, as 3.4 is below 3.5.
uint32_t Daylight::RoomsReaching(const Bounds& box) const {
    // The shaders fade a room's light out over the 0.43 m outside its walls.
    constexpr float kReach = 0.5f;
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    uint32_t reaching = 0;
    for (int room = 0; room < roomCount; ++room) {
        const Vec4* rows = &rooms[size_t(room) * kVectorsPerRoom];
        bool reaches = true;
        for (int axis = 0; axis < 3 && reaches; ++axis) {
            const float along = glm::dot(rows[axis], center);
            const float across = glm::dot(glm::abs(Vec3(rows[axis])), extents);
            reaches = std::abs(along) - across < rows[3][axis] + kReach;
        }
        reaching |= uint32_t(reaches) << room;
    }
    return reaching;
}

Daylight Daylight::Now(const View& view) {
    Daylight light;
    if (const Sun* sun = Sun::Main()) {
        // Must be set before AtHour is called below. Without a sun it stays 0, which keeps the
        // day's colours.
        light.evening = 1 - Clamp01(sun->intensity);
        light.toSun = -sun->GetNode().Forward();
        light.sun = Linear(sun->color) * AtHour(kDay, &SkyPalette::sunTint, light.evening) *
                    (std::max(sun->intensity, 0.0f) * kSunStrength);
    }
    light.glow = glm::smoothstep(0.25f, 0.7f, light.evening);

    const Environment& environment = Environment::Current();
    const Vec3 ambient =
        Linear(environment.ambientSkyColor) * AtHour(kDay, &SkyPalette::ambientTint, light.evening);
    light.fromAbove = ambient * Linear(environment.tintFromAbove);
    light.fromBelow = ambient * Linear(environment.tintFromBelow);
    light.lamps = Linear(environment.lampColor) * light.glow;
    if (environment.sky)
        PaintSky(light, environment);
    light.rooms = NearestRooms(view);
    light.roomCount = int(std::min(RoomLight::AllActive().size(), Daylight::kMaxRooms));
    return light;
}
