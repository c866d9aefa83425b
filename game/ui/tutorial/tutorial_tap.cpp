/*
 * Keeps a tapping hand on its target and runs its taps through clocked phases. StartTutorial joins
 * the hint queue; each update then shows the canvas only if this hint is first, places the hand,
 * and advances the taps once the invisible time is over. _Place turns the target into a rectangle
 * on the screen, gets a pose for it from the fitter and eases the hand's offset towards that pose.
 * StopTutorial and Cleanup both leave the queue.
 */
#include "game/ui/tutorial/tutorial_tap.h"

#include "engine/ui/canvas.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/ui/tutorial/hint_queue.h"

namespace {
constexpr float kFollowDampening = 8;
constexpr float kWorldTipReach = 24;  ///< Canvas units round a point in the world.
}  // namespace

void KQPfUITutorialTap::_MyAwake() {
    if (Wired(_moveObject))
        _moveObject->SetActive(false);
}

void KQPfUITutorialTap::SetTapTarget(Node* target) {
    _tapTarget = target;
    SetCanvasSortOrder(SortOrderAbove(target));
    // Placed without easing, so the hand does not drift over from an earlier target.
    _Place(false);
}

void KQPfUITutorialTap::SetTapTarget(Vec3 target) {
    _tapTarget = nullptr;
    _tapTargetPoint = target;
    _Place(false);
}

void KQPfUITutorialTap::SetCanvasSortOrder(int order) {
    if (auto* canvas = GetNode().Get<Canvas>())
        canvas->SetSortOrder(std::max(order, canvas->SortOrder()));
}

void KQPfUITutorialTap::SetHorizontalFlip(bool flip) {
    _isFlipHorizontal = flip;
    _Turn();
}

void KQPfUITutorialTap::_SetHandShapeTouch(bool touchOn) {
    constexpr float kTouchingScale = 0.8f;
    _moveObject->SetLocalScale(touchOn ? kTouchingScale : 1);
}

void KQPfUITutorialTap::SetVerticalFlip(bool flip) {
    _isFlipVertical = flip;
    _Turn();
}

void KQPfUITutorialTap::StartTutorial(float delayTime) {
    KQTutorialBase::StartTutorial(delayTime);
    _currentIteration = 0;
    _elapsedForInvisibleTime = 0;
    _moveObject->SetActive(false);
    _fitter.Reset();
    hint_queue::Join(GetNode());
    _Enter(_KQTutorialStatus::InitialDelay);
}

void KQPfUITutorialTap::StopTutorial() {
    // A hand that has finished stays in the scene, so it must give up its place here or it could
    // still count as first.
    hint_queue::Leave(GetNode());
    KQTutorialBase::StopTutorial();
}

void KQPfUITutorialTap::Cleanup() {
    hint_queue::Leave(GetNode());
    // Undoes the switching off that _MyUpdate does while another hint is first.
    _ShowInTurn(true);
    KQTutorialBase::Cleanup();
    _isTargetInWorld = true;
    _tapTarget = nullptr;
    _tapTargetPoint = _currentMoveObjectPos = {};
    _offsetFromTarget = {};
    _elapsedForInvisibleTime = _initialInvisibleTime = 0;
    _currentIteration = 0;
    _isFlipHorizontal = _isFlipVertical = false;
    _Turn();
    _moveObject->SetActive(false);
    _Enter(_KQTutorialStatus::None);
}

void KQPfUITutorialTap::_MyUpdate() {
    _elapsedForInvisibleTime += Time::Delta();
    // Waiting for its turn only switches the canvas off; the clocks and the taps below run on.
    _ShowInTurn(hint_queue::IsFirst(GetNode()));
    // An inactive hand is put straight in place, so it appears at its target and does not slide to
    // it.
    _Place(_moveObject->IsActiveSelf());
    // The tap clock stands still until here, so the waits add up: 1 second invisible and an
    // _initialDelay of 0.5 put the first tap about 1.5 seconds in.
    if (_elapsedForInvisibleTime < _initialInvisibleTime)
        return;
    _moveObject->SetActive(true);
    _Advance(Time::Delta());
}

