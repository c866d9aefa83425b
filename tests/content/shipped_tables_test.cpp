/*
 * Checks the shipped game tables against one another and against the catalogues and defaults in
 * code. The tests read the loaded tables through one fixture and walk whole lists of menus,
 * trucks, upgrades, achievements, talks and tasks, so a new row comes under the same rules without
 * a new test. The garage's tasks depend on one another, so GarageWalk plays them in table order
 * and carries what the player owns from one task to the next. The icon test works differently: it
 * scans the raw text of the files for sprite names.
 */
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/define.h"
#include "game/core/money.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/task_description.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

#include <fstream>

// What the rules rely on in assets/tables. Tuning may change any number as long as these hold.
namespace {

using namespace DescriptorElement;
using namespace KQInteractableType;
using testing::ElementsAre;

class ShippedTables : public GameTest {
protected:
    // Keeps the order of the table's rows, which the tests below rely on when they look at the
    // first and last ingredient.
    std::vector<KQType> RecipeOf(KQMenuType menu) const {
        std::vector<KQType> types;
        for (const auto& unit : tables.MenuInfo.Util_GetIngredientsFor(menu))
            types.push_back(unit.IngredientType);
        return types;
    }

    // Must be declared before `items`, which is initialised from it.
    const KQStaticData& tables = Tables();
    const KQStaticDataInventoryItemInfoWrapper& items = tables.InventoryItemInfo();
};

// Drinks are dropped, so the rules below about ingredients, cooking and assembly are not asked of
// them.
std::vector<KQMenuType> TruckMenus() {
    std::vector<KQMenuType> menus = GetAllMenuTypes();
    std::erase_if(menus, IsMenuTypeDrink);
    return menus;
}

// The member pointer picks the level column, so one check serves row types that share no base.
template <class Row>
void ExpectLevelsFromOne(const std::vector<Row>& rows, int Row::* level) {
    EXPECT_GE(rows.size(), 3u);
    // The level is compared with the row's position, which catches a gap, a duplicate and a wrong
    // order alike: levels 1, 2, 4 fail at index 2, where 3 is expected.
    for (int i = 0; i < CountOf(rows); ++i)
        EXPECT_EQ(rows[i].*level, i + 1);
}

TEST_F(ShippedTables, LevelsStartAtOneAndComeOnceEach) {
    using Trucks = KQStaticDataFoodTruck;
    using Speed = KQStaticDataWorkSpeed::KQStaticWorkSpeedUpgradeInfoData;
    ExpectLevelsFromOne(tables.Branch._allBranchUpgradeInfos,
                        &KQStaticDataBranch::_KQBranchUpgradeInfo::BranchLevel);
    ExpectLevelsFromOne(tables.StoreSection._storeSections,
                        &KQStaticDataStoreSection::_KQStoreSectionInfo::SectionLevel);
    ExpectLevelsFromOne(tables.FoodTruck._foodTruckUpgradeInfos,
                        &Trucks::_KQFoodTruckUpgradeInfo::FoodTruckUpgradeLevel);
    ExpectLevelsFromOne(tables.FoodTruck._ingredientStorageUpgradeInfo,
                        &Trucks::_KQIngredientStorageUpgradeInfo::UpgradeLevel);
    ExpectLevelsFromOne(tables.WorkingSpeed._globalWorkSpeedUpgradeInfoArray, &Speed::UpgradeLevel);
    // A kind of work may have no upgrade list of its own; one that has a list must meet the same
    // rule, three rows at least included.
    for (const auto& kind : tables.WorkingSpeed._workSpeedInfoArray)
        if (!kind.WorkSpeedUpgradeInfoArray.empty())
            ExpectLevelsFromOne(kind.WorkSpeedUpgradeInfoArray, &Speed::UpgradeLevel);
}

TEST_F(ShippedTables, EveryRecipeCanBeStockedCookedAndPaidForInCents) {
    for (KQMenuType menu : TruckMenus()) {
        SCOPED_TRACE(EnumName(menu));
        // The assertion ends the whole test at the first menu without a row, because the loop
        // below dereferences the result.
        ASSERT_TRUE(tables.MenuInfo.MenuInfoOf(menu)) << "it has no row in menus.json";
        const auto& energyPrices = tables.EnergyPriceInfo._energyPriceForMenu;
        EXPECT_TRUE(std::ranges::find(energyPrices, menu,
                                      &KQStaticDataPriceInfo::_KQEnergyPriceInfo::MenuType) !=
                    energyPrices.end())
            << "it has no row in energy_prices.json, and so sells for energy at the default rate";
        for (const auto& entry : tables.MenuInfo.MenuInfoOf(menu)->Ingredients) {
            const auto* item = items.InventoryInfoItemOf(entry.IngredientType);
            ASSERT_TRUE(item && entry.IsValid());
            // A recipe asks for one unit per entry, so more of an ingredient has to be written as
            // further entries.
            EXPECT_EQ(entry.IngredientCount, 1);
            // The recipe and the inventory must agree both ways: an entry is marked Cooked exactly
            // when its item takes time to cook. A duration of 0 with Cooked fails, and so does a
            // positive duration with any other status.
            EXPECT_EQ(entry.CookingStatus == KQCookingStatus::Cooked, item->CookingDuration > 0);
            EXPECT_TRUE(IsInteractableKindContainerBox(item->DeliveryBox));
            EXPECT_GT(item->BoxPrice(), 0);
            // The price must come through rounding unchanged; otherwise sums of units could drift
            // from the amounts that are shown and charged.
            EXPECT_EQ(item->UnitPrice, AfxGlobal::RoundMoney(item->UnitPrice));
            // Each ingredient must accept exactly the machines that suit its menu. An ingredient
            // shared by two menus therefore ties both to the same machines.
            for (KQType machine : GetAllInteractableMachineTypes())
                EXPECT_EQ(item->IsAcceptableMachine(machine),
                          IsMenuTypeCanBeCookedInMachine(machine, menu));
        }
    }
    // The other direction: no ingredient may exist that no recipe uses.
    for (KQType ingredient : GetAllInventoryTypeIngredient())
        EXPECT_TRUE(tables.MenuInfo.Util_HasRecipeUsingIngredient(ingredient));
}

TEST_F(ShippedTables, EveryRecipeCanBeAssembledAndToldFromTheOthers) {
    std::set<std::vector<KQType>> seen;
    for (KQMenuType menu : TruckMenus()) {
        SCOPED_TRACE(EnumName(menu));
        const std::vector<KQType> recipe = RecipeOf(menu);
        // Recipes are compared as ordered lists, so two menus may share their ingredients as long
        // as the order differs.
        EXPECT_TRUE(seen.insert(recipe).second);
        // A side is recognised by its first ingredient alone, so that ingredient must lead back to
        // this menu and no other. The rules on buns and length below do not apply to it.
        if (IsMenuTypeSide(menu)) {
            EXPECT_EQ(tables.MenuInfo.MenuFromIngredient(recipe.at(0)), menu);
            EXPECT_TRUE(items.ShouldBeCooked(recipe[0]));
            continue;
        }
        ASSERT_GE(recipe.size(), 3u);
        const KQMenuType first = GetAllMenuTypesFor(MenuKindOf(menu)).front();
        // The first menu of a kind is its base, and each other menu of that kind must have
        // strictly more ingredients. With a base of 3, the others need at least 4.
        EXPECT_TRUE(menu == first || recipe.size() > RecipeOf(first).size());
        if (IsMenuTypeHotDog(menu)) {
            EXPECT_EQ(recipe.front(), KQType::Ingredient_HotDog_Bun);
            EXPECT_EQ(std::ranges::count(recipe, recipe.front()), 1);
            // The range stops one short of the end, so a sauce may only be the last ingredient of
            // a hot dog.
            EXPECT_TRUE(
                std::none_of(recipe.begin(), recipe.end() - 1, IsInteractableKindIngredientSauce));
        } else {
            EXPECT_EQ(recipe.front(), IsMenuTypeTaco(menu) ? KQType::Ingredient_Taco_Tortilla
                                                           : KQType::Ingredient_Burger_BunBottom);
        }
    }
    EXPECT_TRUE(items.ShouldBeCooked(KQType::Ingredient_Taco_Tortilla));
}

TEST_F(ShippedTables, TheStartingStockFitsAndMakesTheFirstMenu) {
    // The same recipe is spelled out here in full, so changing the classic hot dog in the table
    // means changing this test too.
    const std::vector<KQType> recipe = RecipeOf(KQMenuType::HotDog_Classic);
    EXPECT_THAT(recipe,
                ElementsAre(KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage,
                            KQType::Ingredient_HotDog_Ketchup));
    for (KQType ingredient : recipe) {
        EXPECT_EQ(items.ShouldBeCooked(ingredient),
                  ingredient == KQType::Ingredient_HotDog_Sausage);
        // The starting stock has to fit both in the prep tray and in the ingredient storage at
        // level 1, before the player has bought any upgrade.
        EXPECT_GE(items.Util_GetMaxSpaceCountInPrepTray(ingredient),
                  Define::IngredientCountForInitialProviding);
        EXPECT_GE(tables.FoodTruck.IngredientStorage_GetMaxSpaceCountFor(1, ingredient),
                  Define::IngredientCountForInitialProviding);
    }
}

TEST_F(ShippedTables, EveryLevelOfATruckOrBranchAddsRoom) {
    const KQStaticDataFoodTruck& trucks = tables.FoodTruck;
    for (KQFoodTruckType truck : GetAllFoodTruckTypes()) {
        SCOPED_TRACE(EnumName(truck));
        // Free and default must coincide: the default truck costs nothing and each other truck has
        // a price.
        EXPECT_EQ(trucks.PriceOf(truck) == 0, truck == Define::DefaultFoodTruckType);
        for (int level = 1; level <= trucks.GetMaxFoodTruckUpgradeLevel(); ++level) {
            EXPECT_GT(trucks.GetMaxFacilityCountForLevel(truck, level), 0);
            // At each level there must be a crew member's place for every facility that can be
            // installed.
            EXPECT_LE(trucks.GetMaxFacilityCountForLevel(truck, level),
                      trucks.GetMaxCrewCountFor(truck, level));
        }
        // The garage shows a facility only if it has an item.
        for (KQType facility : trucks.GetAllFoodTruckFacilities(truck))
            EXPECT_TRUE(items.InventoryInfoItemOf(facility)) << EnumName(facility);
    }
    // A branch at level 3 has 3 sites. GarageWalk counts on this when it adds up branch levels to
    // get the number of sites.
    for (int level = 1; level <= tables.Branch.GetMaxBranchUpgradeLevel(); ++level)
        EXPECT_EQ(tables.Branch.GetMaxSiteCountInBranch(level), level);
    for (KQCityType city : GetAllCityTypes())
        EXPECT_EQ(tables.Branch.PriceOf(city) == 0, city == Define::DefaultBranch);
}

TEST_F(ShippedTables, EverySpeedUpgradeHelpsAndCookingStaysWithinItsLimit) {
    const KQStaticDataWorkSpeed& speeds = tables.WorkingSpeed;
    for (KQWorkSpeedType type : GetAllWorkSpeedTypes()) {
        EXPECT_TRUE(speeds.IconOfWorkSpeed(type));
        // Starts at 2 because each level is compared with the one below it.
        for (int level = 2; level <= speeds.GetMaxUpgradeLevelOf(type); ++level) {
            const float multiplier = speeds.GetWorkSpeedMultiplier(type, level);
            EXPECT_GT(multiplier, speeds.GetWorkSpeedMultiplier(type, level - 1));
            // Reads as an implication: only the cooking speed is held below 2.1, and other kinds
            // of work may go higher.
            EXPECT_TRUE(type != KQWorkSpeedType::CookingSpeed || multiplier < 2.1f);
        }
    }
}

TEST_F(ShippedTables, AHireForTheDayCostsFarLessThanOneForGood) {
    // The first of each kind stands for the rest.
    for (KQStaffType type : {Staff_GetAllFoodTruckCrewTypes()[0], Staff_GetAllBusserTypes()[0]}) {
        SCOPED_TRACE(EnumName(type));
        const int forTheDay = tables.StaffInfo.TemporaryHirePriceOf(type, 0);
        EXPECT_GT(forTheDay, 0);
        // A day's hire may cost at most half of a permanent one: 50 for the day needs at least 100
        // for good.
        EXPECT_LE(2 * forTheDay, tables.StaffInfo.PermanantHirePriceOf(type, 0));
    }
}

TEST_F(ShippedTables, AchievementsOfEveryTypeClimbAndPay) {
    const KQStaticDataAchievements& table = tables.Achievements;
    // The lookup by id must have as many entries as the table has rows, so that no achievement is
    // lost on the way into it.
    EXPECT_EQ(table.GetAllAchievements().Count(), CountOf(table._achievementInfos));
    for (KQAchievementType type : AllMembersButNone<KQAchievementType>())
        EXPECT_FALSE(table.GetAllAchievementIDsForType(type).empty()) << EnumName(type);
    for (const auto& [id, info] : table.GetAllAchievements()) {
        SCOPED_TRACE(id);
        EXPECT_GE(info.AchievementStep.size(), 2u);
        float goal = 0;
        for (const auto& step : info.AchievementStep) {
            // The exchange hands back the previous goal while storing this one, so goals must rise
            // strictly from above 0. Goals of 10, 50, 50 fail at the third step.
            EXPECT_GT(step.TargetGoalValue, std::exchange(goal, step.TargetGoalValue));
            EXPECT_GT(step.RewardEnergy, 0);
        }
        // Any number would do in place of 7; finding it in the text shows that the description has
        // a slot for the goal and that it was filled.
        EXPECT_THAT(KQLocaleHandler::GetAchievementDescription(info.AchievementType, 7,
                                                               info.TargetMenuType),
                    testing::HasSubstr("7"));
    }
}

TEST_F(ShippedTables, EveryTalkHasItsWordsAndItsFace) {
    const KQStaticDataCustomerTalk& talks = tables.CustomerTalk;
    for (const auto& talk : talks._customerTalkInfo) {
        // The row's own key and the lookup by talk type must lead to the same words.
        EXPECT_EQ(Localized(talk.TalkLocalizedKey), KQLocaleHandler::CustomerTalkOf(talk.TalkType));
        EXPECT_TRUE(talks.GetEmojiSpriteOf(talk.TalkType));
    }
    EXPECT_NE(talks.GetConvertedTalkType(KQCustomerTalkType::NoIngredient_Random),
              KQCustomerTalkType::None);
}

// Those who turn away from a busy truck and still praise it smile as they say so.
TEST_F(ShippedTables, PraiseIsNeverSaidWithAFrown) {
    using enum KQCustomerTalkType;
    const KQStaticDataCustomerTalk& talks = tables.CustomerTalk;
    for (const KQCustomerTalkType praise : {NoAvailableCounter4, NoAvailableCounter10})
        for (const char* frown : {"Icons/Emoji/Angry", "Icons/Emoji/Sad", "Icons/Emoji/Worried"})
            EXPECT_NE(talks.GetEmojiSpriteOf(praise), *GetResources().Load<SpritePtr>(frown))
                << KQLocaleHandler::CustomerTalkOf(praise) << " with " << frown;
}

TEST_F(ShippedTables, EveryTaskReadsAsAWholeSentence) {
    for (const auto* chain : {&tables.TaskInfo, &tables.TaskInfoGarage}) {
        for (const KQStaticTaskInfoData& task : chain->_tasks) {
            EXPECT_GT(task.TotalCount, 0);
            const std::string text = KQTaskType::DescriptionOfTask(&task);
            // Rejects an empty text, a placeholder left in braces, a pair of tags with nothing
            // between them, and a level that was left at 0.
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex("^$|[{}]|></|level 0")));
        }
    }
}

