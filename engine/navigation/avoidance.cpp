#include "engine/navigation/avoidance.h"

namespace {

constexpr float kSight = 4;        // Metres.
constexpr float kForesight = 1;    // Seconds.
constexpr float kSoonest = 0.12f;  // Seconds.
constexpr float kMaxSwerve = 55;
/// Of the speed of the one ahead, for one who has come too close behind them.
constexpr float kFollowingPace = 0.6f;
/// Metres beyond touching within which a walker falls in behind another.
constexpr float kFollowingGap = 0.4f;
/// One who is dead ahead counts as being to the left, so that both parties keep right.
constexpr float kDeadAhead = 0.02f;
constexpr float kElbowRoom = 0.05f;
/// Metres beyond the sum of the radii at which one counts as touching somebody solid.
constexpr float kTouch = 0.02f;
/// Degrees; a slide that turns further from the way would lead it back.
constexpr float kMaxSlide = 85;
/// Metres within which two count as standing on one spot.
constexpr float kSameSpot = 0.01f;

/// How much of the giving way falls to `self`. The shares add up to more than all of it, in case
/// the other is hemmed in.
float ShareOf(const Pedestrian& self, const Pedestrian& other) {
    if (other.velocity == Vec3{0} || self.priority > other.priority)
        return 1;
    return self.priority == other.priority ? 0.8f : 0.6f;
}

/// The share of its speed at which a walker keeps behind `other`, who goes its way just ahead: as
/// fast as them once it is close, and slower still once it is touching them.
float FollowingPace(Vec3 offset, Vec3 ahead, Vec3 right, float speed, const Pedestrian& other,
                    float clearance) {
    const float lead = glm::dot(offset, ahead);
    const float theirs = glm::dot(other.velocity, ahead) / speed;
    if (lead <= 0 || theirs <= 0 || std::abs(glm::dot(offset, right)) >= clearance ||
        lead >= clearance + kFollowingGap)
        return 1;
    if (lead <= clearance)
        return std::min(theirs, 1.0f) * kFollowingPace;
    return Lerp(std::min(theirs, 1.0f), 1.0f, (lead - clearance) / kFollowingGap);
}

/// Whether `self` walks round `other` rather than brush past: one who is solid or stands, unless
/// `self` squeezes past, and of two walkers, the one with the lower number.
bool KeepsOutOf(const Pedestrian& self, const Pedestrian& other, bool squeezing) {
    if (squeezing && self.squeezesPastSolid)
        return false;
    return other.IsKeptOutOf(squeezing) ||
           (!squeezing && !other.isStanding && other.priority < self.priority);
}

/// +1 to pass `other` on the right, -1 on the left. Two who would meet head on both keep right;
/// two who stand on one spot, as when they have come out of one door, part by their priorities.
float SideAway(const Pedestrian& self, const Pedestrian& other, Vec3 miss, Vec3 right) {
    // Both are in one crowd, so the earlier of the two comes first there.
    if (LengthSquared(Flat(other.position - self.position)) < kSameSpot * kSameSpot)
        return self.priority < other.priority || (self.priority == other.priority && &self < &other)
                   ? 1
                   : -1;
    return glm::dot(miss, right) < kDeadAhead ? 1 : -1;
}

/// Square across `toward`, on the side that `step` leans to, or else to the right: a step that
/// comes no nearer to whoever lies that way.
Vec3 Sidestep(Vec3 step, Vec3 toward) {
    const Vec3 right = glm::cross(axis::kUp, toward);
    return glm::dot(step, right) < -kDeadAhead ? -right : right;
}

}  // namespace

