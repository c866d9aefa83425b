// The store's experience and the day's figures.
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/economy.h"
#include "game/core/events.h"
#include "game/core/money.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/flow/store_day/restoration.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/tables/static_data.h"

namespace {

// Zero in both fields means no reward.
struct LevelReward {
    int energy = 0;
    float money = 0;
};

// The reward grows in a straight line from level 2, which earns just the base; below that there is
// none. Energy is summed as a float and then cut to a whole number: with a base of 10 and a step
// of 2.5, level 5 is three steps up, so 17.5 becomes 17.
LevelReward CalculateRewardByStoreLevelUpgrade(int storeLevel) {
    if (storeLevel < 2)
        return {};
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    const auto steps = float(storeLevel - 2);
    return {int(float(option.RewardEnergyBase) + option.RewardEnergyIncreaseStep * steps),
            option.RewardMoneyBase + option.RewardMoneyIncreaseStep * steps};
}

/// The reward is saved with the level, and reaches the counters when its dialog hands it over:
/// whatever else changes the money meanwhile, the counters show it without the reward.
void Credit(LevelReward reward) {
    // A negative table result counts as zero, so a level-up can't take anything away. Announce
    // applies the same floor, which keeps the amount held back here equal to the amount handed
    // over later.
    reward.energy = std::max(reward.energy, 0);
    reward.money = std::max(reward.money, 0.0f);
    ArchiveItems& items = Archives().Items();
    items.SetEnergy(items.Energy() + reward.energy);
    items.SetMoney(AfxGlobal::RoundMoney(items.Money() + reward.money));
    items.Save();
    HoldBackFromScreen(reward.money, reward.energy);
}

// Releases what Credit held back. The caller still has the reward as calculated, so the floor at
// zero is applied again.
void Announce(LevelReward reward) {
    HandOverOnScreen(std::max(reward.money, 0.0f), std::max(reward.energy, 0));
}

}  // namespace

void KQTaskMyGameMain::AddStoreExpByServing(KQWorkedBy workedBy, int servingCount) {
    ArchiveStatus& status = Archives().Status();
    // While the count is below zero, servings only raise it and earn no experience, even the one
    // that crosses zero: at -2, a serving of 3 leaves 1 and still returns here.
    if (status.TotalCheckoutCount < 0) {
        status.TotalCheckoutCount += servingCount;
        status.Save();
        return;
    }
    const float exp = AfxNumberBalancing::StoreLevel_GetExpFromCheckoutCount(servingCount) *
                      Archives().Util_GetXPBoostMultiplier();
    if (exp <= 0)
        return;
    // A new level and its reward reach the disk together.
    const ArchiveTransaction experience;
    if (int level = 0; status.BusinessLevel_AddAndTryToUpgrade(workedBy, exp, true, level))
        _OnStoreLevelUp(level, exp);
    else if (_levelUpsUnread > 0)
        _parentLevel->UIDayAndTime_StoreLevel_SetFull(true, exp);
    else
        _parentLevel->UIDayAndTime_StoreLevel_Refresh(true, exp);
}

void KQTaskMyGameMain::_OnStoreLevelUp(int level, float exp) {
    UserTask_ProcessComplete(KQTask::Task_UpgradeStoreLevel, {.number = level});
    const LevelReward reward = CalculateRewardByStoreLevelUpgrade(level);
    Credit(reward);
    // The bar stays full, at the level before, until the news has been read: the player meets the
    // new level and its reward together.
    ++_levelUpsUnread;
    _parentLevel->UIDayAndTime_StoreLevel_SetFull(true, exp);
    ShowWhenHandsFree(
        {this,
         [this, level, reward] {
             // Runs when the dialog closes, or at once if no dialog could be made. Either way the
             // unread count drops and the held-back reward reaches the counters.
             const auto onExit = [this, level, reward] {
                 _OnLevelUpRead(level);
                 Announce(reward);
                 restoration::LoadTipBoxes();
             };
             auto* dialog =
                 Pool().PopupObject<KQPfUIStoreLevelUpgraded>(PoolId::KQPfUIStoreLevelUpgraded);
             if (!dialog)
                 return onExit();
             dialog->ShowDialogBox(level, reward.energy, reward.money, false, true, {this, onExit});
         }},
        KQPopupPlace::BetweenTasks);
}

// With two level-ups unread, closing the first leaves one, so the bar shows just the level that
// was read about; closing the second leaves none, and the bar returns to the real progress.
void KQTaskMyGameMain::_OnLevelUpRead(int level) {
    _levelUpsUnread = std::max(_levelUpsUnread - 1, 0);
    if (_levelUpsUnread > 0)
        _parentLevel->UIDayAndTime_StoreLevel_ShowLevelReached(level);
    else
        _parentLevel->UIDayAndTime_StoreLevel_Refresh(true, 0);
}

void KQTaskMyGameMain::DailyReport_AddIncomeForSales(KQFoodTruckType truck, KQMenuType soldType,
                                                     bool updateArchive) {
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(soldType);
    Archives().DailyReport().AddIncomeForSales(truck, price, updateArchive);
}

void KQTaskMyGameMain::DailyReport_AddCustomerCount(KQFoodTruckType truck, bool updateArchive) {
    Archives().DailyReport().AddCustomerCount(truck, updateArchive);
}

// A delivery order is booked as one customer, so a caller that also adds a customer for the same
// order would count it twice.
void KQTaskMyGameMain::DailyReport_AddDeliveryOrderCount(KQFoodTruckType truck,
                                                         bool updateArchive) {
    DailyReport_AddCustomerCount(truck, updateArchive);
}
