#pragma once

#include "engine/scene/component.h"

class Collider;

/// Reports a finger that goes down and up on one collider. It is off until it is switched on.
class KQInputHandler3DClick : public Component {
public:
    Callback<void(Collider*)> OnClickObject;

    bool GetEnabled() const { return _clicksEnabled; }
    /// Hides the component's own switch: it goes on listening, and ignores what it hears.
    void SetEnabled(bool enable) { _clicksEnabled = enable; }

private:
    bool _clicksEnabled = false;
};
