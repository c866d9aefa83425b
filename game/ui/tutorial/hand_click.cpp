/*
 * Keeps a pulsing hand on a UI node. StartHandClick records the node and joins the hint queue; the
 * next OnLateUpdate starts the pulse, shows the canvas only if this hand is first in the queue,
 * and places the hand where the fitter says. Cleanup leaves the queue and resets the pivot, the
 * pulse and the image, so that a pooled hand can be used again.
 */
#include "game/ui/tutorial/hand_click.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/ui/tutorial/hint_queue.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {
constexpr float kPulseScale = 0.8f;
constexpr float kPulseDuration = 0.5f;
}  // namespace

void KQPfUIHandClick::OnCreate() {
    // Kept because _StartPulse overwrites the order of the canvas; a reused hand must compare with
    // the template's order, not with that of its last use.
    if (const auto* canvas = GetNode().Get<Canvas>())
        _templateSortOrder = canvas->SortOrder();
    if (Wired(_pivot) && Wired(_imageHand))
        SetActive(_imageHand, false);
}

void KQPfUIHandClick::StartHandClick(Node* pointHandInUGUI) {
    _pivot->SetActive(true);
    _pointHand = pointHandInUGUI;
    _flagStartHandClick = true;
    _fitter.Reset();
    hint_queue::Join(GetNode());
}

Routine KQPfUIHandClick::_CoroutineStartHandClick(Node* pointHandInUGUI) {
    co_await NextFrame();
    StartHandClick(pointHandInUGUI);
    // StartHandClick has just set the flag; left on, it would make OnLateUpdate start the pulse a
    // second time.
    _flagStartHandClick = false;
    _StartPulse();
}

void KQPfUIHandClick::SetFlip(bool flip) {
    _flip = flip;
    _pivot->SetLocalEulerAngles({0, flip ? 180 : 0, 0});
}

void KQPfUIHandClick::Cleanup() {
    _flagStartHandClick = false;
    _pointHand = nullptr;
    hint_queue::Leave(GetNode());
    // The hand may have been waiting its turn with its canvas off, which would hide it from its
    // next user.
    _ShowInTurn(true);
    _pivot->SetActive(true);
    SetFlip(false);
    _StopPulse();
    SetActive(_imageHand, false);
}

void KQPfUIHandClick::OnLateUpdate() {
    if (!_pointHand)
        return;
    if (std::exchange(_flagStartHandClick, false))
        _StartPulse();
    // Waiting switches off the canvas and not the pivot, which ShowObject controls, so the two
    // ways of hiding do not undo each other.
    _ShowInTurn(hint_queue::IsFirst(GetNode()));
    const HandPose pose =
        _fitter.Follow(TouchRectOf(*_pointHand), Time::UnscaledDelta(), false, _flip);
    _pivot->SetPosition({pose.fingertip, 0});
    _pivot->SetLocalEulerAngles(pose.Angles());
    _imageHand->GetNode().SetLocalScale(pose.size);
}

void KQPfUIHandClick::_ShowInTurn(bool show) {
    if (auto* canvas = GetNode().Get<Canvas>())
        canvas->SetEnabled(show);
}

void KQPfUIHandClick::_StartPulse() {
    // This also puts the scale back to 1, so a restart swings between 1 and 0.8 and not from a
    // size caught midway. With half a second each way, a full beat takes one second.
    _StopPulse();
    // Never under the panels that stand over the HUD, whose buttons it may point at.
    if (auto* canvas = GetNode().Get<Canvas>())
        canvas->SetSortOrder(std::max(_templateSortOrder, SortOrderAbove(_pointHand)));
    SetActive(_imageHand, true);
    tween::Scale(*_pivot, Vec3{kPulseScale}, kPulseDuration).SetLoops(kLoopForever, Loop::Yoyo);
}

void KQPfUIHandClick::_StopPulse() {
    tween::Kill(_pivot);
    _pivot->SetLocalScale(1);
}

void PointHandAt(Lease<KQPfUIHandClick>& hand, Node& point, Node* parent, bool flip) {
    ReturnToPool(hand);
    hand = Pool().PopupObject<KQPfUIHandClick>(PoolId::KQPfUIHandClick, parent);
    // The former hand is already returned by now, so when the pool gives none the caller's lease
    // is left empty.
    if (!hand)
        return;
    hand->SetFlip(flip);
    hand->StartHandClick(&point);
}
