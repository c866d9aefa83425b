/*
 * Moves a hand image to the pointer and shrinks it while a touch lasts. Each update handles the
 * show key first, then the first touch, then the position. The hand starts out hidden.
 */
#include "game/devtools/hand_simulator.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/core/my_helper.h"

namespace {
constexpr float kPressedScale = 0.8f;
}

void KQPfUIHandSimulator::OnCreate() {
    // The methods below use both references without a check, so the component turns itself off
    // when one is missing, which keeps updates from reaching them.
    if (!Wired(_pivot) || !Wired(_moveObject))
        SetEnabled(false);
    else if (_Register())
        ShowHand(false);
}

void KQPfUIHandSimulator::ShowHand(bool show) { _pivot->SetActive(show); }

void KQPfUIHandSimulator::SetPositionInScreen(Vec3 position) {
    _moveObject->SetAnchoredPosition(MyHelper::ScreenToUGUIPoint(position, &GetNode()));
}

void KQPfUIHandSimulator::SetPositionInWorld(Vec3 position) {
    _moveObject->GetNode().SetPosition(MyHelper::WorldToOverlayPoint(position));
}

void KQPfUIHandSimulator::SetPositionInUGUI(Vec3 position) {
    _moveObject->GetNode().SetLocalPosition(position);
}

void KQPfUIHandSimulator::OnUpdate() {
    const Input& input = GetInput();
    if (input.WasKeyPressed(_keyCodeForShowHand))
        ShowHand(!_pivot->IsActiveSelf());

    const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
    // The return leaves the hand where it was when the touch ended, for this update.
    if (touch && touch->IsOver()) {
        _ScaleTo(1, _durationClickUp);
        return;
    }
    if (touch && touch->phase == TouchPhase::Began)
        _ScaleTo(kPressedScale, _durationClickDown);
    if (touch || _followMouse)
        SetPositionInScreen({input.PointerPosition(), 0});
}

void KQPfUIHandSimulator::_ScaleTo(float scale, float duration) {
    Node& hand = _moveObject->GetNode();
    // A quick tap would otherwise leave the shrinking and the growing tween working on the same
    // scale.
    tween::Kill(&hand);
    tween::Scale(hand, Vec3{scale}, duration).SetUnscaled();
}
