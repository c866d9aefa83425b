/*
 * Feeds small JSON snippets or hand-filled rows to the game's static data tables and compares the
 * answers of their queries with worked-out values. Parsed is the usual way in: it reads the JSON
 * and then runs the table's own InitializeData. Tests whose tables consult one another, such as
 * recipe prices that need item prices, put a whole hub into the scene with MakeHub and read it
 * back through Tables(). Where an expected number has no source in a test's JSON, it rests on the
 * defaults of the table's fields, so changing a default can break tests here.
 */
#include "engine/core/json_reader.h"
#include "game/catalog/menu_type_list.h"
#include "game/tables/static_data.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr KQType kSausage = KQType::Ingredient_HotDog_Sausage;
constexpr KQFoodTruckType kTruck = KQFoodTruckType::FoodTruck_Taco1;

template <class Table>
Table Parsed(std::string_view json) {
    // The order matters: the rows are read into a default table first and InitializeData runs
    // last, so that whatever a table derives comes from the parsed rows. Text that is not valid
    // JSON fails at value(), before a table is touched.
    Table table;
    JsonReader(Json::Parse(json).value(), "test").Into(table);
    table.InitializeData();
    return table;
}

class TablesTest : public EngineTest {
protected:
    // Runs fill while the hub's node is being built, so the tables set there are in place when
    // Instantiate returns. The scene owns the hub, not the caller, and a hub built while another
    // exists destroys itself, so a plain reference to a second one must not be kept across frames.
    static KQStaticData& MakeHub(const std::function<void(KQStaticData&)>& fill) {
        const Template recipe{"Tables", [&](Node& root) { fill(root.Add<KQStaticData>()); }};
        return *Instantiate(recipe).Get<KQStaticData>();
    }
};

TEST_F(TablesTest, TheFirstHubStaysAndALaterOneDestroysItself) {
    EXPECT_FALSE(KQStaticData::HasInstance());
    MakeHub([](KQStaticData& hub) { hub.StoreOption.OpeningHour = 6; });
    // Held as a Ref because the object goes away during the test: the Ref then reads as empty,
    // where a reference would dangle.
    const Ref<KQStaticData> second = MakeHub([](KQStaticData&) {});
    GetResources().AddScene("next", [](Node&) {});
    RunFrames();
    EXPECT_FALSE(second);
    // The change of scene shows that the first hub outlives the scene it was made in. The opening
    // hour of 6 tells it apart from the second hub, which was left at its defaults.
    GetScenes().Load("next");
    RunFrames();
    EXPECT_EQ(Tables().StoreOption.OpeningHour, 6);
}

