/*
 * After each UI layout, projects the sign's box onto the screen and switches the sign off while
 * the HUD covers that rectangle; if a corner is not in front of the eye, the sign stays on.
 */
#include "game/ui/hud/sign_under_hud.h"

#include "engine/scene/engine.h"
#include "game/core/my_helper.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

/// Where the box is drawn on the screen; none where any of it lies at or behind the eye.
std::optional<Rect> OnScreen(const Node& sign, const Bounds& box) {
    Vec2 min{kInfinity}, max{-kInfinity};
    for (int i = 0; i < 8; ++i) {
        // The three bits of `i` choose min or max for x, y and z: 5 gives max, min, max.
        const Vec3 corner = glm::mix(box.min, box.max, Vec3{i & 1, i >> 1 & 1, i >> 2});
        const Vec3 projected = MyHelper::WorldToScreenPoint(sign.TransformPoint(corner));
        if (projected.z <= 0)
            return std::nullopt;
        min = glm::min(min, Vec2(projected));
        max = glm::max(max, Vec2(projected));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void SignUnderTheHud::OnEnable() {
    // `_following` is not reset on disable, so enabling again adds no second handler.
    if (!std::exchange(_following, true))
        Engine::Current().On(Phase::UiLayout).Add(this, &SignUnderTheHud::_Follow);
}

void SignUnderTheHud::_Follow() {
    if (!IsActiveAndEnabled() || !_sign || !MyHelper::GetCamera())
        return _Hide(false);
    const std::optional<Rect> drawn = OnScreen(*_sign, _box);
    _Hide(drawn && marker_band::IsCoveredByTheHud(*drawn));
}

void SignUnderTheHud::_Hide(bool hide) {
    if (std::exchange(_hidden, hide) != hide && _sign)
        _sign->SetActive(!hide);
}