TEST_F(ShippedTables, TheStoresTasksTeachTheFirstDayInOrderAndCanAllBeDone) {
    using enum KQTask;
    const KQStaticDataTaskInfo& chain = tables.TaskInfo;
    // FindFirstTask gives -1 for a kind that is not in the chain, so starting at -1 makes the
    // first kind merely have to exist. Each later kind must come after the one before it, with
    // other tasks allowed between: positions 0, 1, 4 pass.
    int previous = -1;
    for (KQTask kind : {Task_TutorialRotate, Task_TutorialMove, Task_CheckoutCustomer,
                        Task_CookMenu, Task_ServeCustomer, Task_Ingredient_PickUp,
                        Task_Ingredient_PlaceOnMachine, Task_GrillIngredient,
                        Task_CompleteBusinessDay, Task_OrderInventory, Task_PickUpContainerBox,
                        Task_PlaceBranchFurniture, Task_CleanTable, Task_UpgradeStoreLevel})
        EXPECT_GT(chain.FindFirstTask(kind), std::exchange(previous, chain.FindFirstTask(kind)))
            << EnumName(kind);

    // Nothing in the store reports these, or they are always met.
    for (KQTask kind : {Task_TutorialTaskGoal, Task_SetPriceOfMenuInStore, Task_PreparePizza,
                        Task_HireStaff, Task_AcquireLicence, Task_ExpandStore})
        EXPECT_EQ(chain.FindFirstTask(kind), -1) << EnumName(kind);
}

