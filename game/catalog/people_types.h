/*
 * Numbers the animation states, the staff, the customers and what is recorded about them, and
 * sorts staff and customer types by range. Related types sit between a _Begin and an _End member,
 * and the constexpr tests compare a type with that pair, so a type's number decides what it counts
 * as. StaffKindOf and the filtered lists build on those tests. The using lines at the end lift the
 * namespace's enums to global scope but leave its functions inside.
 */
#pragma once

#include "game/catalog/enum_ranges.h"

// clang-format off
/// The animation states of customers and staff. Customer_PassOverCheckout_End is one, not a bound.
NAMED_ENUM(KQNPCAnimType,
    None = 0, Customer_IdleNormal = 1011, Customer_Walk = 1021, Customer_IdleSitDown = 1031,
    Customer_StandUp = 1040, Customer_PassOverCheckout = 1051,
    Customer_PassOverCheckout_End = 1052, Customer_PickUpHigh = 1061, Customer_PickUpMiddle = 1062,
    Customer_PickUpLow = 1063, Customer_Payment_Fail = 1071, Customer_Payment_Success = 1072,
    Customer_Payment_Success_With_Joy = 1073, Customer_Drive_Idle = 1101,
    Customer_Drive_WaitInLine = 1111, Customer_Drive_PassOver = 1121, Customer_Upper_None = 1201,
    Customer_Upper_Holding = 1211, Customer_Upper_Eating = 1221, Customer_Upper_Drinking = 1222,
    Customer_WaitMenu_Idle1 = 1301, Customer_WaitMenu_Idle2 = 1302, Customer_WaitMenu_Idle3 = 1303,
    Customer_WaitMenu_Idle4 = 1304, Staff_IdleNormal = 2011, Staff_Walk = 2012,
    Staff_Checkout = 2021, Staff_Chef_Work = 2031, Staff_CleaningTable = 2041,
    Staff_IdleReadyToHire = 2051, Staff_Upper_None = 2101, Staff_Upper_Holding_Box = 2111,
    Staff_Upper_Holding_Tray = 2121);
// clang-format on

