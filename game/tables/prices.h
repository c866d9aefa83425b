#pragma once

#include "game/catalog/menu_types.h"
#include "game/tables/table.h"

/// Turns what a menu costs to make into the prices that it may be sold at, in whole cents.
class KQStaticDataMenuPriceOption : public KQStaticDataBase {
public:
    /// Replaces all three global multipliers for one recipe.
    struct _KQMenuPriceInfoData {
        KQMenuType RecipeType = kNoMenu;
        float MinPriceMultiplier = 0;
        float MaxPriceMultiplier = 0;
        float MarketPriceMultiplier = 0;

        void Read(JsonReader& in);
    };

    float GlobalMinPriceMultiplier = 1;
    float GlobalMaxPriceMultiplier = 8;
    float GlobalMarketPriceMultiplier = 2;
    std::vector<_KQMenuPriceInfoData> _menuPriceData;  ///< The last row for a recipe holds.

    float MinPriceOf(KQMenuType recipeType, float totalCost) const;
    float MaxPriceOf(KQMenuType recipeType, float totalCost) const;
    float MarketPriceOf(KQMenuType recipeType, float totalCost) const;

    void Read(JsonReader& in);

private:
    _KQMenuPriceInfoData _MultipliersOf(KQMenuType recipeType) const;
};

/// What energy is worth, in seconds of waiting and in money on a menu's price.
class KQStaticDataPriceInfo : public KQStaticDataBase {
public:
    struct _KQEnergyPriceInfo {
        KQMenuType MenuType = kNoMenu;
        float ProfitPerOneEnergy = 1;

        void Read(JsonReader& in);
    };

    double _speedUpSecondPerEnergy = 10;
    float _globalProfitPerOneEnergy = 1;
    /// For each menu, its first row with a rate above 0 replaces the global rate.
    std::vector<_KQEnergyPriceInfo> _energyPriceForMenu;

    /// Both round up, and give 0 unless the amount and the rate are above 0.
    int EnergyPriceForSpeedUp(double totalSeconds) const;
    int EnergyForMoney(KQMenuType menuType, float money) const;
    float MoneyForEnergy(int energy) const { return _globalProfitPerOneEnergy * float(energy); }
    /// 0 for no energy, or less.
    float MoneyForEnergy(KQMenuType menuType, int energy) const;

    void Read(JsonReader& in);

private:
    float _RateOf(KQMenuType menuType) const;
};
