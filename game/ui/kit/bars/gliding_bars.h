#pragma once

#include "game/ui/kit/bars/gradient_makers.h"

class RectMask;
class RectTransform;
class Slider;

/// A value within 0..1, and the one that is drawn on its way there.
struct GlidingValue {
    float target = 0;
    float drawn = 0;
    bool gliding = false;

    void Set(float value, bool progressively);
    /// False when there is nothing new to draw.
    bool Step(float dampenFactor, float seconds);
};

/// What the two light bars share: two values that glide, three labels and an icon.
class GlidingBarBase : public SceneObjectProperty {
public:
    // Set by the template; the pivot is required.
    Ref<Node> _pivot;
    Ref<Image> _customIcon;
    Ref<Label> _textCustom;
    Ref<Label> _textCustom2;
    Ref<Label> _textCustom3;
    bool _showCustomText1 = false;
    bool _showCustomText2 = false;
    bool _showCustomText3 = false;
    bool _updateWithNotScaledTime = false;
    float _dampenFactor;  ///< The rate at which what is left of a glide decays, per second.
    float _dampenFactorSecond;

    /// Keeps it within 0..1. Glides there when `progressively`.
    void SetValue(float value, bool progressively);
    float GetValue() const { return _value.target; }
    /// Nothing on a bar without a second fill.
    void SetSecondValue(float value, bool progressively);
    float GetSecondValue() const { return _valueSecond.target; }

    void SetCustomText(std::string_view text) { SetText(_textCustom, text); }
    void SetCustomText2(std::string_view text) { SetText(_textCustom2, text); }
    void SetCustomText3(std::string_view text) { SetText(_textCustom3, text); }
    bool ShowCustomText1() const { return _showCustomText1; }
    bool ShowCustomText2() const { return _showCustomText2; }
    bool ShowCustomText3() const { return _showCustomText3; }
    void SetShowCustomText1(bool show) { _SetLabelFlag(_showCustomText1, show); }
    void SetShowCustomText2(bool show) { _SetLabelFlag(_showCustomText2, show); }
    void SetShowCustomText3(bool show) { _SetLabelFlag(_showCustomText3, show); }

    /// Pulses the icon.
    void ShowChangeEffect();
    Image* GetCustomIcon() const { return _customIcon; }

    Color GetOriginalColorOfFiller() const { return _originalFillerColor; }
    void SetColorFiller(Color color);
    void SetColorFillerToOriginal() { SetColorFiller(_originalFillerColor); }
    Color GetOriginalColorOfCustomText() const { return _originalCustomTextColor; }
    void SetColorCustomText(Color color);
    void SetColorCustomTextToOriginal() { SetColorCustomText(_originalCustomTextColor); }
    /// These bars have no background to paint.
    void MakeBackgroundGradient(std::span<const KQGradientColorItem>) {}

    using SceneObjectProperty::ShowObject;
    /// Switches the pivot, where ShowProgressBar switches the bar's own node.
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }
    void ShowProgressBar(bool show) { GetNode().SetActive(show); }
    Vec3 GetCenterPosition() const { return Position(); }
    /// Puts the pivot over that point of the world.
    void SetPositionInWorld(Vec3 positionInWorld);

protected:
    GlidingBarBase(float dampenFactor, float dampenFactorSecond)
        : _dampenFactor(dampenFactor), _dampenFactorSecond(dampenFactorSecond) {}

    void OnCreate() override;

    virtual Image* _Filler() const = 0;
    virtual bool _HasSecondFill() const = 0;
    /// Shows the `drawn` of both values.
    virtual void _Draw() = 0;

    GlidingValue _value;
    GlidingValue _valueSecond;

private:
    void OnUpdate() override;
    void _SetLabelFlag(bool& flag, bool show);
    void _ShowLabels();

    Color _originalFillerColor;
    Color _originalCustomTextColor;
};

/// A bar or a ring that shows its values as the fill amounts of images.
class KQPfUIProgressBarEx : public GlidingBarBase {
public:
    // Set by the template; the first is required.
    Ref<Image> _imageFill;
    Ref<Image> _imageFillSecond;

    KQPfUIProgressBarEx() : GlidingBarBase(12, 12) {}

private:
    Image* _Filler() const override { return _imageFill; }
    bool _HasSecondFill() const override { return _imageFillSecond; }
    void _Draw() override;
};

/// A bar that shows its values by uncovering whole images, which so keep their look.
class KQPfUIProgressBarMaskFill : public GlidingBarBase {
public:
    enum class _KQProgressBarType : int32_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    struct _KQMaskFillData {
        Ref<RectMask> maskFill;  ///< As large as the bar's own rectangle.
        Ref<Image> imageFill;
    };

    // Set by the template; the first is required.
    _KQMaskFillData _maskFill;
    _KQMaskFillData _maskFillSecond;
    _KQProgressBarType _barType = _KQProgressBarType::LeftToRight;

    KQPfUIProgressBarMaskFill() : GlidingBarBase(8, 24) {}

protected:
    void OnCreate() override;
    void OnStart() override { _Draw(); }

private:
    Image* _Filler() const override { return _maskFill.imageFill; }
    bool _HasSecondFill() const override { return _maskFillSecond.maskFill; }
    void _Draw() override;
    void _Uncover(RectMask* mask, float value) const;

    Ref<RectTransform> _rootRectTransform;
};

/// A bar that shows its value on a slider.
class KQPfUIProgressBarExSlider : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Slider> _slider;
    Ref<Label> _textCustom;
    bool _showCustomText = false;

    /// Keeps it within 0..1. Glides there when `progressively`.
    void SetValue(float value, bool progressively);
    float GetValue() const { return _value.target; }
    void SetCustomText(std::string_view text) { SetText(_textCustom, text); }
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void ShowProgressBar(bool show) { GetNode().SetActive(show); }
    /// It has no background to paint.
    void MakeBackgroundGradient(std::span<const KQGradientColorItem>) {}
    /// Puts the pivot over that point of the world.
    void SetPositionInWorld(Vec3 positionInWorld);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    GlidingValue _value;
};
