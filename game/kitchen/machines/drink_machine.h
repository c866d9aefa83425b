#pragma once

#include "game/kitchen/machines/machine.h"

class KQPfCustomerCupBase;
class KQPfEffectLiquidDrip;
class KQPfNPCCustomer;

/// One tap of a drink machine. It owns the cup that stands under it.
class KQPfMachineDrinkOutlet : public Component {
public:
    // Set by the template; both are optional.
    Ref<Node> _pointCup;
    Ref<KQPfEffectLiquidDrip> _effectLiquidDrip;

    /// False when a cup is there already.
    bool PushCup(KQPfCustomerCupBase* cup);
    KQPfCustomerCupBase* PopupCup(Node* parent);
    KQPfCustomerCupBase* PeekCup() const { return _cup; }
    void TryToStartFillCustomerCup();
    void TryToStopFillCustomerCup();
    void Cleanup();

private:
    Lease<KQPfCustomerCupBase> _cup;
};

/// A soda fountain at which customers serve themselves, one at a time. It has no stock and no
/// record. For a drink that it has no outlet for, its operations do nothing.
class KQPfMachineDrink : public KQPfMachineBase {
public:
    struct _KQOutletInfo {
        KQMenuType DrinkMenu = kNoMenu;
        Ref<KQPfMachineDrinkOutlet> Outlet;
    };

    // Set by the template.
    std::vector<_KQOutletInfo> _outletInfo;  ///< Of two for one drink, the first counts.

    void Cleanup() override;

    bool Customer_IsCustomerOccupying() const { return _occupyingCustomer; }
    /// Nothing while another is there.
    void Customer_Occupy(KQPfNPCCustomer* customer);
    void Customer_Unoccupy(KQPfNPCCustomer* customer);

    /// Under the outlet of the cup's drink; false when a cup is there already.
    bool PushCustomerCup(KQPfCustomerCupBase* cup, float durationPush);
    KQPfCustomerCupBase* PopupCustomerCup(KQMenuType drinkMenuType, Node* parent);
    void TryToStartFillCustomerCup(KQMenuType drinkMenuType);
    void TryToStopFillCustomerCup(KQMenuType drinkMenuType);

private:
    KQPfMachineDrinkOutlet* _OutletOf(KQMenuType drink) const;

    Lease<KQPfNPCCustomer> _occupyingCustomer;
};
