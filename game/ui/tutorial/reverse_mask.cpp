/*
 * Closes a hole in on a target and then shows a hand, the hole being the node of the button that
 * takes the tap. _MyAwake records the hole's scale and the hand's angle, and later changes are
 * reckoned from those records rather than from the current values. A tap runs its callback and
 * then DestroySelf; stopping and destruction both report through _onStop.
 */
#include "game/ui/tutorial/reverse_mask.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {
constexpr float kHoleStartScale = 5;
constexpr float kHoleCloseInDuration = 1;
}  // namespace

void KQPfUITutorialReverseMask::_MyAwake() {
    if (!Wired(_tutorialButton) || !Wired(_imageHandFrame) || !Wired(_textDescription) ||
        !Wired(_imageMask))
        return;
    _originalButtonScale = _tutorialButton->GetNode().LocalScale();
    _handFrameOriginalAngle = _imageHandFrame->LocalEulerAngles();
    _imageHandFrame->SetActive(false);
    SetMaskType(KQMaskType::Circle);
    // The button is optional here: without one the hole still shows, but no tap is reported.
    if (auto* button = _tutorialButton->GetNode().Get<Button>())
        button->onClick.Add(this, &KQPfUITutorialReverseMask::_OnButtonClicked);
}

void KQPfUITutorialReverseMask::_MyOnDestroy() {
    if (_tutorialButton)
        tween::Kill(_tutorialButton->GetNode());
    // Called without being emptied, here as in StopTutorial, so the callback must bear running
    // more than once.
    _onStop();
}

void KQPfUITutorialReverseMask::SetMaskType(KQMaskType type) {
    _imageMask->SetSprite(type == KQMaskType::Circle ? _spriteMaskCircle : _spriteMaskRectangle);
}

void KQPfUITutorialReverseMask::SetUnmaskPositionInWorld(Vec3 posInWorld) {
    SetUnmaskPositionInUGUI(UGUIPositionOfWorld(posInWorld));
}

void KQPfUITutorialReverseMask::SetUnmaskPositionInUGUI(Vec3 posInUGUI) {
    _tutorialButton->GetNode().SetPosition(posInUGUI);
}

void KQPfUITutorialReverseMask::SetUnmaskSize(Vec2 size) { _tutorialButton->SetSize(size); }

void KQPfUITutorialReverseMask::SetTutorialDescription(std::string_view text) {
    _textDescription->SetText(text);
}

void KQPfUITutorialReverseMask::SetHandFlipHorizontal(bool flip) {
    _isFlipHorizontal = flip;
    _TurnHand();
}

void KQPfUITutorialReverseMask::SetHandFlipVertical(bool flip) {
    _isFlipVertical = flip;
    _TurnHand();
}

void KQPfUITutorialReverseMask::StartTutorial(float) {
    if (IsStarted())
        return;
    _imageHandFrame->SetActive(false);
    KQTutorialBase::StartTutorial(0);
    Node& hole = _tutorialButton->GetNode();
    tween::Kill(hole);
    // For a recorded scale of 1 the hole goes from 5 down to 1 in a second, also while the game is
    // paused. The hand waits for the end, when the hole has its final size.
    tween::Scale(hole, _originalButtonScale, kHoleCloseInDuration)
        .From(_originalButtonScale * kHoleStartScale)
        .SetUnscaled()
        .OnComplete({this, [this] { _imageHandFrame->SetActive(true); }});
}

void KQPfUITutorialReverseMask::StopTutorial() {
    if (!IsStarted())
        return;
    KQTutorialBase::StopTutorial();
    _onStop();
}

void KQPfUITutorialReverseMask::Cleanup() {
    KQTutorialBase::Cleanup();
    // Dropped so that a later use does not call back whoever set up this one.
    _onStop = OnTutorialButtonClicked = nullptr;
    ShowTutorial(false);
    SetMaskType(KQMaskType::Circle);
    SetTutorialDescription({});
    // Killed before the scale is put back, or a hole still closing in would write over it.
    tween::Kill(_tutorialButton->GetNode());
    _tutorialButton->GetNode().SetLocalScale(_originalButtonScale);
    _imageHandFrame->SetActive(false);
    _isFlipHorizontal = _isFlipVertical = false;
    _TurnHand();
}

void KQPfUITutorialReverseMask::_OnButtonClicked() {
    OnTutorialButtonClicked();
    DestroySelf();
}

void KQPfUITutorialReverseMask::_TurnHand() {
    // A horizontal flip is a half turn about y and a vertical one about x. They are added to the
    // recorded angle, so repeated calls do not pile up: (0, 0, 30) flipped horizontally is (0,
    // 180, 30) however often it is set.
    const Vec3 flip{_isFlipVertical ? 180 : 0, _isFlipHorizontal ? 180 : 0, 0};
    _imageHandFrame->SetLocalEulerAngles(_handFrameOriginalAngle + flip);
}
