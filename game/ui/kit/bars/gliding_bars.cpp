/*
 * Moves bars towards their values, either at once or gliding over several frames. A `GlidingValue`
 * holds the target and what is drawn now; setters change it, `OnUpdate` steps it, and `_Draw`
 * passes the drawn value to the fill images or masks. The slider bar has no `_Draw`: it steps a
 * single value and writes it straight to its slider.
 */
#include "game/ui/kit/bars/gliding_bars.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/my_helper.h"

namespace {

// A damped glide covers only a share of the remaining way each step, so it needs a distance at
// which it snaps to the target and stops.
constexpr float kCloseEnough = 0.01f;
constexpr float kPulsePeak = 1.2f;
constexpr float kSliderDampenFactor = 12;

void PlaceOver(Node* pivot, Vec3 positionInWorld) {
    if (pivot)
        pivot->SetPosition(MyHelper::WorldToScreenPoint(positionInWorld));
}

}  // namespace

void GlidingValue::Set(float value, bool progressively) {
    // Values are clamped to 0 to 1, so 1.5 fills the bar and no more. A progressive call leaves
    // `drawn` alone, and the glide starts from what is on show.
    target = Clamp01(value);
    gliding = progressively;
    if (!progressively)
        drawn = target;
}

bool GlidingValue::Step(float dampenFactor, float seconds) {
    if (!gliding)
        return false;
    drawn = Lerp(drawn, target, MyHelper::DampenFactor(dampenFactor, seconds));
    if (std::abs(drawn - target) <= kCloseEnough)
        Set(target, false);
    return true;
}

void GlidingBarBase::OnCreate() {
    if (!Wired(_pivot) || !Wired(_Filler()))
        return;
    _originalFillerColor = _Filler()->GetColor();
    if (_textCustom)
        _originalCustomTextColor = _textCustom->GetColor();
    _ShowLabels();
}

void GlidingBarBase::OnUpdate() {
    const float step = _updateWithNotScaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Both steps run before the test; joined directly by `||`, the second value would stand still
    // while the first one moves.
    const bool firstMoved = _value.Step(_dampenFactor, step);
    const bool secondMoved = _valueSecond.Step(_dampenFactorSecond, step);
    if (firstMoved || secondMoved)
        _Draw();
}

void GlidingBarBase::SetValue(float value, bool progressively) {
    _value.Set(value, progressively);
    _Draw();
}

void GlidingBarBase::SetSecondValue(float value, bool progressively) {
    if (!_HasSecondFill())
        return;
    _valueSecond.Set(value, progressively);
    _Draw();
}

void GlidingBarBase::ShowChangeEffect() { PulseIcon(_customIcon, Vec3{1}, kPulsePeak); }

void GlidingBarBase::SetColorFiller(Color color) {
    if (Image* filler = _Filler())
        filler->SetColor(color);
}

void GlidingBarBase::SetColorCustomText(Color color) {
    if (_textCustom)
        _textCustom->SetColor(color);
}

void GlidingBarBase::SetPositionInWorld(Vec3 positionInWorld) {
    PlaceOver(_pivot, positionInWorld);
}

void GlidingBarBase::_SetLabelFlag(bool& flag, bool show) {
    flag = show;
    _ShowLabels();
}

void GlidingBarBase::_ShowLabels() {
    SetActive(_textCustom, _showCustomText1);
    SetActive(_textCustom2, _showCustomText2);
    SetActive(_textCustom3, _showCustomText3);
}

void KQPfUIProgressBarEx::_Draw() {
    if (_imageFill)
        _imageFill->SetFillAmount(_value.drawn);
    if (_imageFillSecond)
        _imageFillSecond->SetFillAmount(_valueSecond.drawn);
}

void KQPfUIProgressBarMaskFill::OnCreate() {
    GlidingBarBase::OnCreate();
    _rootRectTransform = GetNode().Get<RectTransform>();
    // The insets are lengths and not shares, so they must be worked out again whenever the bar
    // changes its size.
    if (Wired(_maskFill.maskFill) && Wired(_rootRectTransform))
        _rootRectTransform->onResized.Add(this, &KQPfUIProgressBarMaskFill::_Draw);
}

void KQPfUIProgressBarMaskFill::_Draw() {
    _Uncover(_maskFill.maskFill, _value.drawn);
    _Uncover(_maskFillSecond.maskFill, _valueSecond.drawn);
}

void KQPfUIProgressBarMaskFill::_Uncover(RectMask* mask, float value) const {
    if (!mask || !_rootRectTransform)
        return;
    // The mask is inset from the side where the bar ends. At 0.25 on a bar 200 wide, 150 are
    // covered, so `LeftToRight` leaves the left 50 visible.
    const Vec2 covered = _rootRectTransform->Size() * (1 - value);
    switch (_barType) {
    case _KQProgressBarType::LeftToRight: mask->insets = {.right = covered.x}; break;
    case _KQProgressBarType::RightToLeft: mask->insets = {.left = covered.x}; break;
    case _KQProgressBarType::BottomToTop: mask->insets = {.top = covered.y}; break;
    case _KQProgressBarType::TopToBottom: mask->insets = {.bottom = covered.y}; break;
    }
}

void KQPfUIProgressBarExSlider::OnCreate() {
    if (Wired(_pivot) && Wired(_textCustom) && Wired(_slider))
        SetShowCustomText(_showCustomText);
}

void KQPfUIProgressBarExSlider::OnUpdate() {
    if (!_slider)
        return;
    // Each step starts from the slider's own value, so a change made to the slider elsewhere is
    // taken up, not overwritten with an older `drawn`.
    _value.drawn = _slider->Value();
    if (_value.Step(kSliderDampenFactor, Time::Delta()))
        _slider->SetValue(_value.drawn);
}

void KQPfUIProgressBarExSlider::SetValue(float value, bool progressively) {
    _value.Set(value, progressively);
    // A progressive value is left to `OnUpdate`, which moves the slider there.
    if (_slider && !progressively)
        _slider->SetValue(_value.drawn);
}

void KQPfUIProgressBarExSlider::SetShowCustomText(bool show) {
    _showCustomText = show;
    SetActive(_textCustom, show);
}

void KQPfUIProgressBarExSlider::SetPositionInWorld(Vec3 positionInWorld) {
    PlaceOver(_pivot, positionInWorld);
}
