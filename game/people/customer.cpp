/*
 * Keeps the state of one customer through a visit: where they head, what they ordered, carry and
 * eat, and what their bubble shows. StartMoving opens the visit and restarts the behaviour tree;
 * Cleanup ends it on the way back to the pool and leaves the object ready for the next one.
 * Serving, swapping and handing over food share one reference to the carried tray or bag, and the
 * order type tells which of the two it is.
 */
#include "game/people/customer.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/chance.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/customer_tray.h"
#include "game/kitchen/front/payment_method.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/people/animation/anim_customer.h"
#include "game/people/animation/body_point_manager.h"
#include "game/people/chat_dialog.h"
#include "game/store/game_manager.h"
#include "game/store/points/wait_line.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

#include <set>

namespace {
constexpr float kAcceleration = 4;
constexpr float kBubbleDuration = 3;
// Heights in metres.
constexpr float kLowReach = 0.8f;
constexpr float kHighReach = 1.2f;
}  // namespace

// The chain stops at the first reference that is not wired. The agent and the tree are then never
// looked up, so both stay null and the calls that would move this customer do nothing.
void KQPfNPCCustomer::_MyAwake() {
    if (Wired(_pivot) && Wired(_customerType) && Wired(_rootTray) && Wired(_anim) &&
        Wired(_paymentMethod) && Wired(_rootForEatingFoodDisert) && Wired(_rootForEatingFoodDrink))
        _FindAgentAndTree();
}

void KQPfNPCCustomer::_MyStart() {
    if (_navAgent) {
        _navAgent->speed = Tables().StoreOption.CustomerMoveSpeed;
        _navAgent->acceleration = kAcceleration;
    }
    _DrawEatingDuration();
}

void KQPfNPCCustomer::_DrawEatingDuration() {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    // Blends linearly between the two bounds: with 4 and 8 seconds, a draw of 0.25 gives 5.
    _eatingDurationAtTable = Lerp(option.EatingDurationAtTableMin, option.EatingDurationAtTableMax,
                                  RandomGenerator::value());
}

void KQPfNPCCustomer::Cleanup() {
    KQPfNPCBase::Cleanup();
    _Halt();
    // One assignment puts back every default of Visit, among them chair index -1, order 0 and the
    // cleared payment and tip flags. A field added to Visit is reset here without further code.
    _visit = {};
    _currentStatus = KQCustomerStatus::Stroll;
    _DrawEatingDuration();

    HideChatDialogRecipeWith();
    if (_paymentMethod)
        _paymentMethod->Cleanup();
    ReturnToPool(_customerTray);
    ReturnToPool(_currentEatingFood);
    if (_bodyPointManager)
        _bodyPointManager->Cleanup();
    // PerformMenuServing refuses while this is set, so a leftover would block the next visit's
    // food. Clearing it also makes the kept order type harmless: PeekCustomerTray gives null
    // whatever the type says.
    _customerTrayOrBagRef = nullptr;
    InvokeAnim(KQNPCAnimType::Customer_Upper_None);
}

void KQPfNPCCustomer::StartMoving(Node* startPoint, Node* exitPoint, bool canVisitStore) {
    // Status and both points are written before the tree restarts, so its first step already finds
    // them. Someone who may not visit starts at GoExit.
    _currentStatus = canVisitStore ? KQCustomerStatus::Stroll : KQCustomerStatus::GoExit;
    _visit.startPoint = startPoint;
    _visit.exitPoint = exitPoint;
    _RestartTree();
    EnableMovable(true);
}

// The payment flags stay as they are. Call this after StartMoving, if both are used, because
// StartMoving overwrites the WaitingMenu status.
void KQPfNPCCustomer::RestoreWaitingOrder(const KQMenuWaitingCustomerData& waitingData) {
    _visit.orderID = waitingData.OrderID;
    _visit.tipOnCounter = waitingData.TipOnCounter;
    _visit.tipOnTable = waitingData.TipOnTable;
    _targetFoodTruckType = waitingData.OrderedFoodTruckType;
    _menuToOrder = waitingData.OrderedMenu;
    _currentStatus = KQCustomerStatus::WaitingMenu;
}

