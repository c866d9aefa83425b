#pragma once

#include "game/ui/kit/optional_parts.h"

/// Base of the HUD's widgets that can slide out to the left. One rests at the local position zero,
/// so the template gives it a parent that marks its place.
class SlidingWidget : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< A child; inactive while the widget is slid out.
    float _durationShowHide = 0.75f;

    void _ShowUI(bool withEffect);
    /// Without `forceHide`, only one that has been slid in.
    void _HideUI(bool withEffect, bool forceHide);

protected:
    explicit SlidingWidget(float uiWidth) : _uiWidth(uiWidth) {}

private:
    float _uiWidth;
    bool _isShow = false;
};
