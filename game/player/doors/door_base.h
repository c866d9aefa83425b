#pragma once

#include "engine/scene/component.h"

/// A lid or a flap that opens and closes, on game time. Asking for the state that it has, or is on
/// its way to, does nothing and drops the callback. Turning it round runs the callback of the
/// unfinished move at once.
class KQDoorBase : public Component {
public:
    /// Closes it at once, and drops a pending callback.
    virtual void Cleanup() = 0;
    /// While it moves, the state that it moves to.
    virtual bool IsOpened() const = 0;
    /// Stops it where it is, and drops a pending callback.
    virtual void CancelOpenClose() {}
    virtual void OpenDoor(bool withAnimation, Action onComplete = nullptr) = 0;
    virtual void CloseDoor(bool withAnimation, Action onComplete = nullptr) = 0;
};
