/*
 * Implements small, unrelated components: scaling to a size, a button with two images, a turn
 * towards a target and a frame rate label.
 */
#include "game/core/util/small_components.h"

#include "engine/core/text_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/define.h"

namespace {
constexpr float kTurnSpeed = 2 * kRadToDeg;
constexpr float kFacingTolerance = 1;
constexpr float kFrameTimeSmoothing = 0.1f;
}  // namespace

void UtilScaleToMeter::SetSize(Vec3 size) {
    _size = size;
    // Before creation the size is only stored. The factor is the starting scale and not the
    // current one, so repeated calls do not multiply up.
    if (IsCreated())
        GetNode().SetLocalScale(_startingScale * size);
}

void UtilSpriteButton::OnCreate() {
    // The button is looked up only when both images are set, which lets _Refresh use them after
    // testing _button alone.
    if (Wired(_imageEnabled) && Wired(_imageDisabled))
        _button = GetNode().Get<Button>();
}

void UtilSpriteButton::SetEnable(bool enable) {
    if (_button)
        _button->SetInteractable(enable);
    _Refresh();
}

void UtilSpriteButton::_Refresh() {
    if (!_button)
        return;
    _imageEnabled->GetNode().SetActive(_button->IsInteractable());
    _imageDisabled->GetNode().SetActive(!_button->IsInteractable());
}

Routine UtilTransformSourceCode::_CoroutineTurn(Ref<Node> target) {
    Node& node = GetNode();
    // Tested again after each frame, as the target may go away during the wait.
    while (target) {
        const Vec3 wanted = target->Position() - node.Position();
        if (Angle(node.Forward(), wanted) < kFacingTolerance)
            co_return;
        const float step = kTurnSpeed * Time::Delta();
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(wanted), step));
        co_await NextFrame();
    }
}

void KQFPSDisplay::OnCreate() {
    if (!Define::DebugShowFPSDisplay)
        GetNode().Destroy();
}

void KQFPSDisplay::OnUpdate() {
    // Each frame moves the average a tenth of the way: from 0.020, a frame of 0.030 gives 0.021,
    // shown as 48 FPS.
    _smoothedFrameTime = Lerp(_smoothedFrameTime, Time::Delta(), kFrameTimeSmoothing);
    const float rate = _smoothedFrameTime > 0 ? 1 / _smoothedFrameTime : 0;
    if (_label)
        _label->SetText(FormatText("   {0:0} FPS", rate));
}
