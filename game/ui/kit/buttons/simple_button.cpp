/*
 * Runs a button made of two clickable children, of which the enabled state shows one. A tap on
 * either ends in _OnClick, which starts the effects, plays the sound and then calls the virtual
 * _ReportClick, where a derived class picks its callback. OnCreate must have wired the children
 * before a tap can arrive.
 */
#include "game/ui/kit/buttons/simple_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/effects/click_effects.h"

void SimpleButtonBase::OnCreate() {
    if (!Wired(_pivot) || !Wired(_btnNormal) || !Wired(_btnDisabled))
        return;
    _btnNormal->onClick.Add(this, &SimpleButtonBase::_OnButtonNormal);
    _btnDisabled->onClick.Add(this, &SimpleButtonBase::_OnButtonDisabled);
    // Gathered once, so an effect component added to the node later is not played.
    for (const auto& component : GetNode().Components())
        if (auto* effect = As<KQFXBase>(component.get()))
            _fxes.emplace_back(effect);
    _ShowState();
    ShowBadge(false);
    _MyAwake();
}

void SimpleButtonBase::SetBackGesture(BackGesture gesture) {
    for (Button* button : {_btnNormal.Get(), _btnDisabled.Get()})
        if (button)
            button->backGesture = gesture;
}

void SimpleButtonBase::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        _ShowState();
}

void SimpleButtonBase::ShowObject(bool show, bool withEffect) {
    // Asking for the present state does nothing, so the effects don't play again.
    if (!_pivot || IsVisible() == show)
        return;
    _pivot->SetActive(show);
    if (show && withEffect)
        StartButtonClickFX();
}

void SimpleButtonBase::ShowBadge(bool show) {
    if (_badge)
        _badge->ShowBadge(show);
}

void SimpleButtonBase::ShowIcon(bool show) { SetActive(_icon, show); }

void SimpleButtonBase::ShowMainTitle(bool show) { SetActive(_textMainTitle, show); }

void SimpleButtonBase::StartButtonClickFX() {
    for (KQFXBase* effect : _fxes)
        if (effect)
            effect->StartFX();
}

void SimpleButtonBase::ResetButtonClickFX() {
    for (KQFXBase* effect : _fxes)
        if (effect)
            effect->ResetFX();
}

Node& SimpleButtonBase::GetCenterPoint() const {
    return _posCenter ? _posCenter->GetNode() : GetNode();
}

// A centre node without a RectTransform gives a size of zero.
Vec2 SimpleButtonBase::GetButtonSize() const {
    const auto* rect = GetCenterPoint().Get<RectTransform>();
    return rect ? rect->Size() : Vec2{0};
}

// `whileEnabled` tells which child was tapped. The report comes last, after the button's own
// response has begun.
void SimpleButtonBase::_OnClick(bool whileEnabled, bool withEffect) {
    if (withEffect)
        StartButtonClickFX();
    if (_playDefaultClickSfx && Managers::HasInstance())
        Hub().Audio->PlaySfxButtonClick();
    _ReportClick(whileEnabled);
}

void SimpleButtonBase::_ShowState() {
    // SetEnabled may come before the children are wired. The state is stored then, and OnCreate
    // shows it.
    if (!_btnNormal || !_btnDisabled)
        return;
    SetActive(_btnNormal, _enabled);
    SetActive(_btnDisabled, !_enabled);
}

void KQPfUISimpleButton::SetBadgeCount(int count) {
    if (_badge)
        _badge->SetBadgeCount(count);
}

void KQPfUISimpleButton::_ReportClick(bool whileEnabled) {
    (whileEnabled ? OnButtonClicked : OnButtonClickedOnDisable)(*this);
}
