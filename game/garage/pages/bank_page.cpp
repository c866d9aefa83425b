/*
 * Passes each gain from the video offers to the game's events and to the effect receiver, if there
 * is one; it changes no balance itself.
 */
#include "game/garage/pages/bank_page.h"

#include "game/core/events.h"
#include "game/ui/phone/bank_offers.h"

void KQPfUIGarageMenuAppPageBank::_MyAwake() {
    if (!Wired(_offers))
        return;
    // The broadcast goes out whether or not a receiver is set; without one, only that part is
    // skipped.
    _offers->OnMoneyGranted = {this, [this](float money) {
                                   Events().Broadcast(events::kMoneyEarningEffect, money);
                                   if (_evt_managingAppEffect)
                                       _evt_managingAppEffect->OnEffect_MoneyEarned(money);
                               }};
    _offers->OnEnergyGranted = {this, [this](int energy) {
                                    Events().Broadcast(events::kEnergyEarningEffect, energy);
                                    if (_evt_managingAppEffect)
                                        _evt_managingAppEffect->OnEffect_EnergyEarned(energy);
                                }};
}