void KQPfUITutorialTap::_Place(bool smooth) {
    if (_tapTarget)
        _tapTargetPoint = _tapTarget->Position();
    const Rect target = _TargetOnScreen();
    const HandPose pose =
        _fitter.Follow(target, Time::UnscaledDelta(), _isTargetInWorld, _isFlipHorizontal);
    // The hand moves with its target at once, as with a list that slides in, and eases only from
    // one place beside it to another. One that turns to another side hops there: turned at once,
    // it would lie on the way over what its new place keeps clear.
    const bool turned = pose.Angles() != _poseAngles;
    _poseAngles = pose.Angles();
    const Vec2 offset = pose.fingertip - target.Center();
    const float share = MyHelper::DampenFactor(kFollowDampening, Time::Delta());
    // With a share of 0.25, an offset of 0 on its way to 40 becomes 10 in this frame and 17.5 in
    // the next.
    _offsetFromTarget = smooth && !turned ? Lerp(_offsetFromTarget, offset, share) : offset;
    _currentMoveObjectPos = {target.Center() + _offsetFromTarget, 0};
    _moveObject->SetPosition(_currentMoveObjectPos);
    _moveObject->SetLocalEulerAngles(pose.Angles());
    // The fitted size goes on the glove because the tap's curve writes the scale of _moveObject
    // itself.
    if (Node* glove = _moveObject->FindDescendant("Glove"))
        glove->SetLocalScale(pose.size);
}

Rect KQPfUITutorialTap::_TargetOnScreen() const {
    if (!_isTargetInWorld)
        return _tapTarget && _tapTarget->Get<RectTransform>() ? TouchRectOf(*_tapTarget)
                                                              : Rect{Vec2(_tapTargetPoint), {0, 0}};
    // At a scale factor of 2 the reach is 48 pixels, which makes a square of 96 by 96 round the
    // projected point.
    const Vec2 reach{kWorldTipReach * Canvas::ScaleFactor()};
    return {Vec2(UGUIPositionOfWorld(_tapTargetPoint)) - reach, 2.0f * reach};
}

void KQPfUITutorialTap::_ShowInTurn(bool show) {
    if (auto* canvas = GetNode().Get<Canvas>())
        canvas->SetEnabled(show);
}

void KQPfUITutorialTap::_Turn() {
    _moveObject->SetLocalEulerAngles({_isFlipVertical ? 180 : 0, _isFlipHorizontal ? 180 : 0, 0});
}

void KQPfUITutorialTap::_Advance(float seconds) {
    using enum _KQTutorialStatus;
    _elapsed += seconds;
    switch (_tutorialStatus) {
    case InitialDelay:
        if (_elapsed >= _initialDelay)
            _Enter(Tap);
        break;
    case Tap:
        // With the defaults, 0.1 seconds into a tap of 0.2 reads the curve at 0.5, where the hand
        // is smallest, at 0.8.
        _moveObject->SetLocalScale(_curveScale.Evaluate(InverseLerp(0, _duration, _elapsed)));
        if (_elapsed >= _duration) {
            ++_currentIteration;
            _Enter(CoolTime);
        }
        break;
    case CoolTime:
        if (_iterationCount > 0 && _currentIteration >= _iterationCount) {
            StopTutorial();
            _Enter(None);
        } else if (_elapsed >= _coolTime) {
            _Enter(Tap);
        }
        break;
    case None: break;
    }
}

void KQPfUITutorialTap::_Enter(_KQTutorialStatus status) {
    _tutorialStatus = status;
    // Time past a phase's end is dropped: a tap of 0.2 seconds that ends at 0.21 still starts its
    // cool time at 0.
    _elapsed = 0;
}

KQPfUITutorialTap* ShowTapHand(Node& target, const TapHandOptions& options) {
    auto* hand = Pool().PopupObject<KQPfUITutorialTap>(PoolId::KQPfUITutorialTap, options.parent);
    if (!hand)
        return nullptr;
    hand->OnExit = options.onExit;
    hand->SetDestroyOnMouseTouch(options.endsOnPress);
    hand->SetInitialInvisibleTime(options.invisibleTime);
    hand->SetHorizontalFlip(options.flip);
    // Has to come before the target, since SetTapTarget places the hand at once and reads this
    // flag.
    hand->SetIsTargetInWorld(options.inWorld);
    hand->SetTapTarget(&target);
    hand->StartTutorial(0);
    return hand;
}
