#pragma once

#include "engine/platform/input.h"
#include "game/core/single_instance.h"

class RectTransform;

/// A hand that follows the pointer and shows its presses, for screen recordings.
class KQPfUIHandSimulator : public Component, public SingleInstance<KQPfUIHandSimulator> {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<RectTransform> _moveObject;  ///< Anchored at the bottom left.
    float _durationClickDown = 0.25f;
    float _durationClickUp = 0.25f;
    bool _followMouse = true;  ///< Also while nothing is pressed.
    Key _keyCodeForShowHand{'h'};

    void ShowHand(bool show);
    void SetPositionInScreen(Vec3 position);
    void SetPositionInWorld(Vec3 position);
    void SetPositionInUGUI(Vec3 position);
    /// To its anchor.
    void SetPositionToCenter() { SetPositionInScreen(Vec3{0}); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _ScaleTo(float scale, float duration);
};
