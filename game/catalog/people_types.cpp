/*
 * Sorts staff types into kinds, lists the members of the staff, work-speed and customer enums,
 * draws a random customer look and gives the length of the standing idle clips. The kinds and the
 * filtered staff lists use the same range tests from the header, so the two agree on what a type
 * is.
 */
#include "game/catalog/people_types.h"

#include "engine/core/random.h"

namespace DescriptorElement {

// The three ranges don't overlap, so the order of the tests doesn't matter: Busser2 (402) fails
// the first and passes the second.
KQStaffKind StaffKindOf(KQStaffType type) {
    if (Staff_IsTypeFoodTruckCrew(type))
        return KQStaffKind::FoodTruckCrew;
    if (Staff_IsTypeBusser(type))
        return KQStaffKind::Busser;
    return Staff_IsTypeADStaff(type) ? KQStaffKind::ADStaff : KQStaffKind::None;
}

const std::vector<KQStaffType>& GetAllStaffTypes() { return AllMembersButNone<KQStaffType>(); }
const std::vector<KQStaffType>& Staff_GetAllFoodTruckCrewTypes() {
    return MembersWhere<KQStaffType, Staff_IsTypeFoodTruckCrew>();
}
const std::vector<KQStaffType>& Staff_GetAllBusserTypes() {
    return MembersWhere<KQStaffType, Staff_IsTypeBusser>();
}
const std::vector<KQWorkSpeedType>& GetAllWorkSpeedTypes() {
    return AllMembersButNone<KQWorkSpeedType>();
}
const std::vector<KQCustomerType>& GetAllCustomerTypes() {
    return AllMembersButNone<KQCustomerType>();
}

// Indexes the full list, so a look added to the enum joins the draw with no change here.
KQCustomerType GetRandomCustomerType() {
    const auto& types = GetAllCustomerTypes();
    return types[Rng().Range(0, CountOf(types))];
}

float AnimDurationOf(KQNPCAnimType anim) {
    switch (anim) {
    case KQNPCAnimType::Customer_IdleNormal: return 8.333f;
    case KQNPCAnimType::Customer_WaitMenu_Idle1: return 8.867f;
    case KQNPCAnimType::Customer_WaitMenu_Idle2: return 7;
    case KQNPCAnimType::Customer_WaitMenu_Idle3: return 13.333f;
    case KQNPCAnimType::Customer_WaitMenu_Idle4: return 5.833f;
    // Customer_IdleSitDown ends up here too: it is an idle, but not a standing one.
    default: return 0;
    }
}

}  // namespace DescriptorElement
