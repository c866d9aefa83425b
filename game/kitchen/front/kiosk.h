#pragma once

#include "game/kitchen/front/counter_base.h"

/// A counter at which customers order by themselves. It has no cashier and takes no tips.
class KQPfKioskBase : public KQPfCounterBase {
public:
    enum class _KQCheckoutSimulationStatus : int32_t { None, WaitCustomer, WaitCheckoutComplete };

    /// None for its first second.
    _KQCheckoutSimulationStatus CheckoutSimulationStatus() const {
        return _checkoutSimulationStatus;
    }

    bool CanStaffOccupy() const override { return false; }
    void Cleanup() override;

protected:
    KQPfTipBox* _TipBox() const override { return nullptr; }

private:
    void OnUpdate() override;
    void _TransitSimulationStatusTo(_KQCheckoutSimulationStatus status);

    float _elapsed = 0;
    _KQCheckoutSimulationStatus _checkoutSimulationStatus = _KQCheckoutSimulationStatus::None;
};
