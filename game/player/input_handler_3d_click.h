#pragma once

#include "game/player/global_touch_handler.h"

class Collider;

/// Reports a finger that goes down and up on one collider within a quarter of a second. It is off
/// until it is switched on, and ignores a finger that goes down on the UI.
class KQInputHandler3DClick : public TouchListener {
public:
    Callback<void(Collider*)> OnClickObject;

    bool GetEnabled() const { return _clicksEnabled; }
    /// Hides the component's own switch: it goes on listening, and ignores what it hears.
    void SetEnabled(bool enable) { _clicksEnabled = enable; }

    /// For a tap that something else has recognised: reports what is under it, if it is on.
    void _OnTapped(Vec2 releasePosition);

protected:
    void OnDisable() override;

private:
    struct Press {
        int finger = 0;
        Lease<Collider> collider;
    };

    void _OnTouchFingerDown(const Touch& touch) override;
    void _OnTouchFingerUp(const Touch& touch) override;

    bool _clicksEnabled = false;
    std::optional<Press> _press;
};
