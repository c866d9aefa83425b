/*
 * Keeps an amount, writes it to a label and pulses the icon beside it. SetMoney, the first start
 * and each enabling lead to _ShowAmount, which is where manual mode is checked. The pulse and
 * OnEnable both rely on the icon scale recorded in OnCreate.
 */
#include "game/ui/kit/money_counter.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/core/my_helper.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kPulsePeak = 1.3f;
}

void KQPfUIMoney::OnCreate() {
    if (!Wired(_textMoney) || !Wired(_imgMoneyIcon))
        return;
    _originalMoneyIconScale = _imgMoneyIcon->GetNode().LocalScale();
    // The lambda reads OnButtonAdd at the click, so an owner may set or replace it after creation.
    if (_buttonAdd)
        _buttonAdd->OnButtonClicked = {this, [this](auto&) { OnButtonAdd(); }};
}

void KQPfUIMoney::OnEnable() {
    if (_imgMoneyIcon) {
        // A pulse cut short when the counter was disabled could leave the icon swollen, so it is
        // ended and the scale put back.
        tween::Kill(_imgMoneyIcon->GetNode());
        _imgMoneyIcon->GetNode().SetLocalScale(_originalMoneyIconScale);
    }
    StartRoutine(_CoroutineShowAmountAtEndOfFrame());
}

void KQPfUIMoney::SetMoney(float money) {
    // The exchange stores the new amount and returns the old one. An equal amount therefore leaves
    // a text written by SetMoneyText in place.
    if (std::exchange(_money, money) != money)
        _ShowAmount();
}

void KQPfUIMoney::ShowMoneyEarningEffect() {
    PulseIcon(_imgMoneyIcon, _originalMoneyIconScale, kPulsePeak);
}

void KQPfUIMoney::ShowAddButton(bool show) { SetActive(_buttonAdd, show); }

Vec3 KQPfUIMoney::GetMoneyIconPosition() const {
    return _imgMoneyIcon ? _imgMoneyIcon->GetNode().Position() : Vec3{0};
}

Vec3 KQPfUIMoney::GetMoneyIcon3DPosition(const Node& baseInWorld) const {
    if (!_imgMoneyIcon)
        return Vec3{0};
    return MyHelper::UGUIToWorldPoint(_imgMoneyIcon->GetRect(), baseInWorld.Position());
}

Vec3 KQPfUIMoney::GetMoneyTextPosition() const {
    if (_centerTextMoney)
        return _centerTextMoney->Position();
    return _textMoney ? _textMoney->GetNode().Position() : Position();
}

void KQPfUIMoney::_ShowAmount() {
    if (!_updateMoneyManually)
        SetMoneyText(AfxGlobal::MoneyToString(_money));
}

// _money is read after the wait, so an amount set later in the frame of enabling is the one shown.
Routine KQPfUIMoney::_CoroutineShowAmountAtEndOfFrame() {
    co_await EndOfFrame();
    _ShowAmount();
}
