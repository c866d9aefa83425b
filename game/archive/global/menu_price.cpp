#include "game/archive/global/menu_price.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/tables/static_data.h"

void ArchiveFoodTruckMenuPrice::KQMenuPriceInfo::Transfer(ArchiveStream& io) {
    io(CurrentPrice, PreviousMaxPrice, PreviousMaxPaidEnergy);
}

void ArchiveFoodTruckMenuPrice::_OnClear() {
    _menuAcquired.Clear();
    _menuPrices.Clear();
}

void ArchiveFoodTruckMenuPrice::_Transfer(ArchiveStream& io) {
    using record_bounds::Menus;
    io(AtMost(Menus(), _menuAcquired), AtMost(Menus(), _menuPrices), _reserved);
}

bool ArchiveFoodTruckMenuPrice::IsMenuAcquired(KQMenuType menu) const {
    // Every recipe of a truck's kind comes licensed with it, saved or not, so that no recipe of a
    // bought truck is left unsold; only drinks are acquired one by one.
    return FoodTruckKindForMenu(MenuKindOf(menu)) != KQFoodTruckKind::None ||
           _menuAcquired.Contains(menu);
}

void ArchiveFoodTruckMenuPrice::AcquireMenu(KQMenuType menu, bool updateArchive) {
    if (menu == kNoMenu)
        return;
    _menuAcquired[menu] = 0;
    _SaveIf(updateArchive);
}

void ArchiveFoodTruckMenuPrice::UtilTryUnlockAllDefaultMenu(bool updateArchive) {
    bool changed = false;
    for (const KQMenuType menu : KQInteractableType::GetAllDefaultAcquiredMenus())
        changed |= !IsMenuAcquired(menu) && _menuAcquired.Add(menu, 0);
    _Commit(changed, updateArchive);
}

std::vector<KQMenuType> ArchiveFoodTruckMenuPrice::GetAllAcquiredMenus() const {
    return _menuAcquired.Keys();
}

std::vector<KQMenuType> ArchiveFoodTruckMenuPrice::GetAllAcquiredMenusFor(
    KQFoodTruckKind foodTruckKind) const {
    std::vector<KQMenuType> menus = GetAllMenuTypesFor(foodTruckKind);
    std::erase_if(menus, [this](KQMenuType menu) { return !IsMenuAcquired(menu); });
    return menus;
}

float ArchiveFoodTruckMenuPrice::GetDefaultPriceOf(KQMenuType menu) const {
    if (menu == kNoMenu)
        return 0;
    return Tables().MenuInfo.Util_AllIngredientPriceFor(menu) *
           Tables().MenuPriceOption.GlobalMarketPriceMultiplier;
}

float ArchiveFoodTruckMenuPrice::GetPriceOf(KQMenuType menu) const {
    const KQMenuPriceInfo* price = _menuPrices.Find(menu);
    if (!price || !std::isfinite(price->CurrentPrice))
        return GetDefaultPriceOf(menu);
    // The price card sets none above this; an edited file is brought back under it, so that no
    // sale pays more than the card allows, nor a customer is paid to buy.
    const float cost = Tables().MenuInfo.Util_AllIngredientPriceFor(menu);
    return std::clamp(price->CurrentPrice, 0.0f,
                      std::max(Tables().MenuPriceOption.MaxPriceOf(menu, cost), 0.0f));
}

bool ArchiveFoodTruckMenuPrice::IsPriceSet(KQMenuType menu) const {
    return _menuPrices.Contains(menu);
}

void ArchiveFoodTruckMenuPrice::SetPriceOf(KQMenuType menu, float price, bool updateArchive) {
    KQMenuPriceInfo& info = _menuPrices[menu];
    info.CurrentPrice = price;
    info.PreviousMaxPrice = std::max(info.PreviousMaxPrice, price);
    _SaveIf(updateArchive);
}

int ArchiveFoodTruckMenuPrice::GetPreviousMaxPaidEnergy(KQMenuType menu) const {
    return FindOrBlank(_menuPrices, menu).PreviousMaxPaidEnergy;
}

void ArchiveFoodTruckMenuPrice::AddPaidEnergyOf(KQMenuType menu, int paidEnergy,
                                                bool updateArchive) {
    _menuPrices[menu].PreviousMaxPaidEnergy += paidEnergy;
    _SaveIf(updateArchive);
}
