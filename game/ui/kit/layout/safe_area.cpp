/*
 * Turns the platform's safe area into the horizontal anchors of its own rectangle, on creation and
 * again in each update, so a turn of the phone needs no event. Where the platform's switch is off,
 * the anchors are left as they are.
 */
#include "game/ui/kit/layout/safe_area.h"

#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"

void KQUISafeArea::OnCreate() {
    _panel = GetNode().Get<RectTransform>();
    if (Wired(_panel))
        _Refresh();
}

bool KQUISafeArea::_AppliesHere() const {
#if defined(__ANDROID__)
    return _applyAndroid;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return _applyiOS;
#else
    return true;
#endif
}

void KQUISafeArea::_Refresh() {
    const Platform& platform = GetPlatform();
    const Vec2 screen = platform.ScreenSize();
    if (!_AppliesHere() || !_panel || screen.x < 1 || screen.y < 1)
        return;
    float left = Clamp01(platform.SafeArea().min.x / screen.x);
    float right = Clamp01(platform.SafeArea().Max().x / screen.x);
    // A phone reports both sides for one notch; how it is held tells which side is free.
    if (left > 0 && right < 1) {
        if (platform.Orientation() == ScreenOrientation::LandscapeRight)
            left = 0;
        else if (platform.Orientation() == ScreenOrientation::LandscapeLeft)
            right = 1;
    }
    // The limits cap the inset: with 0.06, a cut-out of 4 percent moves the left anchor to 0.04,
    // but one of 10 percent moves it only to 0.06.
    _panel->SetAnchors({std::min(left, _anchorMinAcceptableMaxValue), 0},
                       {std::max(right, _anchorMaxAcceptableMinValue), 1});
}
