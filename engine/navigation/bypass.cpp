#include "engine/navigation/bypass.h"

#include "engine/navigation/placed_nav_mesh.h"

namespace {

/// Metres by which a leg may graze somebody's disc, as a walker a little off its way does.
constexpr float kGraze = 0.03f;
/// Metres outside a disc at which a way round it passes.
constexpr float kBerth = 0.08f;
constexpr int kPointsRound = 12;
/// Metres that a way round may add to the stretch that it replaces.
constexpr float kLongestDetour = 20;
/// More standing side by side than this are a crowd, which walkers find their own ways through.
constexpr size_t kLargestGroup = 16;
/// Times that a way round is looked for again, round those whom the last one met.
constexpr int kTries = 3;
/// Metres between a point and the mesh under it, on the level, for it to count as on the mesh.
constexpr float kOnMesh = 0.02f;
constexpr float kMeshReach = 0.3f;

float DistanceToLeg(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 offset = Flat(point - from);
    const Vec3 leg = Flat(to - from);
    const float lengthSquared = LengthSquared(leg);
    const float along = lengthSquared > 0 ? Clamp(glm::dot(offset, leg) / lengthSquared, 0, 1) : 0;
    return Length(offset - leg * along);
}

bool Covers(const StandingBody& body, Vec3 point) {
    return Length(Flat(point - body.position)) < body.reach;
}

/// One who stands inside the disc already, as when they brush past somebody, may walk out of it or
/// along it, but not further in.
bool Blocks(const StandingBody& body, Vec3 from, Vec3 to) {
    const float start = Length(Flat(from - body.position));
    return DistanceToLeg(body.position, from, to) < std::min(start, body.reach) - kGraze;
}

/// Those who stand on none of the points, whom a walker has to go round: it is left to wait for one
/// who stands where it is going.
std::vector<StandingBody> Passable(std::span<const StandingBody> standing,
                                   std::initializer_list<Vec3> ends) {
    std::vector<StandingBody> kept;
    for (const StandingBody& body : standing)
        if (std::ranges::none_of(ends, [&](Vec3 end) { return Covers(body, end); }))
            kept.push_back(body);
    return kept;
}

float LengthOf(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Length(Flat(points[i] - points[i - 1]));
    return length;
}

/// The shortest way over one mesh, from corner to corner of the route and round the discs of those
/// who are in the way.
class WayRound {
public:
    WayRound(const PlacedNavMesh& mesh, std::span<const StandingBody> inTheWay)
        : _mesh(mesh), _inTheWay(inTheWay) {}

    /// Through `corners` or round the discs, from the first point to the last; empty without a way.
    std::vector<Vec3> Find(std::span<const Vec3> corners) {
        _points.assign(corners.begin(), corners.end() - 1);
        for (const StandingBody& body : _inTheWay)
            _AddPointsRound(body);
        _points.push_back(corners.back());
        return _Search();
    }

private:
    void _AddPointsRound(const StandingBody& body) {
        for (int i = 0; i < kPointsRound; ++i) {
            const Vec3 wanted = body.position + Yaw(360.0f * float(i) / kPointsRound) *
                                                    Vec3{0, 0, body.reach + kBerth};
            const auto floor = _mesh.Nearest(wanted, kMeshReach);
            if (floor && Length(Flat(*floor - wanted)) < kOnMesh &&
                std::ranges::none_of(
                    _inTheWay, [&](const StandingBody& other) { return Covers(other, *floor); }))
                _points.push_back(*floor);
        }
    }

    bool _IsOpen(Vec3 from, Vec3 to) const {
        return std::ranges::none_of(
                   _inTheWay, [&](const StandingBody& body) { return Blocks(body, from, to); }) &&
               _mesh.IsStraightWalk(from, to);
    }

