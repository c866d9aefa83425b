#pragma once

#include "game/ui/kit/optional_parts.h"

class Button;
class KQFXBase;
enum class BackGesture : int32_t;
class RectTransform;

/// A count on a button or a tab. Showing and counting are independent.
class KQPfUIBadge : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Label> _textBadgeCount;

    void ShowBadge(bool show) { SetActive(_pivot, show); }
    void SetBadgeCount(int count) { SetText(_textBadgeCount, std::to_string(count)); }
};

/// What the game's two kinds of button share. Enabled and disabled are two clickable children that
/// are swapped, so that a tap on a disabled button can still be answered with a reason.
class SimpleButtonBase : public SceneObjectProperty {
public:
    // Set by the template; the first three are required.
    Ref<Node> _pivot;
    Ref<Button> _btnNormal;
    Ref<Button> _btnDisabled;
    Ref<Image> _icon;
    Ref<Label> _textMainTitle;
    Ref<Label> _textDescription1;
    Ref<Label> _textDescription2;
    Ref<KQPfUIBadge> _badge;
    Ref<RectTransform> _posCenter;
    bool _showEffectOnNormalClick = true;
    bool _showEffectOnDisableClick = true;
    bool _playDefaultClickSfx = true;

    // For the owner to note what the button stands for.
    Ref<Object> CustomData;
    int32_t CustomDataInt = 0;

    const std::string& MainTitle() const { return _mainTitle; }
    const std::string& Description1() const { return _description1; }
    const std::string& Description2() const { return _description2; }
    void SetMainTitle(std::string_view text) { SetText(_textMainTitle, _mainTitle = text); }
    void SetDescription1(std::string_view text) {
        SetText(_textDescription1, _description1 = text);
    }
    void SetDescription2(std::string_view text) {
        SetText(_textDescription2, _description2 = text);
    }

    /// Its look and which callback a tap reaches; the component itself stays enabled.
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return _enabled; }

    using SceneObjectProperty::ShowObject;
    /// Switches the pivot. Appearing with effect plays the click effects.
    void ShowObject(bool show, bool withEffect) override;
    bool IsVisible() const override { return _pivot && _pivot->IsActiveSelf(); }

    void ShowBadge(bool show);
    void SetIcon(SpritePtr icon) { SetSprite(_icon, std::move(icon)); }
    void ShowIcon(bool show);
    void ShowMainTitle(bool show);

    /// What the back gesture (Escape on a desktop) does with the button, enabled or not.
    void SetBackGesture(BackGesture gesture);

    /// The KQFXBase components of its own node.
    void StartButtonClickFX();
    void ResetButtonClickFX();

    Node& GetCenterPoint() const;
    Vec3 GetCenterPosition() const { return GetCenterPoint().Position(); }
    /// In canvas units.
    Vec2 GetButtonSize() const;

protected:
    void OnCreate() override;
    void OnStart() override { _MyStart(); }

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _ReportClick(bool whileEnabled) = 0;

private:
    void _OnButtonNormal() { _OnClick(true, _showEffectOnNormalClick); }
    void _OnButtonDisabled() { _OnClick(false, _showEffectOnDisableClick); }
    void _OnClick(bool whileEnabled, bool withEffect);
    void _ShowState();

    std::string _mainTitle;
    std::string _description1;
    std::string _description2;
    std::vector<Ref<KQFXBase>> _fxes;
    bool _enabled = true;
};

/// The button of the whole game.
class KQPfUISimpleButton : public SimpleButtonBase {
public:
    /// Takes a function with the button as its argument, or a method with none:
    ///
    ///     _btnBuy->OnButtonClicked = {this, [this](auto& button) { _Buy(button.CustomDataInt); }};
    ///     _btnBuy->OnClick(this, &Shop::_OnBuy);
    Callback<void(KQPfUISimpleButton&)> OnButtonClicked;
    Callback<void(KQPfUISimpleButton&)> OnButtonClickedOnDisable;

    /// Sets OnButtonClicked to a handler that does not need the button.
    template <class Self, class Handler>
    void OnClick(const Self& self, Handler handler) {
        OnButtonClicked = {self, [action = Action(self, std::move(handler))](auto&) { action(); }};
    }

    void SetBadgeCount(int count);

private:
    void _ReportClick(bool whileEnabled) override;
};
