#pragma once

#include "game/archive/truck/customer_waiting_menu.h"
#include "game/catalog/business_types.h"
#include "game/people/npc_base.h"

class KQAnimCustomer;
class KQCustomerWaitLine;
class KQPfCounterBase;
class KQPfCustomerChatDialog;
class KQPfCustomerTray;
class KQPfInteractableObjectBase;
class KQPfMachineBase;
class KQPfMenuObjectBase;
class KQPfMenuServeCustomerTrayOrBag;
class KQPfMenuServeTableTray;
class KQPfPaymentMethod;
class KQPfTableBase;

/// A customer, or a citizen who only passes by: what they have and what can be done with them.
/// Their behaviour tree takes every decision but how to pay. They own their bubble and all that
/// they carry.
class KQPfNPCCustomer : public KQPfNPCBase {
public:
    enum class KQCustomerStatus : int32_t {
        GoExit,
        Stroll,
        MovingInStore,
        WaitCounter,
        BuildOrder,
        Checkingout,
        WaitingMenu,
        EatInTable,
    };

    // Set by the template. One that lacks a reference never moves.
    Ref<Node> _pivot;
    KQCustomerType _customerType = KQCustomerType::None;
    Ref<Node> _rootTray;  ///< Where a counter's tray is held.
    Ref<KQAnimCustomer> _anim;
    bool _isFemale = false;  ///< Picks the voice.
    Vec3 _localPosChatDialogOrderMenu{0.284f, 1.6f, 0};
    Vec3 _localPosChatDialogTalk{0.284f, 1.7f, 0};
    Ref<Node> _rootForEatingFoodDisert;
    Ref<Node> _rootForEatingFoodDrink;
    Ref<KQPfPaymentMethod> _paymentMethod;  ///< The card or the cash in the hand.

    KQCustomerType CustomerType() const { return _customerType; }
    KQAnimCustomer* Anim() const { return _anim; }
    bool IsFemale() const { return _isFemale; }

    /// The order and its type are kept; the next order replaces them.
    void Cleanup() override;

    // The visit.
    void StartMoving(Node* startPoint, Node* exitPoint, bool canVisitStore);
    /// Takes over a saved order (its id, its truck, its menus and both tips), and waits for it.
    void RestoreWaitingOrder(const KQMenuWaitingCustomerData& waitingData);
    /// Leaves the customer manager's books, and goes back to the pool.
    void ReturnSelf();
    /// Not once they have been asked to pay, nor while they wait for their food.
    bool ShouldGoOutOnStoreClose() const;
    Vec3 GetPosition() const { return Position(); }
    void SetLookAt(Vec3 position) { GetNode().LookAt(position); }

    // What the tree keeps here.
    KQCustomerStatus CurrentStatus() const { return _currentStatus; }
    void SetCurrentStatus(KQCustomerStatus status) { _currentStatus = status; }
    void ForceTransitCustomerStatusTo(KQCustomerStatus status) { SetCurrentStatus(status); }
    Node* StartPoint() const { return _visit.startPoint; }
    Node* ExitPoint() const { return _visit.exitPoint; }
    Node* TargetDestination() const { return _visit.targetDestination; }
    void SetTargetDestination(Node* destination) { _visit.targetDestination = destination; }
    KQPfCounterBase* TargetCounter() const { return _visit.targetCounter; }
    void SetTargetCounter(KQPfCounterBase* counter);
    KQPfMachineBase* TargetDrinkMachine() const { return _visit.targetDrinkMachine; }
    void SetTargetDrinkMachine(KQPfMachineBase* machine);
    KQPfInteractableObjectBase* CurrentPurchasePlate() const { return _visit.purchasePlate; }
    void SetCurrentPurchasePlate(KQPfInteractableObjectBase* plate);
    KQCustomerWaitLine* CurrentWaitLine() const { return _visit.waitLine; }
    void SetCurrentWaitLine(KQCustomerWaitLine* line);
    KQPfTableBase* CurrentTableToEat() const { return _visit.tableToEat; }
    void SetCurrentTableToEat(KQPfTableBase* table);
    int CurrentTableChairIndex() const { return _visit.tableChairIndex; }
    void SetCurrentTableChairIndex(int index) { _visit.tableChairIndex = index; }
    /// Seconds; drawn anew for each visit.
    float EatingDurationAtTable() const { return _eatingDurationAtTable; }
    void SetEatingDurationAtTable(float seconds) { _eatingDurationAtTable = seconds; }

    // The order.
    /// 0 until a counter has given one.
    uint64_t CurrentCustomerOrderID() const { return _visit.orderID; }
    void SetCustomerOrderID(uint64_t id) { _visit.orderID = id; }
    KQFoodTruckType TargetFoodTruckType() const { return _targetFoodTruckType; }
    void SetTargetFoodTruck(KQFoodTruckType type) { _targetFoodTruckType = type; }
    const std::vector<KQMenuType>& GetMenuToOrder() const { return _menuToOrder; }
    void SetMenuToOrder(std::vector<KQMenuType> menus) { _menuToOrder = std::move(menus); }
    /// Known once the tray or the bag has been taken.
    KQCustomerOrderType GetCurrentOrderType() const { return _currentCustomerOrderType; }
    bool HasDrinkMenu() const;
    /// The same menus in any order; never for an empty list, nor for one with a menu twice.
    static bool _CompareTwoMenu(const std::vector<KQMenuType>& a, const std::vector<KQMenuType>& b);