/// Follows the garage's chain as a player who buys nothing else and reaches no level before a task
/// asks for it.
class GarageWalk {
public:
    /// Whether the task's page can report it, with the details that it names.
    bool Do(const KQStaticTaskInfoData& task) {
        const KQFoodTruckType truck = task.TargetFoodTruckType;
        const KQCityType city = task.TargetBranchType;
        const KQStaticDataFoodTruck& trucks = Tables().FoodTruck;
        using enum KQTask;
        // Each case both judges the task and records its effect, so a task must be passed exactly
        // once and in order.
        switch (task.TaskType) {
        case GarageTask_BuyNewFoodTruck:
            // Needs a free site as well as the store level. At the start one truck fills the one
            // site, 1 < 1 is false, and a branch must be bought or upgraded first. Add comes last,
            // so a refused truck is not recorded.
            return trucks.UnlockBusinessLevelOf(truck) <= _storeLevel &&
                   _truckLevels.Count() < _Sites() && _truckLevels.Add(truck, 1);
        case GarageTask_BuyNewBranch:
            return Tables().Branch.UnlockBusinessLevelOf(city) <= _storeLevel &&
                   _branchLevels.Add(city, 1);
        case Task_UpgradeStoreLevel:
            // The new level must be higher than the present one, so a task that is already met
            // when its turn comes fails. Jumping over levels is allowed.
            return std::exchange(_storeLevel, task.TargetInt) < task.TargetInt;
        case GarageTask_AssignTruckToBranch:
            // The truck is counted only if it is owned. The default branch starts with one truck
            // parked at level 1, so assigning another there needs level 2.
            return _truckLevels.Contains(truck) && ++_parked[city] <= _branchLevels.ValueOr(city);
        case GarageTask_UpgradeBranch:
            return _Raise(_branchLevels.Find(city), task,
                          Tables().Branch.GetMaxBranchUpgradeLevel());
        case GarageTask_UpgradeFoodTruck:
            return _Raise(_truckLevels.Find(truck), task, trucks.GetMaxFoodTruckUpgradeLevel());
        case GarageTask_UpgradeIngredientStorage:
            // No storage level is remembered between tasks; the target is only held against the
            // highest level in the table.
            return _truckLevels.Contains(truck) &&
                   task.TargetInteractableType == KQType::IngredientsStorage &&
                   task.TargetInt <= trucks.IngredientStorage_GetMaxUpgradeLevel();
        case GarageTask_InstallFacilityInTruck:
            // An install task must leave its target number at 0, and the truck must already have
            // reached the level that the facility asks for.
            return task.TargetInt == 0 &&
                   Contains(trucks.GetAllFoodTruckFacilities(truck), task.TargetInteractableType) &&
                   trucks.Facility_AvailableFoodTruckLevel(truck, task.TargetInteractableType) <=
                       _truckLevels.ValueOr(truck);
        case GarageTask_UpgradeWorkSpeed:
            return task.TargetInt <=
                   Tables().WorkingSpeed.GetMaxUpgradeLevelOf(task.TargetWorkSpeedType);
        case Task_HireStaff: return _HireNext(task.TargetStaffType);
        // These three need nothing beforehand. Any other kind of task counts as impossible, so a
        // kind new to the chain needs a case here.
        default:
            return Contains(std::array{GarageTask_FillIngredient, GarageTask_StartSelling,
                                       Task_SetPriceOfMenuInApp},
                            task.TaskType);
        }
    }