TEST_F(TablesTest, ABrokenFileStopsTheStartWithItsNameAndThePlace) {
    const auto folder = platform.SaveFolder() / "tables";
    // Works on a copy in the save folder, so the tables among the assets stay as they are and
    // staff.json is the one file that differs.
    std::filesystem::copy(platform.AssetFolder() / "tables", folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the hub reads the file.
    std::ofstream(folder / "staff.json") << R"({"Staff": [{"StaffType": "Busser9"}]})";
    // The lambda is handed over uncalled; the matcher calls it and catches what it throws. The
    // message leads from the file to the row, counted from zero, then to the field and the word
    // that was not understood.
    EXPECT_THAT([&] { MakeHub([&](KQStaticData& hub) { hub.LoadTables(folder); }); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(
                    "staff.json: Staff[0].StaffType: unknown name \"Busser9\"")));
}

TEST_F(TablesTest, ALaterItemReplacesAnEarlierOneButInheritsItsMachines) {
    MakeHub([](KQStaticData& hub) {
        hub._inventoryFood = Parsed<KQStaticDataInventoryItemInfo>(R"({"InventoryItems": [{},
            {"Inventory": "Ingredient_HotDog_Bun", "AcceptableMachines": ["TipBox", "None"],
             "AcceptableMachineKinds": ["InventoryMachineHotDogStation", "Counter"]}]})");
        // The decorator's row for the bun names no machines. The machines found below must
        // therefore come from the bun's row in the food table, while the price follows this later
        // row.
        hub._inventoryDecorator = Parsed<KQStaticDataInventoryItemInfo>(R"({"InventoryItems": [
            {"Inventory": "Ingredient_HotDog_Bun", "UnitPrice": 0.5}]})");
    });
    const auto& items = Tables().InventoryItemInfo();
    // The answer is 4.5 although the row says 0.5, so the price of an item is not its unit price
    // alone: fields left at their defaults enter into it.
    EXPECT_EQ(items.GetPriceOfInventory(kBun), 4.5f);
    EXPECT_EQ(items.GetAllMachineTypesToPlace(kBun).size(), 3u);
    // No row names this machine itself; it is reached through a machine kind. TipBox is the
    // reverse case: the bun's food row lists it as acceptable, yet it is refused as storage.
    EXPECT_TRUE(items.CanPlaceInStorage(kBun, KQType::HotDogMachine_HotDogMachine_2));
    EXPECT_FALSE(items.CanPlaceInStorage(kBun, KQType::TipBox));
    // The food list opens with an empty row, and still a lookup of None finds nothing.
    EXPECT_EQ(items.InventoryInfoItemOf(KQType::None), nullptr);
    // The sausage has no row in either table, so this is the box given for an item the tables do
    // not know.
    EXPECT_EQ(items.Util_ContainerBoxOf(kSausage), KQType::ContainerBox_BoxFurnitureSmall);
}

TEST_F(TablesTest, AnIconFallsBackToTheMainOneAndAMissingOneIsAFault) {
    const SpritePtr raw = Sprite::Make(nullptr);
    // The resource hands back the very same sprite, so the checks below can compare pointers.
    GetResources().Add<SpritePtr>("raw", [raw] { return raw; });
    KQStaticInventoryItemData item{._InventoryIcon = {"raw"}};
    EXPECT_EQ(item.InventoryIconOf(KQCookingStatus::Cooked), raw);
    // An icon that is not set and an icon that cannot be found are different cases. Cooking has
    // none set and falls back to the main icon; Cooked now names one that does not exist, which
    // gives null and one recorded fault instead of a silent fallback.
    item._InventoryCookedIcon = {"nowhere"};
    EXPECT_EQ(item.InventoryIconOf(KQCookingStatus::Cooking), raw);
    EXPECT_EQ(item.InventoryIconOf(KQCookingStatus::Cooked), nullptr);
    EXPECT_EQ(Faults().Take().size(), 1u);
}

