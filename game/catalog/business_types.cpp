/*
 * Works out what each coin and bill is worth and how it is printed, and hands out lists of the
 * store's enumerations; dollars and labels both derive from the cent amounts, so a new coin or
 * bill needs its case there.
 */
#include "game/catalog/business_types.h"

#include <fmt/format.h>

namespace DescriptorElement {

const std::vector<KQCityType>& GetAllCityTypes() { return AllMembersButNone<KQCityType>(); }
const std::vector<KQOrderAppServiceType>& GetAllOrderAppServiceTypes() {
    return AllMembersButNone<KQOrderAppServiceType>();
}
const std::vector<KQStoreServiceType>& GetAllStoreServiceTypes() {
    return AllMembersButNone<KQStoreServiceType>();
}

float CashAmountOf(KQCashType type) { return float(CashAmountOfInCent(type)) / 100; }

int CashAmountOfInCent(KQCashType type) {
    switch (type) {
    case KQCashType::Cent_1: return 1;
    case KQCashType::Cent_5: return 5;
    case KQCashType::Cent_10: return 10;
    case KQCashType::Cent_25: return 25;
    case KQCashType::Cent_50: return 50;
    case KQCashType::Bill_1: return 100;
    case KQCashType::Bill_5: return 500;
    case KQCashType::Bill_10: return 1000;
    case KQCashType::Bill_20: return 2000;
    case KQCashType::Bill_50: return 5000;
    default: return 0;
    }
}

std::string CashStringOf(KQCashType type) {
    const int cents = CashAmountOfInCent(type);
    // Cent_25 gives "¢ 25", while Bill_20 is 2000 cents and, divided by 100, gives "$ 20".
    if (IsCashTypeCent(type))
        return fmt::format("¢ {}", cents);
    return IsCashTypeBill(type) ? fmt::format("$ {}", cents / 100) : "";
}

const std::vector<KQCashType>& GetAllCashTypes() {
    const auto& ascending = AllMembersButNone<KQCashType>();
    // Declaration order rises in worth, so the reversed copy runs from Bill_50 down to Cent_1.
    static const std::vector<KQCashType> descending(ascending.rbegin(), ascending.rend());
    return descending;
}

}  // namespace DescriptorElement
