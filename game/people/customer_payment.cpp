/*
 * Decides how a customer pays and tips, and drives the token in their hand. RequestPayment fixes
 * both tips, picks card or cash, shows the token and only then submits to the counter;
 * Kiosk_NotifyReady is the shorter path, by card. The counter tip is merely stored at that point,
 * and TryToLeaveCounterTip pays it out later. The token is optional, so each access to it is
 * guarded.
 */
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/payment_method.h"
#include "game/people/animation/anim_customer.h"
#include "game/people/animation/body_point_manager.h"
#include "game/people/customer.h"
#include "game/store/managers/customer_manager.h"
#include "game/ui/tutorial/tutorial_tap.h"

// How a customer pays and tips.

namespace {

constexpr float kEvenChance = 0.5f;
constexpr float kExactCashChance = 0.05f;
constexpr float kLargestBill = 100;
/// Metres above the feet: a hand at the side is lower, one that holds out a payment higher.
constexpr float kHeldOutHeight = 1.05f;

/// A new player gets the kind of payment that they have practised less.
float CardProbability() {
    // Counts are capped, so practice beyond the cap no longer tips the balance. Were both caps 3,
    // then 5 cash and 1 card lessons compare as 3 and 1 and force a card, while 5 and 4 compare as
    // equal and give an even chance.
    const ArchiveTutorial& lessons = Archives().Tutorial();
    const int cash = std::min(lessons.GetTutorialShowCountForTutorialID(TutorialID::Checkout_Cash),
                              Define::TutorialCountForCheckout_Cash);
    const int card = std::min(lessons.GetTutorialShowCountForTutorialID(TutorialID::Checkout_Card),
                              Define::TutorialCountForCheckout_Card);
    if (cash == card)
        return kEvenChance;
    return cash > card ? 1 : 0;
}

std::vector<float> BillsFor(float total) {
    // Above the largest bill, the total is rounded up to whole hundreds: 230 gives 300. Exactly
    // 100 goes on to the list below.
    if (total > kLargestBill)
        return {std::ceil(total / kLargestBill) * kLargestBill};
    // Keeps the bills that cover the total by themselves: 12 leaves 20, 50 and 100, and 15 is put
    // in front. The 100 always remains, so the caller has something to pick from.
    std::vector<float> bills{5, 10, 20, 50, kLargestBill};
    std::erase_if(bills, [&](float bill) { return bill < total; });
    // A ten and a five, where a ten alone falls short.
    if (total > 10 && total <= 15)
        bills.insert(bills.begin(), 15);
    return bills;
}

float CashFor(float total) {
    // About one cash payment in twenty is exact; the others hand over one of the amounts from
    // BillsFor.
    const bool isExact = AfxGlobal::CheckProbability(kExactCashChance);
    return AfxGlobal::RoundMoney(isExact ? total : RandomGenerator::PickOne(BillsFor(total)));
}

/// What the branch's decorations make of a tip.
float TipFactor() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    // The value is added as a fraction, whatever its name says: 0.2 gives a factor of 1.2. A
    // negative value counts as 0, and without a branch the factor is 1.
    return 1 +
           (branch ? std::max(branch->StockEtcInBranch().GetAdditionalTipPercentage(), 0.0f) : 0);
}

}  // namespace

void KQPfNPCCustomer::RequestPayment(float totalPrice, KQPfCounterBase* counter,
                                     bool requestByPlayer) {
    _visit.tipOnCounter = KQGameManagerCustomer::GetTipOnCashierDeak(totalPrice) * TipFactor();
    _visit.tipOnTable = KQGameManagerCustomer::GetTipOnTable(totalPrice) * TipFactor();

    const bool byCard = AfxGlobal::CheckProbability(CardProbability());
    const KQPaymentType type = byCard ? KQPaymentType::CreditCard : KQPaymentType::Cash;
    const float cash = byCard ? 0 : CashFor(totalPrice);

    _OnShowPaymentPassover(type, requestByPlayer);
    if (!_menuToOrder.empty())
        ShowChatDialogRecipe(_menuToOrder);
    // Set before the counter is told, so whatever the counter does in response already finds it.
    // It is set even without a counter, and from then on ShouldGoOutOnStoreClose is false.
    _visit.didPaymentSubmit = true;
    if (counter)
        counter->PendingOrder_SubmitRequestPayment(type, totalPrice, cash);
}

void KQPfNPCCustomer::_OnShowPaymentPassover(KQPaymentType type, bool isRequestByPlayer) {
    // A subclass may override this step to show nothing; RequestPayment still computes the amounts
    // and submits them.
    PaymentMethod_SetMethod(type);
    PaymentMethod_Show();
    PaymentMethod_ShowOutline(isRequestByPlayer);
    PaymentMethod_SetInteractable(isRequestByPlayer);
    InvokeAnim(KQNPCAnimType::Customer_PassOverCheckout);
}

