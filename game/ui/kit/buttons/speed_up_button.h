/*
 * Declares a button that wraps a main button, two labels and a panel with two more buttons. Most
 * setters pass their value on to the main button through _Tell, which skips a button that is
 * absent. The texts of the title and the value belong to labels of this component and bypass it.
 * Folding and unfolding are private and driven by clicks and by OnUpdate.
 */
#pragma once

#include "game/ui/kit/buttons/simple_button.h"

/// A button that unfolds the choices x1 and x2, and folds them on a choice or a press elsewhere.
class KQPfUIButtonSpeedUp : public SceneObjectProperty {
public:
    // Set by the template; the first six are required.
    Ref<Node> _pivot;
    Ref<KQPfUISimpleButton> _btnSelf;
    Ref<Label> _textTitle;
    Ref<Label> _textValue1;
    Ref<KQPfUISimpleButton> _btnSpeedUpX1;
    Ref<KQPfUISimpleButton> _btnSpeedUpX2;
    // Optional: without it the main button unfolds nothing, so the choices stay hidden.
    Ref<Node> _rootSpeedButton;
    // Icons for the main button, applied by SetIconSpeed1X and SetIconSpeed2X. Choosing a speed
    // does not change the icon by itself; the owner does that.
    SpritePtr _spriteSpeed1X;
    SpritePtr _spriteSpeed2X;

    // Called once folding has begun, while the panel may still be moving.
    Callback<void(KQPfUIButtonSpeedUp&)> OnButtonClickedSpeed1;
    Callback<void(KQPfUIButtonSpeedUp&)> OnButtonClickedSpeed2;

    // A missing button reads as an empty text.
    std::string SelfButtonMainTitle() const { return _btnSelf ? _btnSelf->MainTitle() : ""; }
    std::string SelfButtonDescription1() const { return _btnSelf ? _btnSelf->Description1() : ""; }
    std::string SelfButtonDescription2() const { return _btnSelf ? _btnSelf->Description2() : ""; }
    void SetSelfButtonMainTitle(std::string_view text) {
        _Tell(_btnSelf, &Base::SetMainTitle, text);
    }
    void SetSelfButtonDescription1(std::string_view text) {
        _Tell(_btnSelf, &Base::SetDescription1, text);
    }
    void SetSelfButtonDescription2(std::string_view text) {
        _Tell(_btnSelf, &Base::SetDescription2, text);
    }

    std::string TextTitle() const;
    std::string TextValue1() const;
    void SetTextTitle(std::string_view text) { SetText(_textTitle, text); }
    void SetTextValue1(std::string_view text) { SetText(_textValue1, text); }

    // A missing main button counts as disabled.
    bool GetEnabled() const { return _btnSelf && _btnSelf->GetEnabled(); }
    // Affects the main button alone; the two choices keep their own state.
    void SetEnabled(bool enabled) { _Tell(_btnSelf, &Base::SetEnabled, enabled); }
    void SetSelfIcon(SpritePtr icon) { _Tell(_btnSelf, &Base::SetIcon, std::move(icon)); }
    void SetIconSpeed1X() { SetSelfIcon(_spriteSpeed1X); }
    void SetIconSpeed2X() { SetSelfIcon(_spriteSpeed2X); }
    void ShowSelfIcon(bool show) { _Tell(_btnSelf, &Base::ShowIcon, show); }
    void ShowButton1Icon(bool show) { _Tell(_btnSpeedUpX1, &Base::ShowIcon, show); }
    void ShowButton2Icon(bool show) { _Tell(_btnSpeedUpX2, &Base::ShowIcon, show); }
    void ShowMainTitle(bool show) { _Tell(_btnSelf, &Base::ShowMainTitle, show); }
    void StartButtonClickFX() { _Tell(_btnSelf, &Base::StartButtonClickFX); }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool withEffect) override;
    bool IsVisible() const override { return _pivot && _pivot->IsActiveSelf(); }

protected:
    void OnCreate() override;
    void OnStart() override { _MyStart(); }

    // Called by OnCreate once the required parts are found and the clicks are connected, but
    // before the choices are hidden. It is skipped when a required part is missing.
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

private:
    using Base = SimpleButtonBase;

    /// Calls a method of a button that may be absent.
    static void _Tell(Base* button, auto method, auto&&... arguments) {
        // Takes methods of the shared base, so one helper serves the main button and the choices
        // alike. Arguments are forwarded, so a moved icon is not copied on the way.
        if (button)
            (button->*method)(std::forward<decltype(arguments)>(arguments)...);
    }

    void OnUpdate() override;
    void _Unfold();
    void _Fold();
    // Stops a movement in either direction and leaves the panel at full scale. Needs the panel to
    // exist.
    void _StopFolding();
    // Uses both choices unchecked, so it must not run before OnCreate has found them.
    void _ShowChoices(bool show);
    void _ShowLabels(bool show);

    bool _speedupButtonShown = false;  ///< From the start of unfolding to the start of folding.
};
