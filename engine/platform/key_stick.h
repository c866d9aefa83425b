#pragma once

#include "engine/platform/platform.h"

/// Turns held direction keys into a finger on the on-screen joystick.
class KeyStick {
public:
    explicit KeyStick(int finger) : _finger(finger) {}

    /// Call it once a frame. `direction` is the sum of the held keys, +y being up. The finger lifts
    /// when that is zero or the joystick is gone.
    void Update(Vec2 direction, const std::optional<StickArea>& stick,
                std::vector<TouchEvent>& touches);

private:
    int _finger;
    std::optional<Vec2> _position;  ///< While it is down.
};
