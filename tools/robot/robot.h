#pragma once

#include "game/catalog/interaction_types.h"
#include "tools/robot/session.h"
#include "tools/robot/sight.h"

class KQPfInteractableObjectBase;

/// A player made of small steps. It reads the scene to decide, but acts only by touches: it calls
/// no operation of the game and never teleports. Each step runs frames until it is done, and
/// throws PlayFailure, with what it was waiting for, when it cannot be.
///
/// While it waits or is about to touch something, it first taps away what has popped up unasked:
/// introductions, level-ups and the like.
class Robot : public Session {
public:
    /// Seconds after which a step gives up, unless it is told otherwise.
    static constexpr float kPatience = 10;

    using Session::Session;

    /// Fails outside the store.
    KQPfCharacterPlayer& Player() const;

    void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                   float seconds = kPatience);
    /// For an active component of that class.
    template <class T>
    T& WaitFor(std::string_view what, float seconds = kPatience) {
        WaitUntil(what, [] { return sight::Find<T>() != nullptr; }, seconds);
        return *sight::Find<T>();
    }
    /// Whether it has tapped one away.
    bool TryToDismissPopup();

    // The screen. Each waits until its target has stopped moving and nothing covers it.
    void TapOn(const Node& ui);
    void TapOn(const Component& ui) { TapOn(ui.GetNode()); }
    /// On whatever `find` names in each frame, for a target that a list may swap for another row.
    void TapOn(std::string_view what, const std::function<const Node*()>& find);
    void TapLabel(std::string_view text);
    /// The button that the player is offered for that action.
    void Press(KQInteractionType action);
    bool IsOffered(KQInteractionType action) const;

    // The world.
    /// On the object's own collider, wherever that is in view.
    void TapObject(const KQPfInteractableObjectBase& object);
    /// Pushes the joystick, each axis in -1..1, while a second finger drags by `look` pixels.
    void Stick(Vec2 push, float seconds, Vec2 look = {0, 0});
    /// Along the navigation path, round whatever lies in the way.
    void WalkTo(Vec3 point);
    void LookAt(Vec3 point);
    /// Looks until it is the player's target, from where the player stands.
    void AimAt(const KQPfInteractableObjectBase& object);
    /// Walks up to it, and aims.
    void GoTo(const KQPfInteractableObjectBase& object);
    /// The same for any node; one that is no interactable is only looked at.
    void GoTo(const Node& node);

private:
    /// Waits until `find` has given the same point in two frames running.
    Vec2 _WaitForStillPoint(std::string_view what,
                            const std::function<std::optional<Vec2>()>& find);
    void _WaitForControl();
    void _PushStick(Vec2 push);
    void _ReleaseStick();
    void _SteerTo(Vec3 corner, float tolerance);
    /// Looks at each point of the object until it is the player's target; false if none is.
    bool _TryToAimAt(const KQPfInteractableObjectBase& object);

    std::optional<Vec2> _stickFinger;  ///< Where it is, while it is down.
};
