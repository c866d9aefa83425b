#include "engine/platform/key_stick.h"

void KeyStick::Update(Vec2 direction, const std::optional<StickArea>& stick,
                      std::vector<TouchEvent>& touches) {
    if (!stick || direction == Vec2{0}) {
        if (_position)
            touches.push_back({TouchEvent::Kind::Up, _finger, *_position});
        _position.reset();
        return;
    }
    // It lands in the middle, which is sure to be the joystick's, and slides to the rim.
    if (!_position)
        touches.push_back({TouchEvent::Kind::Down, _finger, stick->center});
    const Vec2 rim = stick->center + Normalized(direction) * stick->radius;
    if (std::exchange(_position, rim) != rim)
        touches.push_back({TouchEvent::Kind::Move, _finger, rim});
}
