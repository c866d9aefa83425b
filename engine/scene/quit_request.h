#pragma once

#include "engine/core/callback.h"

#include <utility>

/// The platform's request to quit, as when the window is closed: the current engine's one is
/// `PerEngine<QuitRequest>()`. Quit follows at once, unless a listener of `onAsked` postpones it to
/// tell the player something first; frames then go on, and the listener calls Engine::Quit when it
/// is done. Asked a second time, the app quits at once.
class QuitRequest {
public:
    Signal<> onAsked;

    void Postpone() { _postponed = true; }
    bool WasAsked() const { return _asked; }

    /// For the engine: true when it is to quit now.
    bool _Ask() {
        if (std::exchange(_asked, true))
            return true;
        _postponed = false;
        onAsked.Emit();
        return !_postponed;
    }

private:
    bool _asked = false;
    bool _postponed = false;
};