    /// Best first, judged by straight lines; a leg is tried only once it would shorten a way.
    std::vector<Vec3> _Search() const {
        const size_t count = _points.size();
        const size_t goal = count - 1;
        std::vector<float> walked(count, kInfinity);
        std::vector<size_t> from(count, count);
        std::vector<bool> isDone(count, false);
        walked[0] = 0;
        const auto estimate = [&](size_t i) {
            return walked[i] + Length(Flat(_points[goal] - _points[i]));
        };
        for (;;) {
            size_t next = count;
            for (size_t i = 0; i < count; ++i)
                if (!isDone[i] && walked[i] < kInfinity &&
                    (next == count || estimate(i) < estimate(next)))
                    next = i;
            if (next == count)
                return {};
            if (next == goal)
                break;
            isDone[next] = true;
            for (size_t i = 0; i < count; ++i) {
                const float length = walked[next] + Length(Flat(_points[i] - _points[next]));
                if (!isDone[i] && length < walked[i] && _IsOpen(_points[next], _points[i])) {
                    walked[i] = length;
                    from[i] = next;
                }
            }
        }
        std::vector<Vec3> way;
        for (size_t i = goal; i != 0; i = from[i])
            way.push_back(_points[i]);
        way.push_back(_points[0]);
        std::ranges::reverse(way);
        return way;
    }

    const PlacedNavMesh& _mesh;
    std::span<const StandingBody> _inTheWay;
    std::vector<Vec3> _points;
};

/// Those who block any leg of `way`, with everybody who stands too close beside them to be passed
/// between, added to `group`; false once the group has grown too large.
bool Gather(std::span<const Vec3> way, std::span<const StandingBody> standing,
            std::vector<StandingBody>& group) {
    const auto isIn = [&](const StandingBody& body) {
        return std::ranges::any_of(
            group, [&](const StandingBody& member) { return member.position == body.position; });
    };
    for (const StandingBody& body : standing)
        for (size_t i = 1; i < way.size() && !isIn(body); ++i)
            if (Blocks(body, way[i - 1], way[i]))
                group.push_back(body);
    for (size_t member = 0; member < group.size() && group.size() <= kLargestGroup; ++member)
        for (const StandingBody& body : standing)
            if (!isIn(body) && Length(Flat(body.position - group[member].position)) <
                                   body.reach + group[member].reach)
                group.push_back(body);
    return group.size() <= kLargestGroup;
}

}  // namespace

bool RunsThrough(const Route& route, std::span<const StandingBody> standing, float sight) {
    if (route.size() < 2)
        return false;
    const std::vector<StandingBody> inTheWay = Passable(standing, {route.back().point});
    float walked = 0;
    for (size_t i = 1; i < route.size() && route[i].mesh && walked < sight; ++i) {
        const Vec3 from = route[i - 1].point;
        const Vec3 to = route[i].point;
        if (std::ranges::any_of(inTheWay,
                                [&](const StandingBody& body) { return Blocks(body, from, to); }))
            return true;
        walked += Length(Flat(to - from));
    }
    return false;
}

bool RouteRound(Route& route, std::span<const StandingBody> standing) {
    if (route.size() < 2 || !route[1].mesh)
        return false;
    const PlacedNavMesh& mesh = *route[1].mesh;
    size_t last = 1;
    while (last + 1 < route.size() && route[last + 1].mesh == &mesh)
        ++last;
    std::vector<Vec3> corners;
    for (size_t i = 0; i <= last; ++i)
        corners.push_back(route[i].point);
    const std::vector<StandingBody> passable =
        Passable(standing, {corners.back(), route.back().point});

    std::vector<StandingBody> group;
    std::vector<Vec3> way = corners;
    for (int tries = 0; tries < kTries; ++tries) {
        const size_t before = group.size();
        if (!Gather(way, passable, group))
            return false;
        if (group.size() == before)
            break;
        way = WayRound(mesh, group).Find(corners);
        if (way.empty() || LengthOf(way) > LengthOf(corners) + kLongestDetour)
            return false;
    }
    if (group.empty())
        return false;
    Route bent{route.front()};
    for (size_t i = 1; i < way.size(); ++i)
        bent.push_back({.point = way[i], .mesh = &mesh});
    bent.insert(bent.end(), route.begin() + std::ptrdiff_t(last) + 1, route.end());
    route = std::move(bent);
    return true;
}
