/*
 * Lays out a gauge and its record marks by resizing and shifting their rectangles. The layout
 * waits for _ValidateAwake, which checks the parts and measures the bar once; a value set earlier
 * is only stored, and is drawn at the end of that step. _Axis gives 0 or 1 as an index into the
 * vectors, so the same arithmetic serves horizontal and vertical bars.
 */
#include "game/ui/kit/bars/progress_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

void KQPfUIProgressBar::OnCreate() {
    _ValidateAwake();
    SetShowCustomText(_showCustomText);
}

// GetLocalPositionOfGuage may run this ahead of OnCreate. The flag keeps a later run from hiding
// records that are already shown; when a part is lacking it stays false, and the next call tries
// again.
void KQPfUIProgressBar::_ValidateAwake() {
    const auto* rect = GetNode().Get<RectTransform>();
    if (_awakeCalled || !Wired(_imgBackgroundOutline) || !Wired(_imgBackgroundInside) ||
        !Wired(_imgGuage) || !Wired(_HasWholeRecords()) || !Wired(_textCustom) || !Wired(rect) ||
        !Wired(_gradientMaker))
        return;
    // Must come before _DrawGauge, which does nothing while this is false.
    _awakeCalled = true;
    for (size_t i = 0; i < _imgRecordGuage.size(); ++i) {
        SetActive(_imgRecordGuage[i], false);
        SetActive(_imgRecordIndicator[i], false);
    }
    _progressBarSize = rect->Size();
    _imgBackgroundOutline->GetRect().SetSize(_progressBarSize);
    _DrawGauge();
}

// Two empty lists pass, so a bar without records is valid.
bool KQPfUIProgressBar::_HasWholeRecords() const {
    const auto isSet = [](const Image* image) { return image != nullptr; };
    return _imgRecordGuage.size() == _imgRecordIndicator.size() &&
           std::ranges::all_of(_imgRecordGuage, isSet) &&
           std::ranges::all_of(_imgRecordIndicator, isSet);
}

void KQPfUIProgressBar::SetValue(float value) {
    _value = Clamp01(value);
    _DrawGauge();
}

void KQPfUIProgressBar::SetShowCustomText(bool show) {
    _showCustomText = show;
    SetActive(_textCustom, show);
}

void KQPfUIProgressBar::SetAlphaValue(float alpha) {
    // Stores the new alpha and stops if it equals the old one. As the stored alpha begins at 1, a
    // first call with 1 touches no part.
    if (std::exchange(_alphaValue, alpha) == alpha)
        return;
    std::vector<Graphic*> parts{_imgBackgroundOutline, _imgBackgroundInside, _imgGuage,
                                _textCustom};
    parts.insert(parts.end(), _imgRecordGuage.begin(), _imgRecordGuage.end());
    parts.insert(parts.end(), _imgRecordIndicator.begin(), _imgRecordIndicator.end());
    for (Graphic* part : parts)
        if (part)
            part->SetAlpha(alpha);
}

void KQPfUIProgressBar::SetPosition(Vec3 localPosition) {
    if (_awakeCalled)
        GetNode().SetLocalPosition(localPosition);
}

Vec3 KQPfUIProgressBar::GetLocalPositionOfGuage(float value) {
    _ValidateAwake();
    Vec3 position{0};
    // Measured from the centre of the bar: on a length of 200, a value of 0.75 gives 50 and a
    // value of 0 gives -100.
    position[_Axis()] = _progressBarSize[_Axis()] * (value - 0.5f);
    return position;
}

void KQPfUIProgressBar::SetRecordSlotCount(int count) {
    for (int i = 0; _awakeCalled && i < count && i < std::ssize(_imgRecordIndicator); ++i) {
        SetActive(_imgRecordIndicator[i], true);
        if (_showRecordGuage)
            SetActive(_imgRecordGuage[i], true);
    }
}

void KQPfUIProgressBar::SetRecordValue(int record, float value) {
    if (!_HasWholeRecords() || record < 0 || record >= std::ssize(_imgRecordGuage))
        return;
    // Comes before _progressBarSize is used below, since this call may be the one that measures
    // the bar.
    const float mark = GetLocalPositionOfGuage(value)[_Axis()];
    _SizeGauge(*_imgRecordGuage[record], _progressBarSize, value);
    Node& indicator = _imgRecordIndicator[record]->GetNode();
    // Only the coordinate along the bar is replaced, so the mark keeps its offset across it.
    Vec3 position = indicator.LocalPosition();
    position[_Axis()] = mark;
    indicator.SetLocalPosition(position);
}

void KQPfUIProgressBar::MakeBackgroundGradient(std::span<const KQGradientColorItem> items) {
    if (_gradientMaker)
        _gradientMaker->ApplyGradient(items, KQTextureGradientMakerBase::KQShaderKind::ShaderSprite,
                                      _barType == BarType::Vertical);
}

void KQPfUIProgressBar::RevertBackgroundGradient() {
    if (_gradientMaker)
        _gradientMaker->Revert();
}

void KQPfUIProgressBar::_DrawGauge() {
    if (!_awakeCalled)
        return;
    // The size delta of an inset rectangle is negative, so adding it shrinks the gauge: 200 with a
    // delta of -8 leaves 192.
    const Vec2 inset = _fitGuageToInside ? _imgBackgroundInside->GetRect().SizeDelta() : Vec2{0};
    _SizeGauge(*_imgGuage, _progressBarSize + inset, _value);
    if (_useCustomColorGradient)
        _imgGuage->SetColor(EvaluateGradient(_customColorGradient, _value));
}

void KQPfUIProgressBar::_SizeGauge(const Image& gauge, Vec2 fullSize, float value) const {
    Vec2 size = fullSize;
    size[_Axis()] *= value;
    gauge.GetRect().SetSize(size);
    // Shifts the centred gauge so that its low end stays put. At 0.25 of a length of 200 it is 50
    // long and moves by -75, covering -100 to -50. Across the bar the shift is 0.
    gauge.GetNode().SetLocalPosition({(size - fullSize) / 2.0f, 0});
}
