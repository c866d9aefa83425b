#pragma once

#include "game/ui/kit/bars/gradient_makers.h"

/// A gauge that is resized inside a two-layer background, with optional marks for records. Its
/// images are anchored at its centre, but for the inner background, which is inset from the outer.
class KQPfUIProgressBar : public Component {
public:
    enum class BarType : int32_t { Horizontal, Vertical };

    // Set by the template; the first five are required.
    Ref<Image> _imgBackgroundOutline;
    Ref<Image> _imgBackgroundInside;
    Ref<Image> _imgGuage;
    Ref<Label> _textCustom;
    Ref<KQTextureGradientMakerUIImage> _gradientMaker;
    std::vector<Ref<Image>> _imgRecordGuage;
    std::vector<Ref<Image>> _imgRecordIndicator;  ///< One for each record gauge.
    BarType _barType = BarType::Horizontal;
    bool _showCustomText = false;
    bool _showRecordGuage = false;
    bool _fitGuageToInside = true;
    bool _useCustomColorGradient = false;  ///< Colours the gauge by its value.
    std::vector<KQGradientColorItem> _customColorGradient{{0, {1, 0, 0}}, {1, {0, 1, 0}}};

    float Value() const { return _value; }
    /// Keeps it within 0..1.
    void SetValue(float value);
    BarType barType() const { return _barType; }
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void SetCustomText(std::string_view text) { SetText(_textCustom, text); }
    void SetAlphaValue(float alpha);
    void SetPosition(Vec3 localPosition);
    void ShowProgressBar(bool show) { GetNode().SetActive(show); }

    Vec3 GetLocalPositionOfGuage(float value);
    Vec3 GetLocalPositionOfGuageTop() { return GetLocalPositionOfGuage(_value); }

    /// Shows the first `count` records.
    void SetRecordSlotCount(int count);
    /// A record that the bar does not have is ignored.
    void SetRecordValue(int record, float value);

    void MakeBackgroundGradient(std::span<const KQGradientColorItem> items);
    void RevertBackgroundGradient();

protected:
    void OnCreate() override;

private:
    int _Axis() const { return static_cast<int>(_barType); }
    void _ValidateAwake();
    bool _HasWholeRecords() const;
    void _DrawGauge();
    void _SizeGauge(const Image& gauge, Vec2 fullSize, float value) const;

    float _value = 0;
    float _alphaValue = 1;
    Vec2 _progressBarSize{100, 500};
    bool _awakeCalled = false;
};