TEST_F(TablesTest, RecipesExpandIntoUnitsThatAreCountedAndPriced) {
    MakeHub([](KQStaticData& hub) {
        hub._inventoryFood._inventoryItems = {{.Inventory = kBun, .UnitPrice = 0.5f},
                                              {.Inventory = kSausage, .UnitPrice = 1.25f}};
        hub.MenuInfo = Parsed<KQStaticDataMenuInfo>(R"({"Menus": [
            {"MenuType": "HotDog_Classic", "MenuAdditionalIngredientPrice": 0.25, "Ingredients": [
                {"IngredientType": "Ingredient_HotDog_Bun", "IngredientCount": 2},
                {"IngredientType": "Ingredient_HotDog_Onion", "CookingStatus": "Cooking"},
                {"IngredientType": "Ingredient_HotDog_Sausage", "CookingStatus": "Cooked"}]},
            {"MenuType": "HotDog_Cheese", "Ingredients": [
                {"IngredientType": "Ingredient_HotDog_Bun"},
                {"IngredientType": "Ingredient_HotDog_Cheese"}]},
            {"MenuType": "Taco_Classic"},
            {"MenuType": "DrinkCola", "Ingredients": [{"IngredientType": "Ingredient_HotDog_Bun"}]}
        ]})");
    });
    using enum KQMenuType;
    const auto& menus = Tables().MenuInfo;
    // A recipe becomes a flat list of units: bun, bun, sausage. The onion, whose status is
    // Cooking, yields no unit, which is why the sausage sits at index 2 and not 3.
    EXPECT_EQ(menus.Util_GetIngredientsFor(HotDog_Classic).at(2).CookingStatus,
              KQCookingStatus::Cooked);
    // Buns add up over both menus, 2 + 1 = 3, next to one sausage.
    EXPECT_THAT(menus.Util_GetIngredientCountFor({HotDog_Classic, DrinkCola}).Values(),
                ElementsAre(3, 1));
    // Two buns at 0.5, a sausage at 1.25 and the additional 0.25 make 2.5.
    EXPECT_EQ(menus.Util_AllIngredientPriceFor(HotDog_Classic), 2.5f);
    // One ingredient without an item makes the whole price 0; the bun's 0.5 is not returned as a
    // partial sum.
    EXPECT_EQ(menus.Util_AllIngredientPriceFor(HotDog_Cheese), 0) << "cheese has no item";
    // A row without ingredients is not kept as a recipe, so even its lookup gives null.
    EXPECT_EQ(menus.MenuInfoOf(Taco_Classic), nullptr);
    // Three menus use the bun. The answer is the one made of a single bun and nothing else.
    EXPECT_EQ(menus.MenuFromIngredient(kBun), DrinkCola);
    EXPECT_THAT(menus.Util_GetAllRecipesUsingIngredient(KQType::Ingredient_HotDog_Onion),
                IsEmpty());

    OrderedMap<KQType, int> stock;
    stock[kBun] = stock[kSausage] = 1;
    // One bun and one sausage are too little for the classic, which needs two buns. The cheese dog
    // stays out in both checks because there is no cheese in stock.
    EXPECT_THAT(menus.Util_GetAvailableMenus(stock), ElementsAre(DrinkCola));
    stock[kBun] = 2;
    EXPECT_THAT(menus.Util_GetAvailableMenus(stock), ElementsAre(HotDog_Classic, DrinkCola));
}

TEST(Tables, TheStoreIsOpenFromTheOpeningInstantUntilTheClosingOne) {
    KQStaticDataStoreOption option;
    const auto isOpen = [&](int seconds) {
        return option.IsTimeInStoreOpeningTime(TimeSpan::FromSeconds(seconds));
    };
    EXPECT_TRUE(isOpen(8 * 3600));
    // The opening second counts as open and the closing one as closed, so hours that meet do not
    // overlap. Both calls must be false for the check to pass.
    EXPECT_FALSE(isOpen(8 * 3600 - 1) || isOpen(21 * 3600));
    EXPECT_EQ(option.Util_GetCustomerToVisitPerHour(1), 6);
    EXPECT_EQ(option.Util_GetCustomerToVisitPerHour(50), 20);
    // With the time speed at zero the answer is 0 customers, not a failure.
    option.TimeSpeedForStore = 0;
    EXPECT_EQ(option.Util_GetCustomerToVisitPerHour(1), 0);
}

TEST(Tables, AWorkSpeedFallsBackOnTheGlobalLevels) {
    // Level 4 appears twice among the global rows. The first one, with multiplier 4, is the one
    // that counts.
    const auto speeds = Parsed<KQStaticDataWorkSpeed>(R"({
        "GlobalUpgrades": [{"UpgradeLevel": 4, "WorkSpeedMultiplier": 4}, {"UpgradeLevel": 4}],
        "WorkSpeeds": [
            {"WorkSpeedType": "MovingSpeed", "Upgrades": [{"UpgradeLevel": 2, "PriceForUpgrade": 7}]},
            {"WorkSpeedType": "CookingSpeed", "Upgrades": [{}, {"UpgradeLevel": 2}]}]})");
    using enum KQWorkSpeedType;
    EXPECT_EQ(speeds.PriceForUpgrade(MovingSpeed, 2), 7);
    // Neither the type's own rows nor the global ones have a level 3, so the price is 0 and the
    // multiplier stays at a neutral 1.
    EXPECT_EQ(speeds.PriceForUpgrade(MovingSpeed, 3), 0);
    EXPECT_EQ(speeds.GetWorkSpeedMultiplier(MovingSpeed, 3), 1);
    EXPECT_EQ(speeds.GetWorkSpeedMultiplier(MovingSpeed, 4), 4);
    // MovingSpeed has a single row of its own and reaches the highest global level, 4.
    // CookingSpeed has two rows and stops at its own 2.
    EXPECT_EQ(speeds.GetMaxUpgradeLevelOf(MovingSpeed), 4);
    EXPECT_EQ(speeds.GetMaxUpgradeLevelOf(CookingSpeed), 2);
    // Each type adds its highest level less one, as the first level is not bought: five types add
    // 4 - 1 = 3 and CookingSpeed adds 2 - 1 = 1, 16 in all.
    EXPECT_EQ(speeds.Util_GetMaxUpgradeLevelCountForAll(), 5 * 3 + 1);
}