/// Staff and customers. Saves hold these numbers.
namespace DescriptorElement {

// clang-format off
/// ADStaff come for a rewarded video: the promoter and the investor.
NAMED_ENUM(KQStaffType,
    None = 0,
    Busser_Begin = 400, Busser1 = 401, Busser2 = 402, Busser3 = 403, Busser4 = 404,
    Busser_End = 405,
    ADStaff_Begin = 500, ADStaff_PRStaff = 501, ADStaff_Investor = 601, ADStaff_End = 999,
    FoodTruckCrew_Begin = 10000, FoodTruckCrew_1 = 10001, FoodTruckCrew_2 = 10002,
    FoodTruckCrew_3 = 10003, FoodTruckCrew_4 = 10004, FoodTruckCrew_5 = 10005,
    FoodTruckCrew_6 = 10006, FoodTruckCrew_7 = 10007, FoodTruckCrew_End = 19999);

// Its numbers are unrelated to those of KQStaffType: 10001 is ADStaff here but FoodTruckCrew_1
// there. Go from type to kind with StaffKindOf, not with a cast.
NAMED_ENUM(KQStaffKind, None = 0, FoodTruckCrew = 101, Busser = 201, ADStaff = 10001);
// HiredTerminated shares its prefix with the two hired states but lies apart at 301, so compare
// with 201 and 202 to find who is employed.
NAMED_ENUM(KQStaffHiringStatus,
    None = 0, JobSeeking = 101, HiredPermanantly = 201, HiredTemporarily = 202,
    HiredTerminated = 301);

/// How a hire is paid.
NAMED_ENUM(KQItemPurchaseMethod, None = 0, Free = 1, ByAD = 2, ByEnergy = 3, ByMoney = 4);
NAMED_ENUM(KQWorkedBy, None = 0, ByPlayer = 101, ByStaff = 201);
// GetAllWorkSpeedTypes lists these members without None, so a speed added here appears there by
// itself. The gaps leave room to add one without moving a number that a save holds.
NAMED_ENUM(KQWorkSpeedType,
    None = 0, MovingSpeed = 101, CheckoutSpeed = 1001, CookingSpeed = 2001,
    MenuServingSpeed = 3001, IngredientFillSpeed = 4001, TableCleaningSpeed = 5001);

/// A customer's look.
NAMED_ENUM(KQCustomerType,
    None = 0, Customer_Begin = 100, Customer1 = 101, Customer2 = 102, Customer3 = 103,
    Customer4 = 104, Customer5 = 105, Customer6 = 106, Customer_End = 107);

/// The talk table turns each of the two random values into one of its lines.
NAMED_ENUM(KQCustomerTalkType,
    None = -1,
    NoAvailableCounter_Random = 0, NoAvailableCounter1 = 1, NoAvailableCounter2 = 2,
    NoAvailableCounter3 = 3, NoAvailableCounter4 = 4, NoAvailableCounter5 = 5,
    NoAvailableCounter6 = 6, NoAvailableCounter7 = 7, NoAvailableCounter8 = 8,
    NoAvailableCounter9 = 9, NoAvailableCounter10 = 10,
    NoIngredient_Random = 100, NoIngredient1 = 101, NoIngredient2 = 102, NoIngredient3 = 103,
    NoIngredient4 = 104, NoIngredient5 = 105);

NAMED_ENUM(KQNPCEmotionType, None = 0, Angry = 1, Happy = 2);
NAMED_ENUM(KQCustomerOrderType, None = 0, ToGo = 101, ForHere = 201);
// 10001 is also the number of FoodTruckCrew_1, so a bare number doesn't tell the player from a
// crew member; the enum type has to go with it.
NAMED_ENUM(KQCharacterType, None = 0, PlayerCharacter1 = 10001);
// clang-format on

constexpr bool Staff_IsTypeFoodTruckCrew(KQStaffType type) {
    // The range reaches far past the seven crew types: a new one numbered 10008 would pass with no
    // change here.
    return IsBetween(type, KQStaffType::FoodTruckCrew_Begin, KQStaffType::FoodTruckCrew_End);
}
constexpr bool Staff_IsTypeBusser(KQStaffType type) {
    // No number is free between Busser4 (404) and the end (405). A further busser needs Busser_End
    // raised first, and it has to stay below ADStaff_Begin (500).
    return IsBetween(type, KQStaffType::Busser_Begin, KQStaffType::Busser_End);
}
constexpr bool Staff_IsTypeADStaff(KQStaffType type) {
    // One range of 500 to 999 takes in both the promoter (501) and the investor (601).
    return IsBetween(type, KQStaffType::ADStaff_Begin, KQStaffType::ADStaff_End);
}
// Bussers and ADStaff are refused, since the rule is just the crew test under another name.
constexpr bool Staff_CanWorkOnFoodTruck(KQStaffType type) {
    return Staff_IsTypeFoodTruckCrew(type);
}
// Ignores the type, so a caller that branches on it takes the same path for all staff.
constexpr bool Staff_NeedReadyPoint(KQStaffType) { return false; }
// KQStaffKind::None for KQStaffType::None and for a number outside the three ranges.
KQStaffKind StaffKindOf(KQStaffType type);

// None is left out, so a loop over the list needs no test for it.
const std::vector<KQStaffType>& GetAllStaffTypes();
// The filter is Staff_IsTypeFoodTruckCrew itself, passed as a template argument, so the list
// follows any change to that test.
const std::vector<KQStaffType>& Staff_GetAllFoodTruckCrewTypes();
const std::vector<KQStaffType>& Staff_GetAllBusserTypes();
const std::vector<KQWorkSpeedType>& GetAllWorkSpeedTypes();

// None (0) lies below the range and fails. Customer6 (106) is the last number before the end, so a
// seventh look needs Customer_End raised.
constexpr bool IsCustomerTypeCustomer(KQCustomerType type) {
    return IsBetween(type, KQCustomerType::Customer_Begin, KQCustomerType::Customer_End);
}
const std::vector<KQCustomerType>& GetAllCustomerTypes();
// Picks from GetAllCustomerTypes, so the result is not None.
KQCustomerType GetRandomCustomerType();

/// Seconds, for the idle clips of a standing customer; 0 for every other state.
float AnimDurationOf(KQNPCAnimType anim);

}  // namespace DescriptorElement

using DescriptorElement::KQCharacterType;
using DescriptorElement::KQCustomerOrderType;
using DescriptorElement::KQCustomerTalkType;
using DescriptorElement::KQCustomerType;
using DescriptorElement::KQItemPurchaseMethod;
using DescriptorElement::KQNPCEmotionType;
using DescriptorElement::KQStaffHiringStatus;
using DescriptorElement::KQStaffKind;
using DescriptorElement::KQStaffType;
using DescriptorElement::KQWorkedBy;
using DescriptorElement::KQWorkSpeedType;
