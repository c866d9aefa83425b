#pragma once

#include "engine/core/color.h"
#include "engine/render/active_component.h"
#include "engine/render/view.h"

/// Looks along its node's +z and fills the screen. Screen points are pixels from the bottom left,
/// viewport points are the same in 0..1, and the z of both is metres in front of the camera.
class Camera : public ActiveComponent<Camera> {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom to the top.
    float nearClip = 0.08f;
    float farClip = 400;
    bool orthographic = false;
    float orthographicSize = 5;               ///< Half the height that it then sees, in metres.
    Color background = Color::Hex(0x23304a);  ///< Shows where there is no sky.

    /// The one that is drawn: the last to be enabled. Null when there is none.
    static Camera* Main() { return Newest(); }

    /// A point behind the camera has a negative z, and x and y mirrored.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Both start on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    View GetView() const;

private:
    /// Half the width and height that it sees at that depth.
    Vec2 _HalfExtents(float depth) const;
};
