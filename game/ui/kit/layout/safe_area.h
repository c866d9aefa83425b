#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// Keeps its rectangle, which spans its parent's height, clear of the cut-outs at the screen's
/// left and right, within limits.
class KQUISafeArea : public Component {
public:
    // Set by the template. The limits are shares of the screen's width.
    bool _applyAndroid = true;
    bool _applyiOS = true;
    float _anchorMinAcceptableMaxValue = 0.06f;
    float _anchorMaxAcceptableMinValue = 0.94f;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override { _Refresh(); }
    bool _AppliesHere() const;
    void _Refresh();

    Ref<RectTransform> _panel;
};
