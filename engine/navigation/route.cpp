/*
 * Finds a route that may lead over links from one mesh to another. The search keeps every way that
 * it has walked so far and a queue of links that could extend one, ordered by estimated total
 * length. It takes the most promising link, walks to its entry, crosses it and tries the goal from
 * there. The first way to arrive wins, so a direct walk on the goal's mesh is taken even if a link
 * would be shorter. If none arrives, the way that gets nearest is returned.
 */
#include "engine/navigation/route.h"

#include "engine/navigation/placed_nav_mesh.h"

#include <queue>

namespace {

/// A place that can be reached, and the way there.
struct Way {
    NavPlace end;
    Route route;
    float length = 0;

    void Append(const Waypoint& waypoint) {
        length += Distance(end.point, waypoint.point);
        end.point = waypoint.point;
        route.push_back(waypoint);
    }
    /// False when it ends short of the point.
    bool WalkTo(Vec3 point) {
        const PlacedNavMesh::Path path = end.mesh->FindPath(end.point, point);
        // The corners are added even when the walk falls short, so whoever may need the old state
        // must work on a copy.
        for (const Vec3& corner : path.corners)
            Append({.point = corner, .mesh = end.mesh});
        return path.arrives;
    }
    /// A search that falls short ends on some polygon near the point; sliding on finds the spot.
    void Approach(Vec3 point) {
        const auto target = end.mesh->Nearest(point, Navigation::kPathReach);
        if (!target)
            return;
        // The trial shows where the walk ends. This way is then walked once, to the target or to
        // the spot reached by sliding on from there.
        Way trial = *this;
        WalkTo(trial.WalkTo(*target) ? *target : end.mesh->Slide(trial.end.point, *target));
    }
    void Cross(const NavCrossing& crossing) {
        // The way must already stand at the entry. The exit is appended first, so that the link's
        // length is counted from there.
        Append({.point = crossing.exit.point, .width = crossing.width});
        end = crossing.exit;
    }
};

/// Best first over the links, judged by straight lines, so that only likely walks are searched.
class RouteSearch {
public:
    RouteSearch(const NavPlace& goal, std::span<const NavCrossing> crossings)
        : _goal(goal), _crossings(crossings), _isCrossed(crossings.size()) {}

    Route From(const NavPlace& start) {
        Way next{.end = start, .route = {{start.point}}};
        do {
            // Kept before the walk to the goal, which changes `next` even when it fails.
            _Keep(next);
            if (next.end.mesh == _goal.mesh && next.WalkTo(_goal.point))
                return next.route;
        } while (_CrossNextLink(next));
        return _NearestMiss();
    }

private:
    struct Candidate {
        float estimate;
        size_t way;
        size_t crossing;

        auto operator<=>(const Candidate&) const = default;
    };

    void _Keep(const Way& way) {
        for (size_t i = 0; i < _crossings.size(); ++i) {
            const NavCrossing& crossing = _crossings[i];
            if (crossing.entry.mesh != way.end.mesh)
                continue;
            // With 4 walked, 2 to the entry, 1 across and 5 on to the goal, the estimate is 12.
            const float estimate = way.length + Distance(way.end.point, crossing.entry.point) +
                                   Distance(crossing.entry.point, crossing.exit.point) +
                                   Distance(crossing.exit.point, _goal.point);
            // _ways.size() is the index that this way gets below, so it must be pushed after the
            // loop.
            _open.push({estimate, _ways.size(), i});
        }
        _ways.push_back(way);
    }

    bool _CrossNextLink(Way& next) {
        while (!_open.empty()) {
            const Candidate candidate = _open.top();
            _open.pop();
            // A copy, because other candidates may start from the same way.
            next = _ways[candidate.way];
            const NavCrossing& crossing = _crossings[candidate.crossing];
            // A crossing whose entry is not reached stays unmarked, so another way can still try
            // it. Each is crossed at most once, which bounds the search.
            if (_isCrossed[candidate.crossing] || !next.WalkTo(crossing.entry.point))
                continue;
            _isCrossed[candidate.crossing] = true;
            next.Cross(crossing);
            return true;
        }
        return false;
    }

    Route _NearestMiss() {
        constexpr float kWorthADetour = 0.1f;
        const Way* best = &_ways.front();
        for (Way& way : _ways) {
            way.Approach(_goal.point);
            // The start's own way comes first and is kept unless another ends over 0.1 nearer:
            // against 2.0, an end at 1.95 loses and one at 1.8 wins.
            if (Distance(way.end.point, _goal.point) + kWorthADetour <
                Distance(best->end.point, _goal.point))
                best = &way;
        }
        return best->route;
    }

    NavPlace _goal;
    std::span<const NavCrossing> _crossings;
    std::vector<bool> _isCrossed;
    std::vector<Way> _ways;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _open;
};

}  // namespace

Route FindRoute(const NavPlace& start, const NavPlace& goal,
                std::span<const NavCrossing> crossings) {
    return RouteSearch(goal, crossings).From(start);
}
