/*
 * Counts out change as pieces thrown onto the counter. The list of thrown pieces is the shared
 * state: the amount is summed from it, the back button removes its last entry, and the tutorial
 * plans on from it. A tap passes the tutorial check, throws a pooled piece, then replans the
 * tutorial and reports the new sum. StartCheckout has to supply both points first, as no piece is
 * thrown without them. Each drawer item also keeps its own icon copies for the click effect.
 */
#include "game/dialogs/checkout/checkout_cash.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/core/objects/cash_item.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

constexpr int kMaxPieces = 100;
constexpr float kThrowDuration = 0.75f;
/// Lifts a sum that rounding has left just under a whole cent.
constexpr float kRoundingSlack = 0.0001f;

// A random 0.5 gives 0, the centre; 0.25 with a half range of 2 gives -1.
float Scatter(float halfRange) { return 2 * halfRange * RandomGenerator::value() - halfRange; }

}  // namespace

KQPfUISimpleButton* KQPfUICheckoutCashItem::GetButton() const {
    return GetNode().Get<KQPfUISimpleButton>();
}

void KQPfUICheckoutCashItem::OnCreate() {
    if (!Wired(_textMoneyAmount) || !Wired(_iconMoney) || !Wired(GetButton()))
        return;
    GetButton()->OnClick(this, [this] { OnCashItemButtonClicked(*this); });
    _iconMoney->SetSprite(Hub().Sprites->IconOfCashType(_cashType));
    _textMoneyAmount->SetText(CashStringOf(_cashType));
}

void KQPfUICheckoutCashItem::ShowClickMoneyEffect() {
    Node& copy = _TakeIconCopy();
    copy.SetActive(true);
    _pendingImages.emplace_back(copy);
    tween::MoveLocal(copy, _clickEffectMoveOffset, _clickEffectMoveDuration)
        .From(Vec3{0})
        .OnComplete({this, [this, &copy] { _PutBack(copy); }});
}

// A new copy is made only when all earlier ones are in flight, so quick taps each get their own
// and later taps reuse them.
Node& KQPfUICheckoutCashItem::_TakeIconCopy() {
    if (_pool.empty()) {
        Node& copy = AddRect(_iconMoney->GetNode(), "Copy").GetNode();
        copy.Add<Image>().SetSprite(_iconMoney->GetSprite());
        return copy;
    }
    Node& spare = *_pool.front();
    _pool.pop_front();
    return spare;
}

void KQPfUICheckoutCashItem::_PutBack(Node& copy) {
    // A flight cut short by Cleanup must stop here, or it would go on moving a copy that is
    // already a spare.
    tween::Kill(copy);
    copy.SetActive(false);
    RemoveFirst(_pendingImages, &copy);
    _pool.emplace_back(copy);
}

void KQPfUICheckoutCashItem::Cleanup() {
    while (!_pendingImages.empty())
        _PutBack(*_pendingImages.front());
}

void KQPfUICheckoutCash::OnCreate() {
    KQPfUICheckoutMethodBase::OnCreate();
    if (!Wired(_cashItems) || !Wired(_btnBack))
        return;
    for (KQPfUICheckoutCashItem* item : _cashItems)
        item->OnCashItemButtonClicked = {this, &KQPfUICheckoutCash::_OnCashItem};
    _btnBack->OnClick(this, &KQPfUICheckoutCash::_OnButtonBack);
}

void KQPfUICheckoutCash::StartCheckout(Node* posFromInWorld, Node* posToInWorld,
                                       Vec2 cashPositionHalfRange) {
    KQPfUICheckoutMethodBase::StartCheckout(posFromInWorld, posToInWorld, cashPositionHalfRange);
    Hub().Audio->PlaySfxStartCashCheckout();
    _cashPointFromInWorld = posFromInWorld;
    _cashPointToInWorld = posToInWorld;
    _cashPointHalfRange = cashPositionHalfRange;
}

void KQPfUICheckoutCash::StopCheckout() {
    // Clears now rather than at the return to the pool, so the pieces leave the counter before the
    // panel has slid out.
    _ClearInput();
    KQPfUICheckoutMethodBase::StopCheckout();
}

void KQPfUICheckoutCash::CleanupObjectPool() {
    KQPfUICheckoutMethodBase::CleanupObjectPool();
    for (KQPfUICheckoutCashItem* item : _cashItems)
        item->Cleanup();
}

KQPfUISimpleButton* KQPfUICheckoutCash::ButtonOf(KQCashType type) const {
    for (const KQPfUICheckoutCashItem* item : _cashItems)
        if (item->CashType() == type)
            return item->GetButton();
    return nullptr;
}

Node& KQPfUICheckoutCash::_HintPointOf(const KQPfUISimpleButton& button) const {
    const auto* item = button.GetNode().Get<KQPfUICheckoutCashItem>();
    return item && item->_iconMoney ? item->_iconMoney->GetNode()
                                    : KQPfUICheckoutMethodBase::_HintPointOf(button);
}

