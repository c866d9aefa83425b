/*
 * Runs a small state machine that leaves None for WaitCustomer once more than a second has
 * gathered.
 */
#include "game/kitchen/front/kiosk.h"

namespace {
constexpr float kStartUpDuration = 1;
}

void KQPfKioskBase::Cleanup() {
    KQPfCounterBase::Cleanup();
    _TransitSimulationStatusTo(_KQCheckoutSimulationStatus::None);
}

void KQPfKioskBase::OnUpdate() {
    if (_checkoutSimulationStatus != _KQCheckoutSimulationStatus::None)
        return;
    _elapsed += Time::Delta();
    if (_elapsed > kStartUpDuration)
        _TransitSimulationStatusTo(_KQCheckoutSimulationStatus::WaitCustomer);
}

void KQPfKioskBase::_TransitSimulationStatusTo(_KQCheckoutSimulationStatus status) {
    _checkoutSimulationStatus = status;
    // Every transition restarts the clock, so a kiosk that was cleaned up waits its full second
    // again.
    _elapsed = 0;
}