void KQPfNPCCustomer::ReturnSelf() { GameManager().Customer().RemoveCustomer(this); }

bool KQPfNPCCustomer::ShouldGoOutOnStoreClose() const {
    // The status check also covers a restored order, for which neither payment flag has been set.
    return !_visit.didPaymentSubmit && !_visit.didPaymentComplete &&
           _currentStatus != KQCustomerStatus::WaitingMenu;
}

void KQPfNPCCustomer::SetTargetCounter(KQPfCounterBase* counter) { _visit.targetCounter = counter; }

void KQPfNPCCustomer::SetTargetDrinkMachine(KQPfMachineBase* machine) {
    _visit.targetDrinkMachine = machine;
}

void KQPfNPCCustomer::SetCurrentPurchasePlate(KQPfInteractableObjectBase* plate) {
    _visit.purchasePlate = plate;
}

void KQPfNPCCustomer::SetCurrentWaitLine(KQCustomerWaitLine* line) { _visit.waitLine = line; }

void KQPfNPCCustomer::SetCurrentTableToEat(KQPfTableBase* table) { _visit.tableToEat = table; }

bool KQPfNPCCustomer::HasDrinkMenu() const {
    return std::ranges::any_of(_menuToOrder, KQInteractableType::IsMenuTypeDrink);
}

bool KQPfNPCCustomer::_CompareTwoMenu(const std::vector<KQMenuType>& a,
                                      const std::vector<KQMenuType>& b) {
    // Each menu of the first list uses up its match in the set. {A, B} against {B, A} passes; {A,
    // A} against {A, A} fails, since the set holds A once and the second erase removes nothing.
    std::set<KQMenuType> unmatched(b.begin(), b.end());
    return !a.empty() && a.size() == b.size() &&
           std::ranges::all_of(a, [&](KQMenuType menu) { return unmatched.erase(menu) > 0; });
}

bool KQPfNPCCustomer::PerformMenuServing(KQPfMenuServeCustomerTrayOrBag& trayOrBag,
                                         KQCustomerOrderType orderType) {
    // A refusal changes neither the carried object nor the order type.
    if (_customerTrayOrBagRef || !_bodyPointManager)
        return false;
    _customerTrayOrBagRef = trayOrBag;
    _currentCustomerOrderType = orderType;
    const bool isTray = orderType == KQCustomerOrderType::ForHere;
    _bodyPointManager->PushObject(isTray ? KQBodyPointType::Waist : KQBodyPointType::RightHand,
                                  trayOrBag, true);
    return true;
}

void KQPfNPCCustomer::ChangeOrderTypeToGo() {
    // This check has to precede the change of type, after which PeekCustomerTray would give null.
    // A carried tray also means that PerformMenuServing found a body point manager, so it is used
    // below without a test.
    if (!PeekCustomerTray())
        return;
    _currentCustomerOrderType = KQCustomerOrderType::ToGo;
    _bodyPointManager->Cleanup();
    _customerTrayOrBagRef =
        Pool().PopupObject<KQPfDeliveryBag>(PoolId::KQPfDeliveryBag, &GetNode());
    if (_customerTrayOrBagRef)
        _bodyPointManager->PushObject(KQBodyPointType::RightHand, *_customerTrayOrBagRef, false);
}

KQPfMenuServeTableTray* KQPfNPCCustomer::PopupCustomerTray(Node* parent) {
    // With a bag or empty hands the waist is not touched. The local pointer is kept because the
    // member is cleared before the result is compared; if nothing comes off the waist, the member
    // stays set.
    KQPfMenuServeCustomerTrayOrBag* carried = PeekCustomerTray();
    const auto* taken =
        carried ? _bodyPointManager->PopupObject(KQBodyPointType::Waist, parent) : nullptr;
    if (!taken)
        return nullptr;
    _customerTrayOrBagRef = nullptr;
    return taken == carried ? As<KQPfMenuServeTableTray>(carried) : nullptr;
}

KQPfMenuServeCustomerTrayOrBag* KQPfNPCCustomer::PeekCustomerTray() const {
    const bool eatsHere = _currentCustomerOrderType == KQCustomerOrderType::ForHere;
    return eatsHere ? _customerTrayOrBagRef.Get() : nullptr;
}

