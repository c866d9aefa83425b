/*
 * Turns key presses into the amount that a card is charged. The input is kept as text, so Back can
 * remove exactly the last character and a dot with nothing after it is remembered. A press runs
 * through the tutorial check, the edit, the tutorial step, the redraw and the report, in that
 * order; one that is refused or changes nothing goes no further than that point. The base class
 * clears and reads the input through the overrides here.
 */
#include "game/dialogs/checkout/checkout_card.h"

#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr size_t kMaxCharacters = 7;
constexpr size_t kMaxDecimals = 2;
constexpr int kCentsInDollar = 100;
}  // namespace

KQPfUISimpleButton* KQPfUICheckoutCardItem::GetButton() const {
    return GetNode().Get<KQPfUISimpleButton>();
}

void KQPfUICheckoutCardItem::OnCreate() {
    if (Wired(GetButton()))
        GetButton()->OnButtonClicked = {
            this, [this](KQPfUISimpleButton& button) { OnDigitButtonClicked(_digitType, button); }};
}

void KQPfUICheckoutCard::OnCreate() {
    KQPfUICheckoutMethodBase::OnCreate();
    if (!Wired(_textCurrentValue) || !Wired(_cardButtons))
        return;
    for (KQPfUICheckoutCardItem* key : _cardButtons)
        key->OnDigitButtonClicked = {this, &KQPfUICheckoutCard::_OnKey};
    _ShowInput();
}

void KQPfUICheckoutCard::StartCheckout(Node* posFromInWorld, Node* posToInWorld,
                                       Vec2 cashPositionHalfRange) {
    KQPfUICheckoutMethodBase::StartCheckout(posFromInWorld, posToInWorld, cashPositionHalfRange);
    Hub().Audio->PlaySfxStartCardCheckout();
}

KQPfUISimpleButton* KQPfUICheckoutCard::ButtonOf(Key key) const {
    for (const KQPfUICheckoutCardItem* item : _cardButtons)
        if (item->DigitType() == key)
            return item->GetButton();
    return nullptr;
}

void KQPfUICheckoutCard::_OnKey(Key key, KQPfUISimpleButton& button) {
    // Back passes even when the tutorial expects another key; the hand then moves back one step
    // below.
    if (!_TakesInput() || (key != Key::Back && !_TutorialTakes(button)))
        return;
    // Sound and click effect come before the edit, so a key that changes nothing, such as an
    // eighth character, still responds.
    Hub().Audio->PlaySfxCardButtonClick();
    button.StartButtonClickFX();
    if (!_TryToType(key))
        return;
    _StepTutorial(key == Key::Back ? -1 : 1);
    _ShowInput();
    _ReportChange();
}

bool KQPfUICheckoutCard::_TryToType(Key key) {
    std::string& input = _currentInputString;
    if (key == Key::Back) {
        if (input.empty())
            return false;
        input.pop_back();
        return true;
    }
    const size_t dot = input.find('.');
    const bool hasDot = dot != std::string::npos;
    // The distance to the dot counts the dot itself: "1.2" gives 2 and takes one more decimal,
    // "1.25" gives 3 and is full.
    if (input.size() >= kMaxCharacters ||
        (hasDot && (key == Key::Dot || input.size() - dot > kMaxDecimals)))
        return false;
    if (input == "0" && key == Key::Digit0)
        return false;
    // A lone zero gives way to a digit, so 0 then 5 reads "5", while 0 then the dot reads "0.".
    if (input == "0" && key != Key::Dot)
        input.clear();
    input += key == Key::Dot ? '.' : char('0' + static_cast<int>(key));
    return true;
}

void KQPfUICheckoutCard::_ShowInput() {
    // Only the display gains the zero: ".5" shows as "0.5", and the input stays as typed.
    const bool lacksDollars = _currentInputString.empty() || _currentInputString.front() == '.';
    _textCurrentValue->SetText((lacksDollars ? "0" : "") + _currentInputString);
}

void KQPfUICheckoutCard::_ClearInput() {
    _currentInputString.clear();
    _ShowInput();
}

float KQPfUICheckoutCard::_Amount() const {
    // "12.5" collects the digits 125 and a divisor of 10. An empty input or a lone dot gives 0.
    double digits = 0;
    double divisor = 1;
    bool afterDot = false;
    for (char typed : _currentInputString) {
        if (typed == '.') {
            afterDot = true;
            continue;
        }
        digits = digits * 10 + (typed - '0');
        divisor *= afterDot ? 10 : 1;
    }
    return AfxGlobal::RoundMoney(float(digits / divisor));
}

std::string KQPfUICheckoutCard::_WhatToPress(const KQPfUISimpleButton&) const {
    return Localized(terms::MessageCheckoutTypeFormat,
                     AfxGlobal::PriceToString(TotalPrice(), false, false, true));
}

auto KQPfUICheckoutCard::_TutorialOrder() const -> std::optional<Buttons> {
    const auto [dollars, cents] = AfxGlobal::SpliteFloatToDigits(TotalPrice(), kCentsInDollar);
    Buttons order;
    for (int digit : dollars)
        order.emplace_back(ButtonOf(static_cast<Key>(digit)));
    // A price without cent digits is typed without the dot.
    if (!cents.empty())
        order.emplace_back(ButtonOf(Key::Dot));
    for (int digit : cents)
        order.emplace_back(ButtonOf(static_cast<Key>(digit)));
    return order.empty() ? std::nullopt : std::optional(order);
}