    // Paying.
    /// Chooses card or cash, holds it out, shows the order and submits the payment to the counter.
    /// The token can be tapped only when the player asks.
    void RequestPayment(float totalPrice, KQPfCounterBase* counter, bool requestByPlayer);
    /// Pays by card, and leaves no tip at the counter.
    void Kiosk_NotifyReady(float totalPrice, KQPfCounterBase* counter);
    bool DidPaymentComplete() const { return _visit.didPaymentComplete; }
    /// True also puts the token away.
    void SetDidPaymentComplete(bool complete);
    float TipOnCounter() const { return _visit.tipOnCounter; }
    void SetTipOnCounter(float tip) { _visit.tipOnCounter = tip; }
    float TipOnTable() const { return _visit.tipOnTable; }
    void SetTipOnTable(float tip) { _visit.tipOnTable = tip; }
    /// Once a visit, and only into a tip box that is there. It is saved.
    void TryToLeaveCounterTip(KQPfCounterBase* counter, bool byPlayer);
    /// For the first three payments.
    void TryToShowTutorialHandClickForPayment();
    void PlaySfxPaymentResult(bool success) const;
    void PlaySfxPaymentResultWityJoy() const;

    // The token. Without one these do nothing, and give None and false.
    KQPaymentType PaymentMethod_GetMethod() const;
    void PaymentMethod_SetMethod(KQPaymentType type);
    void PaymentMethod_Show();
    void PaymentMethod_Hide();
    void PaymentMethod_ShowOutline(bool show);
    void PaymentMethod_SetInteractable(bool interactable);
    bool PaymentMethod_IsTapped() const;
    void PaymentMethod_ForceTap();
    /// Shown and raised over the counter, where the player can see and tap it: the hand comes up
    /// a moment after the payment is asked for.
    bool PaymentMethod_IsHeldOut() const;
    /// The own node without a token.
    virtual Node& GetParentHandOfPaymentMethod() const;

    // Carrying.
    /// A tray goes between both hands, a bag into the right. False while one is carried already.
    bool PerformMenuServing(KQPfMenuServeCustomerTrayOrBag& trayOrBag,
                            KQCustomerOrderType orderType);
    /// Swaps a carried tray for a bag.
    void ChangeOrderTypeToGo();
    /// Both give null unless a tray is carried to eat here.
    KQPfMenuServeTableTray* PopupCustomerTray(Node* parent);
    KQPfMenuServeCustomerTrayOrBag* PeekCustomerTray() const;
    /// A counter's tray, in place of an earlier one.
    void PushCustomerTray(KQPfCustomerTray& tray);
    bool IsLeftHandFull() const;
    bool IsRightHandFull() const;

    // Eating.
    /// False for null, and while something else is being eaten.
    bool PushEatingFood(KQPfMenuObjectBase* food, bool playAnim);
    KQPfMenuObjectBase* PopupEatingFood();

    // One bubble at a time, for three seconds.
    virtual void ShowChatDialogRecipe(const std::vector<KQMenuType>& menus);
    void ShowChatDialogTalk(KQCustomerTalkType talkType);
    void HideChatDialogRecipeWith();

    void InvokeAnim(KQNPCAnimType animType) override;
    /// Reaches low, straight or high, by the item's height in the world.
    void InvokeAnimPickUp(Vec3 pickupItemPosition);
    void InvokeAnimWaitInCounter() { InvokeAnim(KQNPCAnimType::Customer_IdleNormal); }

protected:
    void _MyAwake() override;
    void _MyStart() override;

    virtual void _OnShowPaymentPassover(KQPaymentType type, bool isRequestByPlayer);
    virtual void _OnShowKioskCheckout();

private:
    /// All that is forgotten on the way back to the pool.
    struct Visit {
        Ref<Node> startPoint;
        Ref<Node> exitPoint;
        Ref<Node> targetDestination;
        Ref<KQPfCounterBase> targetCounter;
        Ref<KQPfMachineBase> targetDrinkMachine;
        Lease<KQPfInteractableObjectBase> purchasePlate;
        Ref<KQCustomerWaitLine> waitLine;
        Lease<KQPfTableBase> tableToEat;
        int tableChairIndex = -1;
        uint64_t orderID = 0;
        bool didPaymentSubmit = false;
        bool didPaymentComplete = false;
        bool tipOnCounterHandled = false;
        float tipOnCounter = 0;
        float tipOnTable = 0;
    };

    void _DrawEatingDuration();
    /// The one that shows, or a new one at that place.
    KQPfCustomerChatDialog* _ChatDialogAt(Vec3 localPosition);

    Visit _visit;
    KQCustomerStatus _currentStatus = KQCustomerStatus::Stroll;
    float _eatingDurationAtTable = 5;
    KQFoodTruckType _targetFoodTruckType = KQFoodTruckType::None;
    std::vector<KQMenuType> _menuToOrder;
    KQCustomerOrderType _currentCustomerOrderType = KQCustomerOrderType::None;
    Lease<KQPfCustomerChatDialog> _chatDialog;
    Lease<KQPfCustomerTray> _customerTray;
    Lease<KQPfMenuServeCustomerTrayOrBag> _customerTrayOrBagRef;
    Lease<KQPfMenuObjectBase> _currentEatingFood;
};

using KQCustomerStatus = KQPfNPCCustomer::KQCustomerStatus;

/// The unseen customer of a delivery counter. It needs nothing else on its node, and shows nothing.
class KQPfNPCCustomerDummy : public KQPfNPCCustomer {
public:
    Node& GetParentHandOfPaymentMethod() const override { return GetNode(); }
    void ShowChatDialogRecipe(const std::vector<KQMenuType>&) override {}
    void InvokeAnim(KQNPCAnimType) override {}

protected:
    void _MyAwake() override {}
    void _MyStart() override {}
    void _OnShowPaymentPassover(KQPaymentType, bool) override {}
};
