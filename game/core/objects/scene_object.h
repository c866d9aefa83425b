#pragma once

#include "engine/scene/component.h"

/// Base of the things in the world and on the screen: its node's pose, and showing and hiding.
class SceneObjectProperty : public Component {
public:
    virtual Vec3 Position() const { return GetNode().Position(); }
    virtual void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
    virtual Vec3 LocalPosition() const { return GetNode().LocalPosition(); }
    virtual void SetLocalPosition(Vec3 position) { GetNode().SetLocalPosition(position); }
    virtual Quat Rotation() const { return GetNode().Rotation(); }
    virtual void SetRotation(Quat rotation) { GetNode().SetRotation(rotation); }
    virtual Quat LocalRotation() const { return GetNode().LocalRotation(); }
    virtual void SetLocalRotation(Quat rotation) { GetNode().SetLocalRotation(rotation); }
    /// Degrees. In a derived class, `::Euler` is the function that makes a rotation.
    virtual Vec3 Euler() const { return GetNode().EulerAngles(); }
    virtual void SetEuler(Vec3 degrees) { GetNode().SetEulerAngles(degrees); }
    virtual Vec3 LocalEuler() const { return GetNode().LocalEulerAngles(); }
    virtual void SetLocalEuler(Vec3 degrees) { GetNode().SetLocalEulerAngles(degrees); }
    virtual Vec3 LocalScale() const { return GetNode().LocalScale(); }
    virtual void SetLocalScale(Vec3 scale) { GetNode().SetLocalScale(scale); }
    virtual void ResetLocalTransform(bool includeScale);

    virtual void ShowObject(bool show, bool withEffect);
    /// After `delay` seconds of game time. The object must be active meanwhile.
    void ShowObject(float delay, bool show, bool withEffect);
    virtual bool IsVisible() const { return GetNode().IsActiveSelf(); }
    virtual bool IsVisibleInHierarchy() const { return GetNode().IsActiveInHierarchy(); }

private:
    Routine _CoroutineShowObject(float delay, bool show, bool withEffect);
};

/// Switches a node, or a component's node, that may be absent.
void SetActive(Node* node, bool active);
void SetActive(const Component* component, bool active);