    // The walk opens with the default truck parked at the default branch, the two that the tables
    // must offer for free.
    GarageWalk() {
        _truckLevels[Define::DefaultFoodTruckType] = 1;
        _branchLevels[Define::DefaultBranch] = _parked[Define::DefaultBranch] = 1;
    }

private:
    // Each level of a branch gives one site, so branches at levels 2 and 1 make room for 3 trucks.
    int _Sites() const {
        const std::vector<int> levels = _branchLevels.Values();
        return std::reduce(levels.begin(), levels.end());
    }
    // A null level means that the truck or branch is not owned yet, and the task fails without
    // touching anything. Otherwise the level is stored even when the check fails, and later tasks
    // build on it.
    static bool _Raise(int* level, const KQStaticTaskInfoData& task, int highest) {
        return level && std::exchange(*level, task.TargetInt) < task.TargetInt &&
               task.TargetInt <= highest;
    }
    /// Candidates are offered in the catalogue's order.
    bool _HireNext(KQStaffType type) {
        const auto& offered =
            Staff_IsTypeBusser(type) ? Staff_GetAllBusserTypes() : Staff_GetAllFoodTruckCrewTypes();
        // The index must equal the number already hired of that kind: the first hire has to be
        // index 0, the next index 1. The count goes up even on a mismatch, as it counts the hiring
        // tasks met so far.
        return IndexOf(offered, type) == _hired[StaffKindOf(type)]++;
    }

