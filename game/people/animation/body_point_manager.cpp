/*
 * Keeps one slot per body point for a carried object: PushObject fills it, PopupObject empties it
 * and hands the object on, and Cleanup empties all of them into the pool.
 */
#include "game/people/animation/body_point_manager.h"

#include "game/core/objects/tween_object.h"

namespace {
constexpr float kTakeDuration = 0.5f;
}

Node* KQPfNPCBodyPointManager::GetBodyPoint(KQBodyPointType type) const {
    switch (type) {
    case KQBodyPointType::LeftHand: return _leftHand;
    case KQBodyPointType::RightHand: return _rightHand;
    case KQBodyPointType::Waist: return _waist;
    default: return nullptr;
    }
}

bool KQPfNPCBodyPointManager::IsBodyFull(KQBodyPointType type) const {
    // The slot for None exists but stays empty, because PushObject finds no node for it.
    return _loads.at(size_t(type)).occupied;
}

bool KQPfNPCBodyPointManager::PushObject(KQBodyPointType type, KQPfTweenObjectBase& object,
                                         bool withEffect) {
    Node* point = GetBodyPoint(type);
    // Asks for the object rather than IsBodyFull, so a point whose object was removed elsewhere
    // can be filled again.
    if (!point || PeekObject(type))
        return false;
    _loads.at(size_t(type)) = {.object = &object, .occupied = true};
    object.SetObjectParent(point);
    // Comes after the change of parent, since the reset is local to the point.
    object.DO_LocalReset(0, withEffect ? kTakeDuration : 0, true, true);
    return true;
}

KQPfTweenObjectBase* KQPfNPCBodyPointManager::PopupObject(KQBodyPointType type, Node* parent) {
    KQPfTweenObjectBase* object = PeekObject(type);
    if (!object)
        return nullptr;
    _loads.at(size_t(type)) = {};
    object->SetObjectParent(parent);
    return object;
}

KQPfTweenObjectBase* KQPfNPCBodyPointManager::PeekObject(KQBodyPointType type) const {
    return _loads.at(size_t(type)).object;
}

void KQPfNPCBodyPointManager::Cleanup() {
    // The slots are emptied before the first object goes back, so none of them still refers to a
    // returned one.
    for (Load& load : std::exchange(_loads, {}))
        ReturnToPool(load.object);
}
