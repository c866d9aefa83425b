/*
 * Builds the store that the people tests run in, by writing to the records and then starting the
 * day, and offers waiting and reporting helpers for the running day. Truck, stock, tables, staff
 * and orders are normally set up before Open, which returns when as many staff are present as are
 * hired. The helpers share the current truck, so OwnTruck has to come before those that stock it,
 * hire for it or book orders on it.
 */
#include "tests/game/people/people_test.h"

void PeopleTest::OwnTruck(KQFoodTruckType type, int level) {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.UnassignFoodTruck(truck, false);
    // From here on Records() means the new truck, so the old one has to be unassigned first, while
    // the field still names it.
    truck = type;
    items.AddRetainedFoodTruckType(truck, false);
    items.AssignFoodTruck(items.CurrentBranch(), 0, truck, true);

    Records().Util_TryToProvideInitialMachineAndStorage(true);
    Records().Util_TryToOpenDefaultFacility(true);
    Records().GlobalData().SetFoodTruckUpgradeLevel(level, true);
    for (const KQType facility : Tables().FoodTruck.GetAllFoodTruckFacilities(truck)) {
        // Facilities that need a higher level are left out: at level 1, one that becomes available
        // at level 3 is skipped. Kinds that are neither machine nor rack are ignored below.
        if (Tables().FoodTruck.Facility_AvailableFoodTruckLevel(truck, facility) > level)
            continue;
        if (IsInteractableKindMachine(facility))
            Records().StockMachine().AddEmptyMachine(facility, true, true);
        else if (IsInteractableKindStorageRack(facility))
            Records().StorageRack().AddStorageRack(facility, true);
    }
}

void PeopleTest::Stock(int units) const {
    const auto menus = KQInteractableType::GetAllMenuTypesFor(FoodTruckKindOf(truck));
    // The recipe amounts are dropped and just the ingredients used, so one that several menus
    // share still gets the given units once.
    for (const KQType ingredient : Tables().MenuInfo.Util_GetIngredientCountFor(menus).Keys())
        Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage,
                                                              ingredient, units, true);
}

void PeopleTest::PlaceTables(int count) {
    for (int i = 0; i < count; ++i)
        Archives().CurrentBranchData()->StockEtcInBranch().AddNewStock(
            {.ItemID = Archives().ID().GetNextInteractableID(),
             .SelfType = i % 2 ? KQType::Table_TableAnd4Chair_1 : KQType::Table_TableAnd2Chair_1,
             .TransformValue = {.OriginalPosition = {-3.2f - 3.4f * float(i), 0, -7.6f}}},
            true);
}

uint64_t PeopleTest::Hire(KQStaffType type) const {
    ArchiveGlobalStaff& staff = Archives().Staff();
    const uint64_t id = Archives().ID().GetNextStaffID();
    staff.HireStaffPermanantly(id, type, false, true);
    // The id is hired first and then given a place of work.
    if (Staff_IsTypeBusser(type))
        staff.SetWorkingBranchType(id, Archives().GlobalItems().CurrentBranch(), true);
    else
        staff.SetWorkingFoodTruckType(id, truck, true);
    return id;
}

void PeopleTest::AddPaidOrder(std::vector<KQMenuType> menus) const {
    // 5 is the amount paid and 1.5 the tip that the customer later leaves at the table.
    Records().CustomerWaitingMenu().AddCustomerWaitingMenu(
        KQType::MenuServeTable_Front, Archives().ID().GetNextCustomerOrderID(),
        Archives().ID().GetNextCustomerID(), KQCustomerType::Customer2, 5, 0.5f, 1.5f, truck,
        std::move(menus), true);
}

void PeopleTest::HandOutFoodOf(const KQPfNPCCustomer& customer) const {
    // Uses the customer's own order and customer ids, so that the food is matched to them. Both
    // amounts after the price are 0, so no tips come into it.
    Records().CustomerWaitingMenu().AddCustomerWaitingMenu(
        KQType::MenuServeTable_Front, customer.CurrentCustomerOrderID(), customer.NPC_ID,
        customer.CustomerType(), 5, 0, 0, truck, customer.GetMenuToOrder(), true);
    ServeTable().Tray_TryToPutMenuOnTray(
        KQWorkedBy::None, customer.CurrentCustomerOrderID(), KQCustomerOrderType::ToGo,
        KQInteractableType::MenuListToDictionary(customer.GetMenuToOrder()));
}

void PeopleTest::Open(bool withCustomers) {
    // Has to happen before the day starts, or a customer could arrive in the first frames.
    if (!withCustomers)
        GameManager().Customer().PauseSpawn();
    StartDay();
    // A failure here leaves this method but not the test that called it.
    ASSERT_TRUE(RunUntil([] {
        return CountOf(GameManager().Staff().GetAllStaffs()) ==
               Archives().Staff().GetAllStaff().Count();
    }));
}

KQPfNPCCustomer& PeopleTest::AwaitCustomerAtCounter() {
    Expect(RunUntil([&] { return Counter().PendingCustomer(); }, 60), "nobody came to the counter");
    return *Counter().PendingCustomer();
}

std::string PeopleTest::Situation() const {
    // Statuses and menus are printed as their enum numbers.
    std::string text = "staff:";
    for (const KQPfNPCStaffBase* member : GameManager().Staff().GetAllStaffs())
        text += fmt::format(" {}", int(As<const Crew>(member)->CurrentStaffStatus()));
    text += "; customers:";
    for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers())
        text += fmt::format(" {}", int(customer->CurrentStatus()));
    text += "; ordered:";
    for (const auto& [menu, count] :
         Records().CustomerWaitingMenu().GetAllCustomerWaitingMenus(false))
        text += fmt::format(" {} x {}", count, int(menu));
    return text;
}
