/*
 * Forwards money and energy granted by the offers as events of the page, provided that the offers
 * are wired.
 */
#include "game/order_app/bank_pages.h"

#include "game/ui/phone/bank_offers.h"

void KQPfUIOrderAppPageBankBank::_MyAwake() {
    using enum KQCityChangeEventType;
    if (!Wired(_offers))
        return;
    _offers->OnMoneyGranted = {this, [this](float money) { _Raise(OrderApp_MoneyEarning, money); }};
    _offers->OnEnergyGranted = {this,
                                [this](int energy) { _Raise(OrderApp_EnergyEarning, energy); }};
}
