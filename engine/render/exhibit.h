#pragma once

#include "engine/scene/resources.h"

#include <optional>

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 60;
};

/// Something for the gallery to draw: a model, a posed view or a screen. Every template and scene
/// is one already. The gallery adds the camera, the sun and the sky that it does not bring itself.
///
///     AddExhibit(resources, "Food/HotDog", {.build = [](Node& root) { ... }});
struct Exhibit {
    /// Runs like a template's function.
    std::function<void(Node& root)> build;
    /// Runs after the creation hooks: open the dialog, start the clip.
    std::function<void(Node& root)> prepare;
    /// Without one, and without a camera of its own, it is framed whole on a studio floor.
    std::optional<Viewpoint> view;
    /// For that framing, in degrees. At yaw 0 it is seen from its front (+z); pitch looks down.
    float yaw = 35;
    float pitch = 22;
    /// Dims the sun and the ambient light as at closing time.
    bool evening = false;
    /// How long it runs before the picture is taken.
    float seconds = 0;
    /// Starts the game's lasting objects (the "Startup/" templates) first.
    bool needsGame = false;
};

/// Exhibits whose names agree up to the last "/" share a contact sheet.
inline void AddExhibit(Resources& resources, std::string name, Exhibit exhibit) {
    resources.Add<Exhibit>(std::move(name), [exhibit = std::move(exhibit)] { return exhibit; });
}