TEST(Tables, PricesRoundToCentsAndEnergyRoundsUp) {
    using enum KQMenuType;
    const auto prices = Parsed<KQStaticDataMenuPriceOption>(
        R"({"MenuPriceData": [{"RecipeType": "Taco_Classic", "MarketPriceMultiplier": 3}]})");
    EXPECT_EQ(prices.MaxPriceOf(HotDog_Classic, 2.5f), 20);
    // 0.333 times 3 is 0.999, which rounds to 1.00.
    EXPECT_EQ(prices.MarketPriceOf(Taco_Classic, 0.333f), 1);
    // The taco's row sets just the market multiplier. Its missing maximum gives 0, not the
    // fallback that a menu without a row gets, as the hot dog does above.
    EXPECT_EQ(prices.MaxPriceOf(Taco_Classic, 2.5f), 0);

    const auto energy = Parsed<KQStaticDataPriceInfo>(R"({"EnergyPriceForMenu": [
        {"MenuType": "Taco_Classic", "ProfitPerOneEnergy": 0},
        {"MenuType": "Taco_Classic", "ProfitPerOneEnergy": 0.1}]})");
    // Money is rounded to cents before energy is rounded up: 4.01 costs 5, but 4.004 is 4.00 and
    // costs 4. A loss costs nothing.
    for (const auto& [money, cost] : {std::pair{4.0f, 4}, {4.01f, 5}, {4.004f, 4}, {-1.0f, 0}})
        EXPECT_EQ(energy.EnergyForMoney(HotDog_Classic, money), cost) << money;
    // A tenth has no exact binary form, so a plain division may land just above a whole number and
    // round up to one energy too many. The loop tries every dime up to 49.9. The taco's first row,
    // with a profit of 0, must not be used as the divisor.
    for (int dimes = 1; dimes < 500; ++dimes)
        EXPECT_EQ(energy.EnergyForMoney(Taco_Classic, float(dimes) / 10), dimes);
    for (const auto& [seconds, cost] : {std::pair{0.0, 0}, {0.5, 1}, {25.0, 3}, {30.0, 3}})
        EXPECT_EQ(energy.EnergyPriceForSpeedUp(seconds), cost) << seconds;
}

TEST(Tables, BranchLevelsAddUpAcrossAGap) {
    const auto branch = Parsed<KQStaticDataBranch>(
        R"({"Upgrades": [{"BranchLevel": 3, "AdditionalSiteCount": 2}, {}, {"AdditionalSiteCount": 9}]})");
    EXPECT_EQ(branch.GetMaxBranchUpgradeLevel(), 3);
    // Additions build up from level to level: the empty row gives 1 at level 1, and level 3 adds
    // its 2 to make 3. The last row repeats level 1, and its 9 is ignored.
    EXPECT_EQ(branch.GetMaxSiteCountInBranch(1), 1);
    // A level without a row answers 0, even though the levels around it have sites.
    EXPECT_EQ(branch.GetMaxSiteCountInBranch(2), 0);
    EXPECT_EQ(branch.GetMaxSiteCountInBranch(3), 3);
    EXPECT_EQ(branch.GetMaxSiteCountInBranch(INT32_MAX), 0);
}

