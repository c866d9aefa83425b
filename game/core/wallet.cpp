/*
 * Changes the saved money and works out what the counters show. The saved total is the truth; an
 * amount held back in memory is subtracted for display only. With 50 saved and 10 held back the
 * counters show 40, and handing over the 10 brings them to 50 without touching the record.
 */
#include "game/core/wallet.h"

#include "engine/core/services.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/money.h"

namespace {

/// Saved, and not yet on the counters.
struct HeldBack {
    float money = 0;
    int energy = 0;
};

// Whole cents compare exactly, where two floats for the same price may differ in their last
// digits.
long Cents(float money) { return std::lround(double(money) * 100); }

}  // namespace

void ChangeMoney(float change) {
    ArchiveItems& items = Archives().Items();
    items.SetMoney(AfxGlobal::RoundMoney(items.Money() + change));
    items.Save();
    Events().Broadcast(events::kMoneyChanged, items.Money());
}

void ChangeMoneyWithEffect(float change) {
    ChangeMoney(change);
    Events().Broadcast(events::kMoneyEarningEffect, change);
}

bool CanPay(float price) { return Cents(price) <= Cents(Archives().Items().Money()); }

float MoneyOnScreen() {
    return AfxGlobal::RoundMoney(Archives().Items().Money() - PerEngine<HeldBack>().money);
}

int EnergyOnScreen() { return Archives().Items().Energy() - PerEngine<HeldBack>().energy; }

void HoldBackFromScreen(float money, int energy) {
    HeldBack& held = PerEngine<HeldBack>();
    held.money += money;
    held.energy += energy;
}

void HandOverOnScreen(float money, int energy) {
    HeldBack& held = PerEngine<HeldBack>();
    // Rounding clears the float remainder, so that the money can come back to exactly 0, which
    // HandOverAllOnScreen tests for. Both amounts are reduced before the broadcasts, so a listener
    // that asks for the figures on screen gets the new ones.
    held.money = AfxGlobal::RoundMoney(held.money - money);
    held.energy -= energy;
    Events().Broadcast(events::kEnergyChanged, Archives().Items().Energy());
    Events().Broadcast(events::kMoneyChanged, Archives().Items().Money());
    if (energy != 0)
        Events().Broadcast(events::kEnergyEarningEffect, energy);
    if (money != 0)
        Events().Broadcast(events::kMoneyEarningEffect, money);
}

void HandOverAllOnScreen() {
    const HeldBack held = PerEngine<HeldBack>();
    if (held.money != 0 || held.energy != 0)
        HandOverOnScreen(held.money, held.energy);
}
