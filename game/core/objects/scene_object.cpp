/*
 * Resets a node's local pose and switches its active flag, at once or from a routine that waits
 * first.
 */
#include "game/core/objects/scene_object.h"

void SceneObjectProperty::ResetLocalTransform(bool includeScale) {
    SetLocalPosition({});
    SetLocalRotation({});
    if (includeScale)
        SetLocalScale(Vec3{1});
}

void SceneObjectProperty::ShowObject(bool show, bool) { GetNode().SetActive(show); }

void SceneObjectProperty::ShowObject(float delay, bool show, bool withEffect) {
    StartRoutine(_CoroutineShowObject(delay, show, withEffect));
}

Routine SceneObjectProperty::_CoroutineShowObject(float delay, bool show, bool withEffect) {
    // A delay of 0 or less skips the wait.
    if (delay > 0)
        co_await Seconds(delay);
    // Goes through the virtual overload, so a class that overrides it governs the delayed calls
    // too.
    ShowObject(show, withEffect);
}

void SetActive(Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

void SetActive(const Component* component, bool active) {
    if (component)
        component->GetNode().SetActive(active);
}