void KQPfNPCCustomer::PushCustomerTray(KQPfCustomerTray& tray) {
    // This tray is separate from the one of PerformMenuServing: it hangs from _rootTray, bypasses
    // the body points, and is returned to the pool here or in Cleanup.
    ReturnToPool(_customerTray);
    _customerTray = tray;
    tray.SetObjectParent(_rootTray);
    tray.DOLocalReset(true, true, true);
    tray.SetInteractable(false);
}

bool KQPfNPCCustomer::IsLeftHandFull() const {
    return _bodyPointManager && _bodyPointManager->IsBodyFull(KQBodyPointType::LeftHand);
}

bool KQPfNPCCustomer::IsRightHandFull() const {
    return _bodyPointManager && _bodyPointManager->IsBodyFull(KQBodyPointType::RightHand);
}

bool KQPfNPCCustomer::PushEatingFood(KQPfMenuObjectBase* food, bool playAnim) {
    if (!food || _currentEatingFood)
        return false;
    const bool isDrink = IsMenuTypeDrink(food->MenuType());
    _currentEatingFood = food;
    food->SetObjectParent(isDrink ? _rootForEatingFoodDrink : _rootForEatingFoodDisert);
    food->DO_LocalReset(0, kPlacingDuration, true, true);
    if (playAnim)
        InvokeAnim(isDrink ? KQNPCAnimType::Customer_Upper_Drinking
                           : KQNPCAnimType::Customer_Upper_Eating);
    return true;
}

KQPfMenuObjectBase* KQPfNPCCustomer::PopupEatingFood() {
    // Empties the slot in the same step, so Cleanup no longer returns this food to the pool and
    // PushEatingFood accepts the next one.
    return std::exchange(_currentEatingFood, nullptr);
}

KQPfCustomerChatDialog* KQPfNPCCustomer::_ChatDialogAt(Vec3 localPosition) {
    // The position counts only for a new bubble. A talk line that reuses an open order bubble is
    // shown at that bubble's place, not at its own.
    if (!_chatDialog)
        _chatDialog = PopChatDialog(GetNode(), localPosition);
    return _chatDialog;
}

void KQPfNPCCustomer::ShowChatDialogRecipe(const std::vector<KQMenuType>& menus) {
    if (KQPfCustomerChatDialog* bubble = _ChatDialogAt(_localPosChatDialogOrderMenu))
        bubble->ShowChatDialogMenu(menus, nullptr, kBubbleDuration);
}

void KQPfNPCCustomer::ShowChatDialogTalk(KQCustomerTalkType talkType) {
    const KQStaticDataCustomerTalk& talks = Tables().CustomerTalk;
    // Converted first, because text, emoji chance and sprite are all looked up by the converted
    // type. An empty text leaves before a bubble is opened.
    talkType = talks.GetConvertedTalkType(talkType);
    const std::string text = KQLocaleHandler::CustomerTalkOf(talkType);
    if (text.empty())
        return;
    const bool withEmoji = AfxGlobal::CheckProbability(talks.GetEmojiShowPossibilityOf(talkType));
    if (KQPfCustomerChatDialog* bubble = _ChatDialogAt(_localPosChatDialogTalk))
        bubble->ShowChatDialogTalk(text, withEmoji ? talks.GetEmojiSpriteOf(talkType) : nullptr,
                                   nullptr, kBubbleDuration);
}

void KQPfNPCCustomer::HideChatDialogRecipeWith() { ReturnToPool(_chatDialog); }

void KQPfNPCCustomer::InvokeAnim(KQNPCAnimType animType) {
    if (_anim)
        _anim->InvokeAnim(animType);
}

void KQPfNPCCustomer::InvokeAnimPickUp(Vec3 pickupItemPosition) {
    // Both limits belong to the middle reach: 0.7 is low, 0.8 and 1.2 are middle, 1.3 is high.
    if (pickupItemPosition.y < kLowReach)
        InvokeAnim(KQNPCAnimType::Customer_PickUpLow);
    else if (pickupItemPosition.y > kHighReach)
        InvokeAnim(KQNPCAnimType::Customer_PickUpHigh);
    else
        InvokeAnim(KQNPCAnimType::Customer_PickUpMiddle);
}
