#pragma once

#include "engine/scene/component.h"

/// Marks a video button while there is no video to show; also while the game is paused.
class KQPfUIADLoadChecker : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< The mark.
    float _checkingPeriod = 0.1f;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    float _elapsed = kInfinity;
};