void KQPfNPCCustomer::Kiosk_NotifyReady(float totalPrice, KQPfCounterBase* counter) {
    // A zero tip makes TryToLeaveCounterTip return early; the table tip is still worked out.
    _visit.tipOnCounter = 0;
    _visit.tipOnTable = KQGameManagerCustomer::GetTipOnTable(totalPrice) * TipFactor();
    _OnShowKioskCheckout();
    if (counter)
        counter->PendingOrder_SubmitRequestPayment(KQPaymentType::CreditCard, totalPrice, 0);
}

void KQPfNPCCustomer::_OnShowKioskCheckout() {
    if (_anim)
        _anim->AnimKioskCheckout();
}

void KQPfNPCCustomer::SetDidPaymentComplete(bool complete) {
    // The token is hidden only on the change from false to true. Repeating true does nothing.
    if (std::exchange(_visit.didPaymentComplete, complete) != complete && complete)
        PaymentMethod_Hide();
}

void KQPfNPCCustomer::TryToLeaveCounterTip(KQPfCounterBase* counter, bool byPlayer) {
    // Every refusal comes before anything is changed and leaves the handled flag alone, so a later
    // call in the same visit can still succeed.
    if (!counter || !counter->TipBox_IsValid() || _visit.tipOnCounter <= 0 ||
        _visit.tipOnCounterHandled)
        return;
    ArchiveFoodTruckWrapper* truck = counter->FoodTruck_GetFoodTruckArchiveData();
    if (!truck || !IsTypeCounterOrKiosk(counter->InteractableType()))
        return;

    Node* hand =
        _bodyPointManager ? _bodyPointManager->GetBodyPoint(KQBodyPointType::RightHand) : nullptr;
    // The same amount goes to the box at the counter and to the truck's saved data; keep the two
    // calls together. The stored tip is not zeroed, so only the flag below prevents a second
    // payout.
    counter->TipBox_AddTip(_visit.tipOnCounter, hand ? hand : &GetNode(), byPlayer);
    truck->TipBox().AddTip(counter->InteractableType(), _visit.tipOnCounter, true);
    _visit.tipOnCounterHandled = true;
}

void KQPfNPCCustomer::TryToShowTutorialHandClickForPayment() {
    // The token is tested first, so a customer without one does not use up a tutorial count.
    if (_paymentMethod && TryToCountTutorial(TutorialID::TapPaymentMethod_UIHand,
                                             Define::TutorialCountForPayment_UIHand))
        ShowTapHand(_paymentMethod->GetTutorialHandPoint(), {.inWorld = true});
}

bool KQPfNPCCustomer::PaymentMethod_IsHeldOut() const {
    // Measured from the customer's own position: with feet at 0.2, a token at 1.3 is 1.1 up and
    // counts, one at 1.2 does not.
    return _paymentMethod && _paymentMethod->GetNode().IsActiveInHierarchy() &&
           _paymentMethod->GetNode().Position().y - Position().y > kHeldOutHeight;
}

void KQPfNPCCustomer::PlaySfxPaymentResult(bool success) const {
    Hub().Audio->PlaySfxCustomer_PaymentResult(success, _isFemale);
}

void KQPfNPCCustomer::PlaySfxPaymentResultWityJoy() const {
    Hub().Audio->PlaySfxCustomer_PaymentResultWithJoy(_isFemale);
}

KQPaymentType KQPfNPCCustomer::PaymentMethod_GetMethod() const {
    return _paymentMethod ? _paymentMethod->PaymentType() : KQPaymentType::None;
}

void KQPfNPCCustomer::PaymentMethod_SetMethod(KQPaymentType type) {
    if (_paymentMethod)
        _paymentMethod->SetPaymentMethod(type);
}

void KQPfNPCCustomer::PaymentMethod_Show() {
    if (_paymentMethod)
        _paymentMethod->ShowPaymentMethod();
}

void KQPfNPCCustomer::PaymentMethod_Hide() {
    if (_paymentMethod)
        _paymentMethod->HidePaymentMethod();
}

void KQPfNPCCustomer::PaymentMethod_ShowOutline(bool show) {
    if (_paymentMethod)
        _paymentMethod->ShowOutline(show, true);
}

void KQPfNPCCustomer::PaymentMethod_SetInteractable(bool interactable) {
    if (_paymentMethod)
        _paymentMethod->SetInteractable(interactable);
}

bool KQPfNPCCustomer::PaymentMethod_IsTapped() const {
    return _paymentMethod && _paymentMethod->IsPaymentMethodTapped();
}

void KQPfNPCCustomer::PaymentMethod_ForceTap() {
    if (_paymentMethod)
        _paymentMethod->ForceTap();
}

Node& KQPfNPCCustomer::GetParentHandOfPaymentMethod() const {
    // A token without a parent also falls back to the own node, so the reference is always valid.
    Node* hand = _paymentMethod ? _paymentMethod->GetNode().Parent() : nullptr;
    return hand ? *hand : GetNode();
}
