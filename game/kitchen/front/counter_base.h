#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"
#include "game/kitchen/facility.h"

class KQPfCustomerTray;
class KQPfFurnitureInstallableArea;
class KQPfNPCCustomer;
class KQPfPosDeviceBase;
class KQPfTipBox;

/// Where customers order and pay. It keeps the one who is being served and what they offer; the
/// cashier judges the payment, and then clears it.
class KQPfCounterBase : public KQPfStaffOccupyFacilityBase {
public:
    // Set by the template. A kiosk needs none of these.
    Ref<KQPfPosDeviceBase> _posDevice;
    Ref<Node> _posTray;
    Ref<Node> _pointCashChangeTo;           ///< The middle of where change is laid.
    Ref<Node> _pointCashChangeFrom;         ///< The drawer.
    Vec2 _cashChangeHalfRange{0.1f, 0.1f};  ///< Metres along x and z.
    std::vector<Ref<KQPfFurnitureInstallableArea>> _installableAreaForBeverageMachine;
    Ref<KQPfTipBox> _tipBox;  ///< Optional.
    std::vector<Ref<Node>> _customerGoOutPoints;

    KQPfPosDeviceBase* PosDevice() const { return _posDevice; }
    Node* GetCashChangePointTo() const { return _pointCashChangeTo; }
    Node* GetCashChangePointFrom() const { return _pointCashChangeFrom; }
    Vec2 GetCashChangeHalfRange() const { return _cashChangeHalfRange; }
    const std::vector<Ref<KQPfFurnitureInstallableArea>>& InstallableAreaForBeverageMachine()
        const {
        return _installableAreaForBeverageMachine;
    }
    /// Null outside the range.
    Node* GetCustomerGoOutPoint(int pointIndex) const {
        return ElementOrDefault(_customerGoOutPoints, pointIndex);
    }

    /// Gives a customer who has no order id the next one. False while another is being served.
    bool PendingOrder_RegisterCustomer(KQPfNPCCustomer* customer);
    /// Their payment goes with them. False for anybody but the one who is being served.
    bool PendingOrder_UnregisterCustomer(KQPfNPCCustomer* customer);
    /// `cash` is what is handed over; 0 for a card.
    void PendingOrder_SubmitRequestPayment(KQPaymentType paymentType, float totalPrice, float cash);
    void ClearCustomer();

    KQPfNPCCustomer* PendingCustomer() const { return _pendingCustomer; }
    /// None until the customer has asked to pay.
    KQPaymentType PendingPaymentType() const { return _pendingPaymentType; }
    void SetPendingPaymentType(KQPaymentType type) { _pendingPaymentType = type; }
    float PendingPaymentTotalPrice() const { return _pendingPaymentTotalPrice; }
    float PendingPaymentCash() const { return _pendingPaymentCash; }

    // These do nothing without a tip jar. Its scale is fixed, so it takes no maximum.
    bool TipBox_HasTipBox() const { return _TipBox(); }
    /// There is one, and it shows.
    bool TipBox_IsValid() const;
    void TipBox_Show(bool show);
    void TipBox_SetCurrentTip(float tip);
    void TipBox_AddTip(float tip, Node* moneyFrom, bool byPlayer);

    // A tray of food that lies on the counter.
    KQPfCustomerTray* PeekCustomerTray() const { return _tray; }
    KQPfCustomerTray* PopupCustomerTray() { return std::exchange(_tray, nullptr); }
    bool PendingOrder_IsTrayHasStocks() const;
    bool PendingOrder_IsTrayItemClicked() const;
    void TryToShowTutorialHandForTapTray();

    void Cleanup() override;

protected:
    void _MyAwake() override;
    virtual KQPfTipBox* _TipBox() const { return _tipBox; }

    Lease<KQPfCustomerTray> _tray;

private:
    Lease<KQPfNPCCustomer> _pendingCustomer;
    KQPaymentType _pendingPaymentType = KQPaymentType::None;
    float _pendingPaymentTotalPrice = 0;
    float _pendingPaymentCash = 0;
};

/// A truck's order window.
class KQPfCounterFront : public KQPfCounterBase {};
