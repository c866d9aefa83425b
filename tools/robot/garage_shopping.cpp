/*
 * Lists what the garage can still sell, and plays staff releases and storage upgrades by touch.
 * LeftToBuy gathers the list from the archive and the static tables: the Add helpers append
 * purchases that pair a name, a need and a price with a closure that buys through the phone.
 * OnSaleNow narrows that list to what is unlocked and has room. The list is a snapshot, since
 * prices, levels and free sites are read while it is built, so it has to be built again after a
 * purchase. The closures capture their types by value and can outlive the call that made them.
 */
#include "tools/robot/garage_shopping.h"

#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/garage/pages/staff_pages.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/assigned_staff.h"
#include "game/ui/phone/staff_post.h"
#include "tools/robot/garage.h"
#include "tools/robot/garage_branches.h"
#include "tools/robot/garage_trucks.h"
#include "tools/robot/scrolling.h"

namespace garage_jobs {
namespace {

using enum KQTabMenuItemType;

// Cuts off as many characters as the prefix has, without comparing them: "FoodTruck_Taco1" gives
// "Taco1". It suits only enumerators with that prefix, and a name shorter than it would make
// substr throw.
std::string ShortName(KQFoodTruckType truck) {
    return std::string(EnumName(truck).substr(std::string_view("FoodTruck_").size()));
}

int StoreLevel() { return Archives().Status().BusinessLevel_GetCurrentLevel(); }

/// The truck tab's page, with the truck selected.
void OpenTruckPage(Robot& robot, KQFoodTruckType truck, KQTabMenuItemType subTab) {
    // The upgrade jobs called after this are given no truck, so the right one has to be selected
    // by the time this returns.
    OpenTab(robot, Garage_Main_TruckManagement, subTab);
    SelectTruck(robot, truck);
}

// Machines and racks are recorded apart, and the type alone does not tell here which record to
// ask, so both are.
bool HasFacility(ArchiveFoodTruckWrapper& records, KQType facility) {
    return records.StockMachine().IsMachinePurchased(facility) ||
           records.StorageRack().HasStorageRack(facility);
}

// Sums the sites of the owned branches less the trucks parked there: branches with 3 and 2 sites
// and 4 parked trucks leave 1.
int FreeSites() {
    const ArchiveGlobalItems& items = Archives().GlobalItems();
    int free = 0;
    for (const KQCityType branch : items.GetAllRetainedBranchTypes())
        free += Archives().SiteCountOf(branch) - items.GetAllAssignedFoodTruckIn(branch).Count();
    return free;
}

void AddBranches(std::vector<Purchase>& left) {
    const KQStaticDataBranch& table = Tables().Branch;
    ArchiveGlobalItems& items = Archives().GlobalItems();
    for (const KQCityType branch : DescriptorElement::GetAllCityTypes()) {
        // A branch adds at most one entry: its purchase while it is not owned, and its next level
        // after that.
        if (!items.HasBranch(branch)) {
            left.push_back({.name = fmt::format("branch:{}", int(branch)),
                            .need = Need::Site,
                            .cost = {.money = table.PriceOf(branch)},
                            .onSale = StoreLevel() >= table.UnlockBusinessLevelOf(branch),
                            .buy = [branch](Robot& robot) { BuyBranch(robot, branch); }});
            continue;
        }
        const int level =
            Archives().BranchDataOf(branch)->GlobalData().GetCurrentBranchSectionLevel();
        // Offers the next level alone, however many are left: at level 2 the entry is for level 3
        // at the price of level 3. At the highest level there is no entry. Nothing else limits
        // growth here, so onSale keeps its default of true.
        if (level < table.GetMaxBranchUpgradeLevel())
            left.push_back({.name = fmt::format("growth:{} {}", int(branch), level + 1),
                            .need = Need::Site,
                            .cost = {.money = table.PriceForUpgrade(branch, level + 1)},
                            .buy = [branch](Robot& robot) { GrowBranch(robot, branch); }});
    }
}

void AddTrucks(std::vector<Purchase>& left) {
    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    // Worked out once for all trucks, as each entry is judged as if it were the next purchase.
    // With 1 free site, every unlocked truck is on sale, though buying one of them uses the site
    // up.
    const bool hasRoom = FreeSites() > 0;
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        if (!Archives().GlobalItems().HasFoodTruck(truck))
            left.push_back({.name = "truck:" + ShortName(truck),
                            .need = Need::Truck,
                            .cost = {.money = table.PriceOf(truck)},
                            .onSale = hasRoom && StoreLevel() >= table.UnlockBusinessLevelOf(truck),
                            .buy = [truck](Robot& robot) {
                                BuyTruck(robot, truck);
                                // BuyTruck waits for ownership alone. The purchase is expected to
                                // park the truck too, and a truck without a site could not have
                                // been meant by `hasRoom`, so this is checked here.
                                if (!Archives().GlobalItems().IsFoodTruckAssigned(truck))
                                    FailPlay("{} was bought but parked on no free site",
                                             EnumName(truck));
                            }});
}

/// A truck's level, its machines and racks, and its storage.
void AddTruckGrowth(std::vector<Purchase>& left, KQFoodTruckType truck) {
    const KQStaticDataFoodTruck& table = Tables().FoodTruck;
    // The records are dereferenced untested, so the truck has to be owned; LeftToBuy passes the
    // retained ones.
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
    // Serves twice: for the price of the truck's next level, and below to tell which facilities
    // that level has opened.
    const int level = records.GlobalData().GetFoodTruckUpgradeLevel();
    if (level < table.GetMaxFoodTruckUpgradeLevel())
        left.push_back({.name = fmt::format("level:{} {}", ShortName(truck), level + 1),
                        .need = Need::Machine,
                        .cost = {.money = table.PriceForUpgrade(truck, level + 1)},
                        .buy = [truck](Robot& robot) {
                            OpenTruckPage(robot, truck, Garage_Main_TruckManagement_Upgrade);
                            UpgradeTruck(robot);
                        }});
    for (const KQType facility : table.GetAllFoodTruckFacilities(truck)) {
        // The facilities include the ingredient storage, which has levels and comes back until its
        // highest one. Machines and racks are bought once and then drop out.
        if (IsInteractableTypeIngredientStorage(facility)) {
            const int storage = records.IngredientsStorage().GetIngredientStorageLevel(facility);
            // A storage at level 5 is offered as level 6, at the price listed for 6.
            if (storage < table.IngredientStorage_GetMaxUpgradeLevel())
                left.push_back(
                    {.name = fmt::format("storage:{} {}", ShortName(truck), storage + 1),
                     .need = Need::Machine,
                     .cost = {.money = table.IngredientStorage_GetUpgradePrice(storage + 1)},
                     .buy = [truck](Robot& robot) {
                         OpenTruckPage(robot, truck, Garage_Main_TruckManagement_Upgrade);
                         RaiseStorage(robot);
                     }});
            continue;
        }
        if (HasFacility(records, facility))
            continue;
        // A facility that needs a higher truck level is still listed, with onSale false, so that
        // LeftToBuy does not look finished too early.
        left.push_back({.name = fmt::format("facility:{} {}", ShortName(truck), EnumName(facility)),
                        .need = Need::Machine,
                        .cost = {.money = table.Facility_PriceOf(truck, facility)},
                        .onSale = level >= table.Facility_AvailableFoodTruckLevel(truck, facility),
                        .buy = [truck, facility](Robot& robot) {
                            OpenTruckPage(robot, truck, Garage_Main_TruckManagement_Upgrade);
                            BuyFacility(robot, facility);
                        }});
    }
}

void AddWorkSpeeds(std::vector<Purchase>& left) {
    const auto& table = Tables().WorkingSpeed;
    // One entry for each kind of work below its highest level. There is no unlock test for speeds,
    // so they are on sale whenever they are listed.
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes()) {
        const int level = Archives().WorkSpeed().GetWorkSpeedLevel(type);
        if (level < table.GetMaxUpgradeLevelOf(type))
            left.push_back({.name = fmt::format("speed:{} {}", EnumName(type), level + 1),
                            .need = Need::Speed,
                            .cost = {.money = table.PriceForUpgrade(type, level + 1)},
                            .buy = [type](Robot& robot) { RaiseWorkSpeed(robot, type); }});
    }
}

/// The energy of the next permanent hire of that kind.
int HirePrice(KQStaffType type) {
    // The price depends on how many permanent members the whole staff kind has already, not on
    // `type` alone, so it has to be asked again after a hire.
    return Tables().StaffInfo.PermanantHirePriceOf(
        type, Archives().Staff().Util_GetAllStaffKindCount(StaffKindOf(type), true));
}

/// Every empty place for crew and bussers, the emptiest posts first.
void AddStaff(std::vector<Purchase>& left) {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    std::vector<std::pair<int, StaffPost>> posts;
    // A truck without a site gets no post, so no crew is offered for it until it is parked.
    for (const KQFoodTruckType truck : items.GetAllRetainedFoodTruckTypes())
        if (items.IsFoodTruckAssigned(truck))
            posts.emplace_back(StaffPost(truck).Workers().Count(), StaffPost(truck));
    for (const KQCityType branch : items.GetAllRetainedBranchTypes())
        posts.emplace_back(StaffPost(branch).Workers().Count(), StaffPost(branch));
    // Sorts by the number of workers. Being stable, it leaves posts with equal numbers in the
    // order of collection, trucks before branches: 2, 0, 2 becomes 0, 2, 2 with the two 2s as they
    // were.
    std::ranges::stable_sort(posts, {}, [](const auto& post) { return post.first; });
    for (const auto& [workers, post] : posts) {
        // A post is for a truck or for a branch, and a truck of None marks the branch. The two
        // differ in how their slots are counted and in the staff type that sets the price.
        const bool isTruck = post.Truck() != KQFoodTruckType::None;
        const int slots = isTruck ? post.SlotCount() : post.SlotCountInStore();
        const KQStaffType type = isTruck ? KQStaffType::FoodTruckCrew_1 : KQStaffType::Busser1;
        // One entry for each empty place: 1 worker and 3 slots give places 1 and 2, of which place
        // 1 is on sale. Both carry the present price. A full post adds nothing.
        for (int place = workers; place < slots; ++place)
            left.push_back(
                {.name = fmt::format(
                     "{}:{}", isTruck ? "crew" : "busser",
                     isTruck ? ShortName(post.Truck()) : std::to_string(int(post.Branch()))),
                 .need = Need::Staff,
                 .cost = {.energy = HirePrice(type)},
                 // One at a time, so that each hire's price is the one that it will cost.
                 .onSale = place == workers,
                 .buy = [post](Robot& robot) {
                     // The copy of the post is all that the closure holds, so it asks again
                     // whether this is a truck or a branch.
                     if (post.Truck() != KQFoodTruckType::None)
                         AddCrew(robot, post.Truck());
                     else
                         AddBusser(robot, post.Branch());
                 }});
    }
}

/// The row of `post` on the staff tab's page for crew or for bussers, with its buttons in view.
template <class Page>
const KQPfUIAssignFoodTruckCrew& RosterRow(Robot& robot, KQTabMenuItemType subTab, StaffPost post) {
    // Crew and bussers have pages of different classes, which is why the page is a template
    // parameter; the rows on both are of one class. The post's name has to equal the title that
    // the row shows, or the row is not found.
    OpenTab(robot, Garage_Main_CrewManagement, subTab);
    const std::string name = post.Name();
    const auto isRow = [&](const KQPfUIAssignFoodTruckCrew& row) {
        return row._textTitle && row._textTitle->Text() == name &&
               row.GetNode().IsActiveInHierarchy();
    };
    return scrolling::ScrollTo<KQPfUIAssignFoodTruckCrew>(
        robot, *robot.WaitFor<Page>("the staff page")._listScrollViewCrew,
        fmt::format("the row of {}", name),
        [&] { return sight::Find<KQPfUIAssignFoodTruckCrew>(isRow); },
        [](const auto& strip) {
            // Both buttons have to come into view, since a row that is only partly scrolled in
            // could leave the one to tap off the screen.
            return std::vector<const Node*>{&strip._btnPlus->GetNode(),
                                            &strip._btnMinus->GetNode()};
        });
}

/// Minus on the post's row of the staff tab, which sends its last member back to wait.
template <class Page>
void Release(Robot& robot, KQTabMenuItemType subTab, StaffPost post) {
    // The post needs at least one worker: from 0 the count cannot fall, and the wait below could
    // not be met.
    const int before = post.Workers().Count();
    robot.TapOn(*RosterRow<Page>(robot, subTab, post)._btnMinus);
    robot.WaitUntil(fmt::format("one fewer at {}", post.Name()),
                    [&] { return post.Workers().Count() < before; });
}

}  // namespace