Evasion Evade(const Pedestrian& self, Vec3 wish, Vec3 goal, std::span<const Pedestrian> crowd) {
    Evasion evasion;
    const float speed = Length(wish);
    if (speed == 0)
        return evasion;
    const Vec3 ahead = wish / speed;
    const Vec3 right = glm::cross(axis::kUp, ahead);
    const float timeToGoal = Length(Flat(goal - self.position)) / speed;

    float sideways = 0;
    for (const Pedestrian& other : crowd) {
        const Vec3 offset = Flat(other.position - self.position);
        if (LengthSquared(offset) > kSight * kSight || &other == &self)
            continue;
        const float clearance =
            std::max(self.radius + other.radius, self.givesBerths ? other.berth : 0) + kElbowRoom;
        const float lead = glm::dot(offset, ahead);
        const bool standsAtGoal =
            other.velocity == Vec3{0} && Length(Flat(other.position - goal)) < clearance;
        if (lead < -self.radius || standsAtGoal)
            continue;

        const Vec3 closing = wish - other.velocity;
        const float nearestIn = glm::dot(offset, closing) / std::max(LengthSquared(closing), 1e-4f);
        const float time = Clamp(nearestIn, 0, std::min(kForesight, timeToGoal));
        const Vec3 miss = offset - closing * time;
        const float shortfall = clearance - Length(miss);
        if (shortfall <= 0)
            continue;
        const float away = SideAway(self, other, miss, right);
        sideways += away * ShareOf(self, other) * shortfall / std::max(time, kSoonest);
        evasion.pace =
            std::min(evasion.pace, FollowingPace(offset, ahead, right, speed, other, clearance));
    }
    evasion.swerve = Clamp(std::atan2(sideways, speed) * kRadToDeg, -kMaxSwerve, kMaxSwerve);
    return evasion;
}

Evasion KeepClear(const Pedestrian& self, Vec3 wish, Vec3 goal, Evasion evasion,
                  std::span<const Pedestrian> crowd, float stride, bool isImpatient) {
    const Vec3 ahead = Normalized(Flat(wish));
    if (ahead == Vec3{0})
        return evasion;
    for (const Pedestrian& other : crowd) {
        const Vec3 offset = Flat(other.position - self.position);
        const float distance = Length(offset);
        if (&other == &self ||
            distance >= self.radius + other.radius + kTouch + std::max(stride, 0.0f))
            continue;
        // Where they have come to stand it would have to end inside them, and circling them leads
        // nowhere; of two who walk to one spot, the nearer goes first. One who waits on the way
        // moves on, and is waited for as for anybody else in the way.
        const float othersGap = Length(Flat(other.position - goal));
        const bool sharesGoal = Length(Flat(other.goal - goal)) < self.radius + other.radius;
        if (othersGap < self.radius + other.radius &&
            (other.isSolid || other.hasArrived ||
             (sharesGoal && othersGap < Length(Flat(self.position - goal)))))
            return {.swerve = evasion.swerve,
                    .pace = 0,
                    .goalTaken = true,
                    .goalTakenBySolid = other.isSolid};
        if (!KeepsOutOf(self, other, false))
            continue;
        const Vec3 toward = distance > 0 ? offset / distance : ahead;
        const Vec3 step = Yaw(evasion.swerve) * ahead;
        const float into = glm::dot(step, toward);
        if (into <= 0 || (isImpatient && (!other.isSolid || self.squeezesPastSolid)))
            continue;
        if (isImpatient) {
            evasion = {.swerve = SignedAngle(ahead, Sidestep(step, toward), axis::kUp),
                       .pace = evasion.pace};
            continue;
        }
        const Vec3 slide = step - toward * into;
        const float turn = SignedAngle(ahead, slide, axis::kUp);
        if (Length(slide) < 1e-3f || std::abs(turn) > kMaxSlide)
            return {.swerve = evasion.swerve, .pace = 0};
        evasion = {.swerve = turn, .pace = evasion.pace * Length(slide)};
    }
    return evasion;
}

bool PushesIntoSolid(const Pedestrian& self, Vec3 to, std::span<const Pedestrian> crowd,
                     bool isImpatient) {
    return std::ranges::any_of(crowd, [&](const Pedestrian& other) {
        const float after = Length(Flat(other.position - to));
        return KeepsOutOf(self, other, isImpatient) && &other != &self &&
               after < self.radius + other.radius &&
               after < Length(Flat(other.position - self.position));
    });
}
