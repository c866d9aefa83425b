#pragma once

#include "game/catalog/enum_ranges.h"

#include <string>

/// Branches, payments, achievements and services. Saves hold these numbers.
namespace DescriptorElement {

// clang-format off
/// A branch is known by its city.
NAMED_ENUM(KQCityType,
    None = 0, City_Begin = 100, City1 = 101, City2 = 201, City3 = 301, City_End = 399);

/// A truck's or a staff member's slot on a management page.
NAMED_ENUM(KQAssignedMode, None = 0, Assigned = 1, NotAssigned = 2, Locked = 3);
NAMED_ENUM(KQCanStartSellingReasonType, None = 0, UnassignedTruck = 101, NoCrewTruck = 201);

NAMED_ENUM(KQAchievementType,
    None = 0, BusinessDays = 204, StartUpBeginner = 1001, FranchiseLevel = 2001,
    ServeCustomers = 2002, EarnMoney = 2003, InstallFacilityInFoodTruck = 3001,
    ExpandIngredientsStorage = 3011, BuyNewFoodTruck = 3021, UpgradeFoodTruck = 3031,
    OpenNewBranch = 3041, ExpandBranch = 3051, InstallTableInBranch = 3061, ClearTables = 3071,
    HireFoodTruckCrewPermanently = 4001, HireBusserPermanently = 4011,
    HireFoodTruckCrewTemporarily = 4101, HireBusserTemporarily = 4111, UpgradeWorkingSpeed = 4201,
    OpenNewMenuLicense = 5001, SellMenuItems = 5011);

NAMED_ENUM(KQStoreRatingFactorType,
    None = 0, TotalCustomer = 101, TotalSales = 102, MenuVariety = 103, TableCountInBranch = 104);

NAMED_ENUM(KQPaymentType, None = 0, CreditCard = 101, Cash = 201);
NAMED_ENUM(KQCashType,
    None = 0,
    Cent_Begin = 100, Cent_1 = 101, Cent_5 = 102, Cent_10 = 103, Cent_25 = 104, Cent_50 = 105,
    Cent_End = 106,
    Bill_Begin = 200, Bill_1 = 201, Bill_5 = 202, Bill_10 = 203, Bill_20 = 204, Bill_50 = 205,
    Bill_End = 206);

NAMED_ENUM(KQStoreServiceType, None = 0, Delivery = 201);
NAMED_ENUM(KQOrderAppServiceType, None = 0, CleanupEmptyBox = 101);
NAMED_ENUM(KQReasonNotEnoughEnergy, None = 0, SpeedUpOrder = 101);
NAMED_ENUM(KQShopItem, None = 0, MoneyPackRV = 5101, EnergyPackRV = 5102);

/// What the store and its phone app tell each other.
NAMED_ENUM(KQCityChangeEventType,
    None = 0, Store_InventoryOrdered = 11, Store_SectionOpened = 101,
    Store_RecipeLicenseChanged = 201, Store_RecipePriceChanged = 211, StoreService_Opened = 501,
    Archive_ContainerBoxRemoved = 601, FoodTruckCrew_ChangeWorkPlace = 801,
    Busser_ChangeWorkPlace = 802, OrderApp_MoveMainTab = 1001, OrderApp_MoneyEarning = 2001,
    OrderApp_EnergyEarning = 2002, OrderApp_OnShowPage = 2101,
    OrderApp_FoodTruckCrew_Assigned = 3001, OrderApp_FoodTruckCrew_Unassigned = 3002,
    OrderApp_Busser_Assigned = 3011, OrderApp_Busser_Unassigned = 3012,
    OrderApp_WorkingSpeed_Upgraded = 4001, OrderApp_Branch_Upgraded = 5001,
    OrderApp_NotEnoughMoney = 6001, OrderApp_NotEnoughEnergy = 6002);
// clang-format on

const std::vector<KQCityType>& GetAllCityTypes();
const std::vector<KQOrderAppServiceType>& GetAllOrderAppServiceTypes();
const std::vector<KQStoreServiceType>& GetAllStoreServiceTypes();

constexpr bool IsCashTypeCent(KQCashType type) {
    return IsBetween(type, KQCashType::Cent_Begin, KQCashType::Cent_End);
}
constexpr bool IsCashTypeBill(KQCashType type) {
    return IsBetween(type, KQCashType::Bill_Begin, KQCashType::Bill_End);
}
/// In dollars and in cents; 0 for what is no coin or bill.
float CashAmountOf(KQCashType type);
int CashAmountOfInCent(KQCashType type);
/// "¢ 25" or "$ 20"; empty for what is no coin or bill.
std::string CashStringOf(KQCashType type);
/// The largest first.
const std::vector<KQCashType>& GetAllCashTypes();

struct ShopItemValue {
    float money = 0;
    int energy = 0;
};

/// The two packs are what the bank gives for a video.
constexpr ShopItemValue GetValueOfShopItem(KQShopItem item) {
    switch (item) {
    case KQShopItem::MoneyPackRV: return {.money = 50};
    case KQShopItem::EnergyPackRV: return {.energy = 15};
    default: return {};
    }
}

}  // namespace DescriptorElement

using DescriptorElement::KQAchievementType;
using DescriptorElement::KQAssignedMode;
using DescriptorElement::KQCanStartSellingReasonType;
using DescriptorElement::KQCashType;
using DescriptorElement::KQCityChangeEventType;
using DescriptorElement::KQCityType;
using DescriptorElement::KQOrderAppServiceType;
using DescriptorElement::KQPaymentType;
using DescriptorElement::KQReasonNotEnoughEnergy;
using DescriptorElement::KQShopItem;
using DescriptorElement::KQStoreRatingFactorType;
using DescriptorElement::KQStoreServiceType;
