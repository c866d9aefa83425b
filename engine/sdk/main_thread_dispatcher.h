#pragma once

#include "engine/scene/component.h"

/// Delivers the SDKs' callbacks inside the frame, also while the game is paused. While no active
/// node carries one, they wait.
class MainThreadDispatcher : public Component {
public:
    /// Calls run in the order in which they were posted, and never in the frame of their posting.
    static void Post(Action call);

private:
    void OnUpdate() override;
};
