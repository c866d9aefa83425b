/*
 * Sells the next level of a branch or of a work speed. Both functions read the saved level, add
 * one, refuse past the highest, compare the price with the money, and then save and charge. A
 * refusal returns before the transaction begins, so it changes neither the level nor the money.
 */
#include "game/ui/phone/upgrades.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/core/wallet.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"

namespace {

UpgradeResult RefuseAtMaximum() {
    Hub().UtilShowInformMessageWithLocalizedKey(terms::TextReachedMaxLevel, 1);
    return UpgradeResult::Unavailable;
}

}  // namespace

UpgradeResult TryToUpgradeBranch(KQCityType branch) {
    ArchiveBranchWrapper* records = Archives().BranchDataOf(branch);
    if (!records)
        return UpgradeResult::Unavailable;
    // This is the level to buy, not the present one: with a highest level of 4, a saved 3 gives 4
    // and passes, while a saved 4 gives 5 and is refused.
    const int level = records->GlobalData().GetCurrentBranchSectionLevel() + 1;
    if (level > Tables().Branch.GetMaxBranchUpgradeLevel())
        return RefuseAtMaximum();
    const float price = Tables().Branch.PriceForUpgrade(branch, level);
    if (!CanPay(price))
        return UpgradeResult::NotEnoughMoney;
    // Lives until the function returns, so that the new level and the payment both fall within its
    // scope.
    const ArchiveTransaction purchase;
    records->GlobalData().SetCurrentBranchSectionLevel(level, true);
    ChangeMoneyWithEffect(-price);
    return UpgradeResult::Bought;
}

UpgradeResult TryToUpgradeWorkSpeed(KQWorkSpeedType type) {
    if (type == KQWorkSpeedType::None)
        return UpgradeResult::Unavailable;
    const int level = Archives().WorkSpeed().GetWorkSpeedLevel(type) + 1;
    if (level > Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type))
        return RefuseAtMaximum();
    const float price = Tables().WorkingSpeed.PriceForUpgrade(type, level);
    // At a price of 100, money of 100 is turned down and 101 buys.
    if (price >= Archives().Items().Money())
        return UpgradeResult::NotEnoughMoney;
    const ArchiveTransaction purchase;
    Archives().WorkSpeed().SetWorkSpeedLevel(type, level, true);
    ChangeMoneyWithEffect(-price);
    return UpgradeResult::Bought;
}