std::vector<Purchase> LeftToBuy() {
    std::vector<Purchase> left;
    // The helpers run in the order of Need, from Site to Staff, so the list comes out with the
    // most urgent purchases first and without a sort. A helper added elsewhere would break that.
    AddBranches(left);
    AddTrucks(left);
    for (const KQFoodTruckType truck : Archives().GlobalItems().GetAllRetainedFoodTruckTypes())
        AddTruckGrowth(left, truck);
    AddWorkSpeeds(left);
    AddStaff(left);
    return left;
}

std::vector<Purchase> OnSaleNow() {
    std::vector<Purchase> onSale = LeftToBuy();
    // The entries that stay keep their order. Money plays no part here, so a purchase can be on
    // sale and still too dear.
    std::erase_if(onSale, [](const Purchase& one) { return !one.onSale; });
    return onSale;
}

void ReleaseCrew(Robot& robot, KQFoodTruckType truck) {
    Release<KQPfUIGarageMenuAppPageStaff_Crew>(robot, Garage_Main_CrewManagement_Crew,
                                               StaffPost(truck));
}

void ReleaseBusser(Robot& robot, KQCityType branch) {
    // Works on the staff tab's page for bussers, whereas AddBusser hires on the branch tab.
    Release<KQPfUIGarageMenuAppPageStaff_Busser>(robot, Garage_Main_CrewManagement_Busser,
                                                 StaffPost(branch));
}

void RaiseStorage(Robot& robot) {
    auto& page = robot.WaitFor<KQPfUIGarageMenuAppPageTruck_Upgrade>("the upgrades");
    // Taken from the phone, so the level watched is that of the truck on the page. The caller has
    // to open the upgrade page and select the truck first, as OpenTruckPage does.
    const KQFoodTruckType truck = App().CurrentSelectedFoodTruck();
    const auto level = [truck] {
        return Archives().FoodTruckDataOf(truck)->IngredientsStorage().GetIngredientStorageLevel(
            KQType::IngredientsStorage);
    };
    const int before = level();
    auto& row = scrolling::ScrollTo<KQPfUIGarageTruckIngredientStorageItem>(
        robot, *page._listScrollViewUpgradeMachine, "the storage",
        [] { return sight::Find<KQPfUIGarageTruckIngredientStorageItem>(); },
        [](const auto& row) { return std::vector<const Node*>{&row._btnUpgrade->GetNode()}; });
    robot.TapOn(*row._btnUpgrade);
    robot.WaitUntil("the storage's next level", [&] { return level() > before; });
}

}  // namespace garage_jobs
