#include "game/core/wallet.h"

#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/core/money.h"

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
