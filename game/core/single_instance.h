#pragma once

#include "engine/core/services.h"
#include "engine/scene/scenes.h"

/// Gives a component class `Instance` and `HasInstance`. The instance can be asked for before its
/// own creation hook has run, so the order of the start-up templates does not matter.
template <class T>
class SingleInstance {
public:
    /// Null when no active node carries one.
    static T* Instance() {
        Ref<T>& instance = PerEngine<Registration>().instance;
        if (!instance)
            if (T* found = GetScenes().Find<T>())
                static_cast<SingleInstance*>(found)->_Register();
        return instance;
    }
    static bool HasInstance() { return Instance() != nullptr; }

protected:
    ~SingleInstance() = default;

    /// Call it from the creation hook. The first object becomes the instance and survives scene
    /// loads; a later one destroys its node, and gets false.
    bool _Register() {
        T& self = static_cast<T&>(*this);
        Ref<T>& instance = PerEngine<Registration>().instance;
        if (!instance) {
            instance = self;
            if (!self.GetNode().Parent())
                self.GetNode().KeepAcrossScenes();
            _OnRegistered();
        } else if (instance.Get() != &self) {
            self.GetNode().Destroy();
        }
        return instance.Get() == &self;
    }

    /// Runs once, when `Instance` already answers with this object.
    virtual void _OnRegistered() {}

private:
    struct Registration {
        Ref<T> instance;
    };
};
