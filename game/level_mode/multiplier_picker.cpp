/*
 * Moves a spin over a list of multipliers and gives the one under the pointer. While not paused,
 * each frame adds to the elapsed time, turns it into a factor through the curve, lets the derived
 * class place itself, and then reports the multiplier. That order matters, because the horizontal
 * picker answers from the label index that its placing step stored.
 */
#include "game/level_mode/multiplier_picker.h"

#include "engine/core/containers.h"
#include "engine/core/text_format.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {
constexpr float kPopInTime = 0.5f;
}

void KQPfUIChooseMultiplierBase::OnStart() {
    if (_autoStart)
        StartSpin();
}

void KQPfUIChooseMultiplierBase::OnUpdate() {
    if (_pause)
        return;
    _elapsed += Time::Delta();
    // A duration of 0 or less counts as one finished spin. With a duration of 2 and 3 seconds
    // elapsed, spins is 1.5, which PingPong folds back to 0.5.
    const float spins = _durationForOneSpin > 0 ? _elapsed / _durationForOneSpin : 1;
    _OnSpinFactorChanged(_curveMovePattern.Evaluate(_sweepsBack ? PingPong(spins, 1) : spins));
    OnMultiplierChanged(_DetermineMultiplier());
}

void KQPfUIChooseMultiplierBase::StartSpin() {
    _elapsed = 0;
    _pause = false;
}

void KQPfUIChooseMultiplierBase::StopSpin() {
    _elapsed = 0;
    _pause = true;
}

// Pausing keeps the elapsed time, so ResumeSpin goes on from here, while StopSpin starts over from
// 0.
float KQPfUIChooseMultiplierBase::TakeSnapShot() {
    PauseSpin();
    return _DetermineMultiplier();
}

void KQPfUIChooseMultiplierBase::ShowObject(bool show, bool withEffect) {
    if (!_pivot)
        return SceneObjectProperty::ShowObject(show, withEffect);
    // A repeated call leaves a running pop-in alone.
    if (_pivot->IsActiveSelf() == show)
        return;
    _pivot->SetActive(show);
    if (show && withEffect) {
        tween::Kill(_pivot);
        tween::Scale(*_pivot, Vec3{1}, kPopInTime).From(Vec3{0});
    }
}

void KQPfUIChooseMultiplierHorizontal::OnCreate() {
    _isWhole = Wired(_picker) && Wired(_pickerPosFrom) && Wired(_pickerPosTo) &&
               Wired(_pickerItemInfo) && std::ranges::all_of(_pickerItemInfo, [this](auto& item) {
                   return Wired(item.TextMultiplier);
               });
    if (_isWhole)
        for (const KQPickerItem& item : _pickerItemInfo)
            item.TextMultiplier->SetText(FormatText("x{0:0.#}", item.Multiplier));
}

void KQPfUIChooseMultiplierHorizontal::StartSpin() {
    // Index -1 matches no label, so all return to scale 1, and _DetermineMultiplier falls back to
    // the first item.
    if (_isWhole)
        _Enlarge(-1);
    KQPfUIChooseMultiplierBase::StartSpin();
}

void KQPfUIChooseMultiplierHorizontal::_OnSpinFactorChanged(float factor) {
    if (!_isWhole)
        return;
    // A curve may overshoot its ends; the pointer stays on the bar.
    factor = Clamp01(factor);
    _picker->SetPosition(Lerp(_pickerPosFrom->Position(), _pickerPosTo->Position(), factor));
    // Adding a half before the floor picks the nearest label: with 5 labels, factor 0.6 gives 2.4
    // + 0.5 = 2.9, so index 2.
    _Enlarge(FloorToInt(factor * float(CountOf(_pickerItemInfo) - 1) + 0.5f));
}

void KQPfUIChooseMultiplierHorizontal::_Enlarge(int index) {
    _previousPickerItemIndex = index;
    for (int i = 0; i < CountOf(_pickerItemInfo); ++i)
        _pickerItemInfo[i].TextMultiplier->GetNode().SetLocalScale(i == index ? _textScaleMultiplier
                                                                              : 1);
}

float KQPfUIChooseMultiplierHorizontal::_DetermineMultiplier() const {
    return _isWhole ? _pickerItemInfo[std::max(_previousPickerItemIndex, 0)].Multiplier : 0;
}