TEST(Tables, ATruckCountsItsFacilitiesOnlyAtLevelsThatUnlockOne) {
    const auto trucks = Parsed<KQStaticDataFoodTruck>(R"({"FoodTrucks": [
        {"FoodTruckType": "FoodTruck_Taco1", "Facilities": [
            {"FacilityType": "StorageRackMain_Taco"}, {"FacilityType": "StorageRackSide_Taco"}, {},
            {"FacilityType": "StorageRackMain_Taco", "UnlockFoodTruckLevel": 3, "PurchasePrice": 5}]}
    ]})");
    const KQType rack = KQType::StorageRackMain_Taco;
    // The count at level 3 includes the two facilities from level 1. Level 2 unlocks nothing and
    // answers 0, not 2. The empty row is not counted.
    for (const auto& [level, count] : {std::pair{1, 2}, {2, 0}, {3, 3}})
        EXPECT_EQ(trucks.GetMaxFacilityCountForLevel(kTruck, level), count);
    // The rack has two rows but is listed once, and IngredientsStorage comes first although no row
    // names it.
    EXPECT_THAT(trucks.GetAllFoodTruckFacilities(kTruck),
                ElementsAre(KQType::IngredientsStorage, rack, KQType::StorageRackSide_Taco));
    // The rack's first row has no price, and the 5 of its later row is the answer. A facility the
    // truck lacks costs 0, while a truck without any rows answers 1.
    EXPECT_EQ(trucks.Facility_PriceOf(kTruck, rack), 5);
    EXPECT_EQ(trucks.Facility_PriceOf(kTruck, KQType::TipBox), 0);
    EXPECT_EQ(trucks.Facility_PriceOf(KQFoodTruckType::FoodTruck_Taco2, rack), 1);
}

TEST(Tables, StorageGrowsByAnIngredientsOwnCountsOnlyIfBothAreSet) {
    const auto trucks = Parsed<KQStaticDataFoodTruck>(R"({"IngredientSpaces": [
        {"IngredientType": "Ingredient_HotDog_Bun", "BaseSpaceCount": 9, "SpaceCountPerLevel": 0},
        {"IngredientType": "Ingredient_HotDog_Sausage", "BaseSpaceCount": 9}]})");
    // A step of 0 counts as not set, so the bun's base of 9 is ignored too and the general counts
    // apply: 4 + 2 * 4 = 12. The sausage keeps its base and the default step: 9 + 2 * 4 = 17.
    EXPECT_EQ(trucks.IngredientStorage_GetMaxSpaceCountFor(3, kBun), 12);
    EXPECT_EQ(trucks.IngredientStorage_GetMaxSpaceCountFor(3, kSausage), 17);
    // Levels below the first are treated as the first, and a result too large for an int stops at
    // the largest one instead of wrapping round.
    EXPECT_EQ(trucks.IngredientStorage_GetMaxSpaceCountFor(INT32_MIN, kBun), 4);
    EXPECT_EQ(trucks.IngredientStorage_GetMaxSpaceCountFor(INT32_MAX, kBun), INT32_MAX);
}

TEST(Tables, SectionsAreSortedAndAnUnknownOneIsUnaffordable) {
    const auto sections = Parsed<KQStaticDataStoreSection>(
        R"({"StoreSections": [{"SectionLevel": 3}, {}, {"PurchasePrice": 8}]})");
    // Two rows share section 1. Both stay in the sorted list, but the count is of distinct
    // sections, so it is 2.
    EXPECT_THAT(sections.GetAllStoreSections(), ElementsAre(1, 1, 3));
    EXPECT_EQ(sections.GetCount(), 2);
    EXPECT_EQ(sections.GetUnlockPrice(1), 8);
    EXPECT_EQ(sections.GetUnlockPrice(2), 99999);
}

