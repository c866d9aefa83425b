#pragma once

#include "engine/physics/collider.h"
#include "game/kitchen/facility.h"

class KQRotatingDoor;

/// Takes empty boxes and used trays. It opens while it is aimed at.
class KQPfTrashCanBase : public KQPfStaffOccupyFacilityBase, public ContactListener {
public:
    /// Told what was thrown into which can.
    Callback<void(KQPfTrashCanBase*, KQPfInteractableObjectBase*)> OnHandleThrowAway;

    /// The box that is being thrown at it. That one alone is reported when it hits, and only once.
    void SetAcceptableObject(KQPfInteractableObjectBase* object) { _acceptableObject = object; }

    /// It closes by itself after `autoClose` seconds; 0 leaves it open.
    virtual void OpenTrashCan(bool /*withEffect*/, float /*autoClose*/) {}
    virtual void CloseTrashCan(bool /*withEffect*/) {}

    void Cleanup() override;
    void OnEnterRaycastTarget() override { OpenTrashCan(true, 0); }
    void OnExitRaycastTarget() override { CloseTrashCan(true); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }

    Lease<KQPfInteractableObjectBase> _acceptableObject;
};

/// The can with a lid that stands outdoors.
class KQPfTrashCan : public KQPfTrashCanBase {
public:
    // Set by the template.
    Ref<KQRotatingDoor> _lid;

    bool IsOpened() const { return _isOpened; }
    /// Nothing changes for one that is open, not even its countdown.
    void OpenTrashCan(bool withEffect, float autoClose) override;
    void CloseTrashCan(bool withEffect) override;
    void Cleanup() override;

protected:
    void _MyAwake() override;

private:
    void OnUpdate() override;

    bool _isOpened = false;
    float _autoCloseDuration = 0;
    float _elapsed = 0;
};

/// One without a lid.
class KQPfTrashCanIndoor : public KQPfTrashCanBase {};
