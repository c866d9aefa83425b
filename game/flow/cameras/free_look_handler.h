#pragma once

#include "engine/camera/virtual_camera.h"

#include <optional>

/// A pose for an orbit rig, and the ways of taking a rig there. What is left empty is not touched.
class KQCMHandlerFreeLook : public Component {
public:
    // Set by the template.
    float Duration = 0.75f;  ///< Of a timed move; 0 or less applies the pose at once.
    std::optional<float> FieldOfView;
    std::optional<float> XAxisValue;
    std::optional<float> YAxisValue;  ///< Counts as within 0..1.
    std::optional<Orbit> TopRig;
    std::optional<Orbit> MiddleRig;
    std::optional<Orbit> BottomRig;
    /// Of the rig's look-at node, if it has one: in the world, and local Euler angles.
    std::optional<Vec3> LookAtObjectPosition;
    std::optional<Vec3> LookAtObjectRotation = Vec3{0};
    Ref<Node> _cameraPosition;  ///< The rig's own node goes to it, even while it moves.
    float _rotationSpeed = 30;  ///< Degrees a second.

    void BeginMoveCamera(FreeLookCamera* rig, bool moveInstantly);
    /// It snaps to the pose as soon as any one value has arrived.
    void BeginMoveCameraByDampen(FreeLookCamera* rig, float dampenValue);
    void StopMoveCamera() { _started = false; }
    /// Spins the rig of the last move; moves leave its heading alone meanwhile.
    void BeginCameraRotation() { _startedRotation = true; }
    void StopCamereaRotation() { _startedRotation = false; }

    /// These three change only what this pose sets.
    void Lerp(const KQCMHandlerFreeLook& a, const KQCMHandlerFreeLook& b, float factor);
    void CopyFreeLookCamera(const FreeLookCamera& rig);
    void CopyLookAtObject(const Node& lookAt);

private:
    /// One value that a move changes, widened to three numbers.
    struct Channel {
        std::function<Vec3()> get;
        std::function<void(Vec3)> set;
        std::function<Vec3()> target;
        Vec3 original{0};
        bool isHeading = false;
    };

    void OnUpdate() override;

    std::vector<Channel> _ChannelsOf(FreeLookCamera& rig) const;
    bool _Moves(const Channel& channel) const { return !channel.isHeading || !_startedRotation; }
    void _StepTimed();
    void _StepDamped();

    Ref<FreeLookCamera> _rig;
    std::vector<Channel> _channels;
    std::optional<float> _dampenValue;  ///< Set while the move is damped.
    float _elapsed = 0;
    bool _started = false;
    bool _startedRotation = false;
};
