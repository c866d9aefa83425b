#pragma once

#include "engine/render/exhibit.h"
#include "game/core/object_pool.h"

/// For showing the pooled effects and hints in the gallery, in action.
namespace staging {

inline constexpr std::string_view kSquare = "Branches/Park/Start";
inline constexpr std::string_view kStation = "Kitchens/HotDog/Main";

/// The point of the world that many metres behind a point of the view, given in 0..1.
Vec3 InView(Vec2 viewport, float distance);
/// The same point of the screen, in pixels.
Vec3 OnScreen(Vec2 viewport);
/// A new node at that position.
Node& PointAt(Vec3 position);

/// Takes the place of the template in the gallery: `start` runs in front of the exhibit named
/// `backdrop`, and the picture is taken `seconds` later.
void AddAction(Resources& resources, PoolId id, std::string_view backdrop, float seconds,
               std::function<void()> start);

/// The same as an exhibit of its own.
void AddAction(Resources& resources, std::string name, std::string_view backdrop, float seconds,
               std::function<void()> start);

/// The same, with the object popped for `start`.
template <class T>
void AddAction(Resources& resources, PoolId id, std::string_view backdrop, float seconds,
               std::function<void(T&)> start) {
    AddAction(resources, id, backdrop, seconds, [id, start] {
        if constexpr (std::is_base_of_v<KQObjectPoolItemBase, T>)
            start(*Pool().PopupObject<T>(id));
        else
            start(*Pool().CreateObject<T>(id));
    });
}

}  // namespace staging
