#pragma once

#include "engine/camera/virtual_camera.h"

#include <optional>

class KQCMHandlerFreeLook;

/// Keeps one of a level's own orbit rigs switched on, and moves the anchor that they look at.
class ControllerCameraChanger : public Component {
public:
    // Set by the template. Any of the rigs may be absent.
    Ref<FreeLookCamera> _camLevelStart;
    Ref<FreeLookCamera> _camCharacterPlay;
    Ref<FreeLookCamera> _camCharacterCustom;
    Ref<Node> _virtualCameraLookAtParent;  ///< The anchor.
    Ref<Node> _virtualCameraLookAtObject;

    FreeLookCamera* CamCharacterPlay() const { return _camCharacterPlay; }
    void SetActiveCameraPlay() { _SetActiveCamera(_camCharacterPlay); }
    void SetActiveCameraLevelStart() { _SetActiveCamera(_camLevelStart); }
    void SetActiveCameraAllOff() { _SetActiveCamera(nullptr); }
    /// Poses the custom rig at once.
    void SetActiveCameraCustom(KQCMHandlerFreeLook& pose);
    /// A rig that is not one of the three stays on afterwards.
    void OverrideVirtualCamera(VirtualCamera* camera) { _SetActiveCamera(camera); }
    void SetPlayCameraLenzOrthoSize(float orthoSize);

    Vec3 GetLookAtObjectPosition() const;
    /// While the anchor follows something it is not moved, and `onComplete` runs at once.
    void SetLookAtObjectPosition(Vec3 position, float duration, Action onComplete);
    void SetLookAtObjectRotation(Quat rotation, float duration, Action onComplete);
    /// Drops the moves above unanswered. A negative `dampen` sticks to the target.
    void BeginFollowing(Node* follow, Vec3 offset, bool applyRotation, float dampen);
    void StopFollowing() { _following = {}; }

protected:
    void OnCreate() override;

private:
    struct Following {
        Ref<Node> target;
        Vec3 offset{0};
        bool turns = true;
        float dampen = 4;
    };
    struct Move {
        std::function<void(float t)> apply;
        float duration = 0;
        Action onComplete;
        float elapsed = 0;
    };

    void OnUpdate() override;

    void _SetActiveCamera(VirtualCamera* camera);
    bool _CanMoveAnchor() const { return _virtualCameraLookAtParent && !_following.target; }
    void _Follow();
    static void _Begin(std::optional<Move>& slot, Move move);
    static void _Advance(std::optional<Move>& move);

    std::vector<Ref<VirtualCamera>> _virtualCameras;
    Ref<VirtualCamera> _activeCamera;
    Following _following;
    std::optional<Move> _positionMove;
    std::optional<Move> _rotationMove;
};
