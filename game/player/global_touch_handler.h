#pragma once

#include "engine/core/ordered.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "game/core/single_instance.h"

/// Hands each finger's press, moves and release to the nodes that have asked for them. It lasts
/// from before the first scene. A cancelled touch is released too, with its phase to tell.
class KQPfGlobalTouchHandler : public Component, public SingleInstance<KQPfGlobalTouchHandler> {
public:
    using Listener = Callback<void(const Touch&)>;

    /// A node has one listener of each kind. It hears nothing while its own active flag is off.
    void AddListenerOnPressed(Node& key, Listener listener);
    void AddListenerOnMove(Node& key, Listener listener);
    void AddListenerOnReleased(Node& key, Listener listener);
    /// All three kinds. One that is removed during an event still hears that event.
    void RemoveListener(Node& key) { _events.Remove(key); }

    std::vector<int> GetActiveTouchFingers() const;

protected:
    void OnCreate() override { _Register(); }

private:
    struct KQTouchEvents {
        Listener OnPressed;
        Listener OnMove;
        Listener OnReleased;
    };

    void _OnRegistered() override;
    void _OnTouches();
    /// A finger that moves again before the cameras are placed is a move once more.
    void _OnLateMoves();
    void _Dispatch(Listener KQTouchEvents::* kind, const Touch& touch);

    OrderedMap<Ref<Node>, KQTouchEvents> _events;
};

/// Base of the components that hear the fingers while they are enabled; one to a node.
class TouchListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void _OnTouchFingerDown(const Touch& touch) = 0;
    virtual void _OnTouchFingerMove(const Touch&) {}
    virtual void _OnTouchFingerUp(const Touch& touch) = 0;
};