void KQPfUICheckoutCash::_OnCashItem(KQPfUICheckoutCashItem& item) {
    if (!_TakesInput() || !_TutorialTakes(*item.GetButton()))
        return;
    if (IsCashTypeCent(item.CashType()))
        Hub().Audio->PlaySfxCashCentButtonClick();
    else
        Hub().Audio->PlaySfxCashBillButtonClick();
    // At the limit of pieces the tap has already sounded, but nothing is counted, animated or
    // reported.
    if (!_TryToThrow(item.CashType()))
        return;
    item.ShowClickMoneyEffect();
    _FollowTutorial();
    _ReportChange();
}

bool KQPfUICheckoutCash::_TryToThrow(KQCashType type) {
    if (CountOf(_currentCashItems) >= kMaxPieces || !_cashPointFromInWorld || !_cashPointToInWorld)
        return false;
    auto* piece = Pool().PopupObject<KQPfCashItem>(PoolId::KQPfCashItem, _cashPointToInWorld);
    if (!piece)
        return false;
    // The half range is flat: its y spreads the piece along z, and the height stays that of the
    // target point.
    const Vec3 scatter{Scatter(_cashPointHalfRange.x), 0, Scatter(_cashPointHalfRange.y)};
    piece->SetCashType(type);
    piece->SetPosition(_cashPointFromInWorld->Position());
    piece->DoMoveCash(_cashPointToInWorld->Position() + scatter, kThrowDuration);
    _currentCashItems.push_back({type, piece});
    return true;
}

void KQPfUICheckoutCash::_OnButtonBack() {
    if (!_TakesInput() || _currentCashItems.empty())
        return;
    ReturnToPool(_currentCashItems.back().object);
    _currentCashItems.pop_back();
    _FollowTutorial();
    _ReportChange();
}

void KQPfUICheckoutCash::_ClearInput() {
    for (Piece& piece : _currentCashItems)
        ReturnToPool(piece.object);
    _currentCashItems.clear();
}

int KQPfUICheckoutCash::_AmountInCents() const {
    int cents = 0;
    for (const Piece& piece : _currentCashItems)
        cents += CashAmountOfInCent(piece.type);
    return cents;
}

float KQPfUICheckoutCash::_Amount() const {
    return AfxGlobal::RoundMoney(float(_AmountInCents()) / 100);
}

int KQPfUICheckoutCash::_ChangeInCents() const {
    // Truncation needs the slack: a difference of 6.6499996 would come out as 664 cents, and with
    // it becomes 665.
    return int((SubmittedCash() - TotalPrice() + kRoundingSlack) * 100);
}

KQCashType KQPfUICheckoutCash::_TypeOf(const KQPfUISimpleButton& button) {
    const auto* item = button.GetNode().Get<KQPfUICheckoutCashItem>();
    return item ? item->CashType() : KQCashType::None;
}

auto KQPfUICheckoutCash::_TutorialOrder() const -> std::optional<Buttons> {
    // With too little handed over there is no change to lead through. An exact payment gives an
    // empty order instead, which sends the hand straight to confirm.
    if (TotalPrice() > SubmittedCash())
        return std::nullopt;
    Buttons order;
    // Pieces already out lead the order, so that their count is also the position of the next
    // press.
    for (const Piece& piece : _currentCashItems)
        order.emplace_back(ButtonOf(piece.type));
    int centsLeft = _ChangeInCents() - _AmountInCents();
    // Each type repeats while it fits: with 665 cents owed and 500 out, 165 are left to fill. This
    // picks the largest pieces only if the types come in falling order, and each must be worth
    // more than zero for the inner loop to end.
    for (KQCashType type : DescriptorElement::GetAllCashTypes())
        for (const int cents = CashAmountOfInCent(type); cents <= centsLeft; centsLeft -= cents)
            order.emplace_back(ButtonOf(type));
    return order;
}

void KQPfUICheckoutCash::_FollowTutorial() {
    // A single step would not do: the player may lay another right piece, such as a 50 where a 100
    // was asked for, and that changes the rest of the order.
    if (std::optional<Buttons> order = _TutorialOrder())
        _ReplanTutorial(std::move(*order), CountOf(_currentCashItems));
}

bool KQPfUICheckoutCash::_IsAsRightAs(const KQPfUISimpleButton& pressed,
                                      const KQPfUISimpleButton&) const {
    const KQCashType type = _TypeOf(pressed);
    // With 665 cents owed and 600 out, a 50 is taken, as 650 still fits, and a 100 is refused.
    return type != KQCashType::None &&
           _AmountInCents() + CashAmountOfInCent(type) <= _ChangeInCents();
}

std::string KQPfUICheckoutCash::_WhatToPress(const KQPfUISimpleButton& expected) const {
    return Localized(terms::MessageCheckoutGiveFormat, CashStringOf(_TypeOf(expected)));
}
