#pragma once

#include "engine/scene/component.h"

struct Lens {
    float fieldOfView = 60;  ///< Degrees from the bottom to the top.
    float orthographicSize = 5;
    /// Width over height. On a narrower screen the view grows taller and keeps the width that it
    /// has at this shape; 0 never does.
    float keepsWidthOf = 0;

    /// What `fieldOfView` comes to on a screen of this width over height.
    float FieldOfViewAt(float aspect) const;
};

/// Where the camera is and what it sees.
struct Shot {
    Vec3 position{0};
    Quat rotation;
    Lens lens;
};

/// A hand-held wobble; off while either gain is 0.
struct CameraNoise {
    float amplitudeGain = 0;  ///< Degrees.
    float frequencyGain = 0;  ///< Roughly, wobbles a second.
};

/// A rig: a view that the CameraBrain may take. Of those that are active and enabled, the one of
/// the highest priority is live; among equals, the one enabled or given its priority last.
/// A rig never moves its own node, and costs nothing while it is not looked through.
class VirtualCamera : public Component {
public:
    /// The rig stands at this node plus the offset, which is in that node's space; without one, at
    /// its own node.
    Ref<Node> follow;
    Vec3 followOffset{0};
    /// It faces this node, upright; without one, it is turned as its own node is.
    Ref<Node> lookAt;
    Lens lens;
    CameraNoise noise;

    explicit VirtualCamera(int priority = 0) : _priority(priority) {}

    int Priority() const { return _priority; }
    void SetPriority(int priority);
    /// What it would show now.
    Shot GetShot() const;

    /// The rig that wins; null when there is none.
    static VirtualCamera* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// From the followed node's origin, in its space.
    virtual Vec3 _Offset() const { return followOffset; }

private:
    int _priority;
};

/// A circle about the followed node.
struct Orbit {
    float height = 0;
    float radius = 0;
};

/// A rig that orbits its `follow` node, on a smooth surface through three circles.
class FreeLookCamera : public VirtualCamera {
public:
    using VirtualCamera::VirtualCamera;

    /// Degrees of heading: at 0 it stands behind the followed node, and looks the way that does.
    float xAxis = 0;
    float yAxis = 0.5f;  ///< 0 is the bottom orbit and 1 the top one.
    Orbit topOrbit{4.5f, 1.75f};
    Orbit middleOrbit{2.5f, 3};
    Orbit bottomOrbit{0.4f, 1.3f};

private:
    Vec3 _Offset() const override;
};
