/*
 * Stages effects for the gallery on top of an existing exhibit. The exhibit is copied when it is
 * asked for, its own preparation runs first, and the action starts after a short delay.
 */
#include "content/templates/effects/staging.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/core/managers.h"

namespace staging {
namespace {
/// Until the backdrop's camera is in its place.
constexpr float kSettleTime = 0.05f;
}  // namespace

Vec3 InView(Vec2 viewport, float distance) {
    return Camera::Main()->ViewportToWorldPoint({viewport, distance});
}

Vec3 OnScreen(Vec2 viewport) { return {viewport * Vec2(GetPlatform().ScreenSize()), 0}; }

Node& PointAt(Vec3 position) {
    Node& point = CreateNode("Point");
    point.SetPosition(position);
    return point;
}

void AddAction(Resources& resources, PoolId id, std::string_view backdrop, float seconds,
               std::function<void()> start) {
    AddAction(resources, std::string(PathOf(id)), backdrop, seconds, std::move(start));
}

void AddAction(Resources& resources, std::string name, std::string_view backdrop, float seconds,
               std::function<void()> start) {
    // The backdrop is kept as a view, so its text must outlive the registration, as kSquare and
    // kStation do.
    resources.Add<Exhibit>(std::move(name), [=] {
        // An unknown backdrop gives an empty exhibit, and the action still runs.
        const Exhibit* scenery = GetResources().Load<Exhibit>(backdrop);
        Exhibit exhibit = scenery ? *scenery : Exhibit{};
        exhibit.prepare = [start, prepare = exhibit.prepare](Node& root) {
            if (prepare)
                prepare(root);
            Hub().InvokeDelayFunction(kSettleTime, {root, start});
        };
        // Counted from the action's start, so the settling time is added.
        exhibit.seconds = kSettleTime + seconds;
        exhibit.needsGame = true;
        return exhibit;
    });
}

}  // namespace staging
