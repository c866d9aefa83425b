/*
 * Works out sale prices by multiplying a menu's cost, and converts energy to and from waiting time
 * and money. Both tables use a menu's own row where one applies and global values otherwise, but
 * they choose among duplicate rows differently: the last one holds for multipliers, the first one
 * with a rate above 0 for energy.
 */
#include "game/tables/prices.h"

#include "engine/core/json_reader.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/money.h"
#include "game/tables/rows.h"

// With the default global multipliers, a cost of 2.50 gives a lowest price of 2.50, a market price
// of 5.00 and a highest price of 20.00.
float KQStaticDataMenuPriceOption::MinPriceOf(KQMenuType recipeType, float totalCost) const {
    return AfxGlobal::RoundMoney(_MultipliersOf(recipeType).MinPriceMultiplier * totalCost);
}

float KQStaticDataMenuPriceOption::MaxPriceOf(KQMenuType recipeType, float totalCost) const {
    return AfxGlobal::RoundMoney(_MultipliersOf(recipeType).MaxPriceMultiplier * totalCost);
}

float KQStaticDataMenuPriceOption::MarketPriceOf(KQMenuType recipeType, float totalCost) const {
    return AfxGlobal::RoundMoney(_MultipliersOf(recipeType).MarketPriceMultiplier * totalCost);
}

auto KQStaticDataMenuPriceOption::_MultipliersOf(KQMenuType recipeType) const
    -> _KQMenuPriceInfoData {
    // A row is taken whole: a multiplier of 0 in it is used as it is, not filled in from the
    // global one.
    if (const auto* own = LastRow(_menuPriceData, &_KQMenuPriceInfoData::RecipeType, recipeType))
        return *own;
    return {recipeType, GlobalMinPriceMultiplier, GlobalMaxPriceMultiplier,
            GlobalMarketPriceMultiplier};
}

int KQStaticDataPriceInfo::EnergyPriceForSpeedUp(double totalSeconds) const {
    if (totalSeconds <= 0 || _speedUpSecondPerEnergy <= 0)
        return 0;
    // At 10 seconds for one energy, 25 seconds cost 3.
    return CeilToInt(totalSeconds / _speedUpSecondPerEnergy);
}

int KQStaticDataPriceInfo::EnergyForMoney(KQMenuType menuType, float money) const {
    const float rate = _RateOf(menuType);
    if (money <= 0 || rate <= 0)
        return 0;
    const float whole = std::trunc(money / rate);
    // Rounding to cents keeps a tiny floating-point remainder from costing one more energy. At a
    // rate of 0.50, 1.20 leaves 0.20 after two and so takes 3, while 1.00 takes exactly 2.
    const bool centsAreLeft = AfxGlobal::RoundMoney(money - rate * whole) > 0;
    return TruncateToInt(centsAreLeft ? whole + 1 : whole);
}

// Not an exact inverse of EnergyForMoney, which rounds up: 1.20 at a rate of 0.50 takes 3 energy,
// and that is worth 1.50.
float KQStaticDataPriceInfo::MoneyForEnergy(KQMenuType menuType, int energy) const {
    return energy > 0 ? _RateOf(menuType) * float(energy) : 0;
}

float KQStaticDataPriceInfo::_RateOf(KQMenuType menuType) const {
    // A row with a rate of 0 or less is passed over and the search goes on.
    for (const _KQEnergyPriceInfo& row : _energyPriceForMenu)
        if (menuType != KQMenuType::None && row.MenuType == menuType && row.ProfitPerOneEnergy > 0)
            return row.ProfitPerOneEnergy;
    return _globalProfitPerOneEnergy;
}

void KQStaticDataMenuPriceOption::_KQMenuPriceInfoData::Read(JsonReader& in) {
    READ_FIELD(RecipeType);
    READ_FIELD(MinPriceMultiplier);
    READ_FIELD(MaxPriceMultiplier);
    READ_FIELD(MarketPriceMultiplier);
}

void KQStaticDataMenuPriceOption::Read(JsonReader& in) {
    READ_FIELD(GlobalMinPriceMultiplier);
    READ_FIELD(GlobalMaxPriceMultiplier);
    READ_FIELD(GlobalMarketPriceMultiplier);
    in.Field("MenuPriceData", _menuPriceData);
}

void KQStaticDataPriceInfo::_KQEnergyPriceInfo::Read(JsonReader& in) {
    READ_FIELD(MenuType);
    READ_FIELD(ProfitPerOneEnergy);
}

void KQStaticDataPriceInfo::Read(JsonReader& in) {
    in.Field("SpeedUpSecondPerEnergy", _speedUpSecondPerEnergy);
    in.Field("GlobalProfitPerOneEnergy", _globalProfitPerOneEnergy);
    in.Field("EnergyPriceForMenu", _energyPriceForMenu);
}