TEST(Tables, HiringGetsDearerUpToACap) {
    // Used as constructed, without rows or InitializeData, so these prices come from the defaults
    // alone.
    const KQStaticDataStaffInfo staff;
    EXPECT_EQ(staff.PermanantHirePriceOf(KQStaffType::FoodTruckCrew_3, 2), 160);
    EXPECT_EQ(staff.PermanantHirePriceOf(KQStaffType::Busser1, 7), 300);
    EXPECT_EQ(staff.TemporaryHirePriceOf(KQStaffType::Busser1, 5), 20);
    EXPECT_EQ(staff.PermanantHirePriceOf(KQStaffType::ADStaff_Investor, 0), 0);
}

TEST(Tables, ARepeatedAchievementIdIsLeftOut) {
    const auto table = Parsed<KQStaticDataAchievements>(R"({"Achievements": [
        {"AchievementID": 5, "AchievementType": "EarnMoney", "AchievementStep": [{"RewardEnergy": 3}]},
        {"AchievementID": 5, "AchievementType": "ClearTables"}]})");
    // The second row is dropped as a whole, so its type has no achievements either. Steps count
    // from zero, and one outside the list gives no reward.
    EXPECT_THAT(table.GetAllAchievementIDsForType(KQAchievementType::ClearTables), IsEmpty());
    for (const auto& [step, reward] : {std::pair{-1, 0}, {0, 3}, {1, 0}})
        EXPECT_EQ(table.GetRewardEnergyCountOf(5, step), reward);
}

TEST_F(TablesTest, ARandomTalkIsDrawnFromItsOwnList) {
    using enum KQCustomerTalkType;
    const auto talk =
        Parsed<KQStaticDataCustomerTalk>(R"({"TalksForNoStock": [{"TalkType": "NoIngredient2"}]})");
    // With one entry in the list the random draw has a single outcome. A list that is empty gives
    // None.
    EXPECT_EQ(talk.GetConvertedTalkType(NoIngredient_Random), NoIngredient2);
    EXPECT_EQ(talk.GetConvertedTalkType(NoAvailableCounter_Random), None);
    EXPECT_EQ(talk.GetEmojiShowPossibilityOf(NoIngredient2), 0);
}

TEST(Tables, BoxesAreAimedAtFirstAndARepeatedTypeTakesItsLaterRank) {
    const auto aim = Parsed<KQStaticDataRaycastPriority>(
        R"({"PriorityOrders": ["TipBox", "None", "FoodWrapper", "TipBox"]})");
    // A container box ranks 1 without being in the list. FoodWrapper is third in the list and
    // TipBox fourth by its last mention, and those are their ranks; a type that is not listed
    // comes far behind.
    EXPECT_EQ(aim.GetPriorityOf(KQType::ContainerBox_Cola), 1);
    EXPECT_EQ(aim.GetPriorityOf(KQType::FoodWrapper), 3);
    EXPECT_EQ(aim.GetPriorityOf(KQType::TipBox), 4);
    EXPECT_EQ(aim.GetPriorityOf(kBun), 9999999);
}

TEST(Tables, TheOutlineModeSetsUpBothMaterials) {
    KQStaticDataColorOption option;
    const MaterialPtr mask = option.OutlineMaskMaterial = Material::Make(Shading::OutlineMask);
    const MaterialPtr fill = option.OutlineFillMaterial = Material::Make(Shading::OutlineFill);
    option.OutlineInteractableColorOverride = false;
    option.OutlineMode = KQOutlineMode::SilhouetteOnly;
    // The options must be set before this call, which carries them over to the two materials. With
    // the colour override off the outline comes out white.
    option.InitializeData();
    EXPECT_EQ(mask->GetFloat(property::kZTest), 4);
    EXPECT_EQ(fill->GetFloat(property::kZTest), 5);
    EXPECT_EQ(fill->GetFloat(property::kOutlineWidth, 1), 0);
    EXPECT_EQ(fill->GetColor(property::kOutlineColor), Color::White());
}

}  // namespace
