#pragma once

#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class RectTransform;

/// Base of the panels that slide in from the side while the player works, on game time. One starts
/// hidden.
class SlideInPanel : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivotShow;  ///< Active while any of it shows.
    Ref<RectTransform> _pivotMove;
    Vec2 _posMainUIHide{1080, 0};  ///< From where it rests.

    /// True from the start of the slide in to the start of the slide out.
    bool IsShowing() const { return _isShowing; }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override { _Capture(); }

    /// False, and nothing happens, when it is showing already.
    bool _SlideIn(bool withEffect);
    /// False, and nothing happens, unless it is showing.
    bool _SlideOut(bool withEffect, Action onHidden = {});
    /// Where it lies on the screen when it rests, in pixels, whether it shows or not; none before
    /// it is set up.
    std::optional<Rect> _ScreenRectAtRest() const;

private:
    /// It may be shown before its creation, under a HUD that is still hidden.
    bool _Capture();

    std::optional<Vec2> _restPosition;
    bool _isShowing = false;
};
