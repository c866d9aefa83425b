#pragma once

#include "game/ui/kit/optional_parts.h"

class Button;

/// An on/off switch, worked by the Button on its own node.
class KQUISimpleToggle : public SceneObjectProperty {
public:
    // Set by the template; the background is required.
    Ref<Image> _imageBackground;
    Ref<Image> _imageFrameOn;
    Ref<Image> _imageFrameOff;
    Ref<Image> _imageHandleOn;
    Ref<Image> _imageHandleOff;

    /// For taps only, after the switch has flipped.
    Callback<void(KQUISimpleToggle&)> OnToggleClick;

    bool ToggleOn() const { return _toggleOn; }
    void SetToggleOn(bool on);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    void _OnClick();

    Ref<Button> _toggleButton;
    bool _toggleOn = true;
};

/// A switch that goes round the positions 0, 1 and 2, worked by the Button on its own node.
class KQUISimpleTrippleToggle : public Component {
public:
    // Set by the template.
    Ref<Image> _imageBackground;
    Ref<Image> _imageFrame;
    Ref<Image> _imageHandle1;
    Ref<Image> _imageHandle2;
    Ref<Image> _imageHandle3;
    Ref<Label> _textCustom;

    /// For taps only, after the switch has moved.
    Action OnToggleClick;

    int ToggleNumber() const { return _toggleNumber; }
    /// Any other number shows no handle.
    void SetToggleNumber(int number);
    void SetCustomText(std::string_view text) { SetText(_textCustom, text); }

protected:
    void OnCreate() override;
    void OnStart() override { SetToggleNumber(_toggleNumber); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void _OnClick();

    Ref<Button> _toggleButton;
    int _toggleNumber = 2;
};
