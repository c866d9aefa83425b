#pragma once

#include "engine/core/ordered.h"
#include "engine/physics/collider.h"

/// One leaf of a walk-through door. It swings at a steady speed, so half the way takes half the
/// time.
class KQStoreDoorRotator : public Component {
public:
    // Set by the template.
    Ref<Node> _doorRoot;  ///< Its own node when unset.
    Vec3 _angleClosed{0, 0, 0};
    Vec3 _angleOpened{0, 120, 0};
    float _rotateSpeed = 360;  ///< Degrees a second; 0 or less takes one frame.

    /// The callback of a swing that is still under way runs first.
    void OpenDoor(bool withAnimation, Action onComplete = {});
    void CloseDoor(bool withAnimation, Action onComplete = {});
    /// Drops the pending callback, and closes at once.
    void Cleanup();

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    void OnUpdate() override;
    void _VerifyAwake();
    void _SwingTo(Vec3 angle, bool withAnimation, Action onComplete);
    void _SetAngle(Vec3 angle);
    void _Complete();

    bool _awakeVerified = false;
    bool _flagRotate = false;
    float _elapsed = 0;
    float _duration = 0;
    Vec3 _angleBegin{0};
    Vec3 _angleEnd{0};
    Vec3 _currentAngle{0};
    Action _onComplete;
};

/// A door that opens for a detector in its trigger, which is tagged "TagDoor". It starts closed.
class KQStoreDoor : public Component {
public:
    /// Flags.
    enum class KQDoorType : int32_t { None = 0, StaffOnly = 1, Store = 2, Everything = -1 };

    // Set by the template.
    KQDoorType _doorType = KQDoorType::StaffOnly;
    std::vector<Ref<KQStoreDoorRotator>> _doorRotator;
    float _autoCloseDuration = 3;  ///< Seconds after the last one has left; 0 or less is at once.

    KQDoorType DoorType() const { return _doorType; }
    bool IsOpened() const { return _isOpened; }

    void EnterObject(Node* node, bool playSfx);
    /// Ignores one that is not inside.
    void ExitObject(Node* node, bool playSfx);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _SetOpened(bool opened, bool playSfx);

    bool _isOpened = false;
    float _remainedTimeToClose = 0;
    OrderedSet<Ref<Node>> _objectsInDoor;
};

/// Carried by a character, on the node of a trigger, to open the doors that it comes to.
class KQPfDoorDetectorCollider : public Component, public ContactListener {
public:
    // Set by the template.
    Ref<Collider> _collider;
    KQStoreDoor::KQDoorType _detectionDoorType = KQStoreDoor::KQDoorType::Everything;
    bool _playSfxOnDoorOpen = true;
    bool _playSfxOnDoorClose = true;

    /// Switches the collider's node. A door that it is in stays open until it has left it again.
    void EnableCollider(bool enable);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