    // Being in the map means being owned; the value is the level reached. The same goes for the
    // branches.
    OrderedMap<KQFoodTruckType, int> _truckLevels;
    OrderedMap<KQCityType, int> _branchLevels;
    // Trucks assigned to each city, which may not exceed that branch's level.
    OrderedMap<KQCityType, int> _parked;
    OrderedMap<KQStaffKind, int> _hired;
    /// Only a task of the chain tells the player to raise it.
    int _storeLevel = 1;
};

TEST_F(ShippedTables, EachGarageTaskIsPossibleOnceThoseBeforeItAreDone) {
    GarageWalk walk;
    // A failure does not stop the walk, so one impossible task can make later ones that depend on
    // it fail too; start with the first one reported.
    for (const KQStaticTaskInfoData& task : tables.TaskInfoGarage._tasks)
        EXPECT_TRUE(walk.Do(task)) << KQTaskType::DescriptionOfTask(&task);
}

TEST_F(ShippedTables, NameOnlyIconsThatExist) {
    int count = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(platform.AssetFolder() / "tables")) {
        std::ifstream in(file.path());
        // Splitting at quotation marks makes each quoted string a piece of its own, so icon names
        // are found under any key without knowing the layout of the table.
        for (std::string text; std::getline(in, text, '"');) {
            if (text.starts_with("Icons/")) {
                EXPECT_TRUE(GetResources().Load<SpritePtr>(text)) << text;
                ++count;
            }
        }
    }
    // Without this the test would pass having checked nothing, for instance if icon names came to
    // start with another folder.
    EXPECT_GT(count, 0);
}

}  // namespace
