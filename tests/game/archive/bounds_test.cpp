/*
 * Checks that records read from a save file come back within fixed bounds, and that these bounds
 * leave room for all that play can make. A test puts too much or odd values into the records, or
 * writes a file by hand with Forge, then relaunches and reads the records again. The bounds apply
 * on reading, neither in memory nor on writing, so a test can save what it has overfilled. Records
 * filled in memory only are saved explicitly before the engine quits. The last tests try the same
 * rules on a bare ArchiveStream.
 */
#include "engine/core/log.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/catalog/enum_ranges.h"
#include "game/core/define.h"
#include "game/core/economy.h"
#include "tests/game/archive/archive_test.h"

namespace archive_test {
namespace {

using Bounds = ArchiveTest;
using namespace record_bounds;

// The fixture's Truck and Branch are protected, so the lambdas in kOverfull cannot reach them and
// use these two instead.
ArchiveFoodTruckWrapper& HotDogTruck() { return *Archives().FoodTruckDataOf(kHotDogTruck); }
ArchiveBranchWrapper& ParkBranch() { return *Archives().BranchDataOf(kCity1); }

/// A truck's type that the game does not know; forged files hold such.
KQFoodTruckType ForgedTruck(int i) { return KQFoodTruckType(900'000 + i); }

TEST_F(Bounds, HoldAllThatTheTablesLetPlayMake) {
    const KQStaticData& tables = Tables();
    const int branchLevel = tables.Branch.GetMaxBranchUpgradeLevel();
    const int truckLevel = tables.FoodTruck.GetMaxFoodTruckUpgradeLevel();
    int crew = 0;
    for (const KQFoodTruckType truck : KQInteractableType::GetAllFoodTruckTypes())
        crew += tables.FoodTruck.GetMaxCrewCountFor(truck, truckLevel);
    // The staff bound has to hold the crews of all trucks at the highest level and, for each
    // branch, the bussers of its highest level. A change to the tables that allows more fails here
    // until the bound is raised.
    const int bussers = Branches() * tables.Branch.GetMaxBusserCountInBranchLevel(branchLevel);
    EXPECT_GE(kStaff, crew + bussers);

    // Every site of the branch holds a truck of the highest level.
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    for (int site = 0; site < tables.Branch.GetMaxSiteCountInBranch(branchLevel); ++site) {
        // Needs at least as many truck types as the branch has sites. The truck is unassigned
        // first, since it may already stand on another site.
        const KQFoodTruckType truck = KQInteractableType::GetAllFoodTruckTypes().at(size_t(site));
        owned.UnassignFoodTruck(truck, false);
        owned.AssignFoodTruck(kCity1, site, truck, false);
        Truck(truck).GlobalData().SetFoodTruckUpgradeLevel(truckLevel, false);
    }
    Branch().GlobalData().SetCurrentBranchSectionLevel(branchLevel, false);
    EXPECT_GE(kWaitingCustomersAtTruck, Branch().GlobalData().GetMaximumCustomerToVisitStore());
    EXPECT_GE(kWaitingCustomersAtTruck,
              Branch().GlobalData().GetMaximumCustomerCountToWaitMenu(true, true));

    for (const KQContainerSpaceType space : AllMembersButNone<KQContainerSpaceType>())
        EXPECT_GE(kStockInBox, ContainableCountOf(space));
    EXPECT_GE(kAchievements, tables.Achievements.GetAllAchievements().Count());
    EXPECT_GE(kTasksInChain, tables.TaskInfo.GetTotalTaskCount());
    EXPECT_GE(kTasksInChain, tables.TaskInfoGarage.GetTotalTaskCount());
}

// One kind of record with its bound. The lambdas capture nothing and so fit plain function
// pointers. `record` gives what has to be saved after `fill`, and `count` is asked both before and
// after the relaunch, so it must look the record up anew each time.
struct Overfull {
    std::string_view name;
    int most;
    /// Puts `count` entries in the records, in memory only.
    void (*fill)(int count);
    /// The record that holds them.
    FileArchiveBase& (*record)();
    int (*count)();
};

const Overfull kOverfull[] = {
    {"BoxesInABranch", kBoxesInBranch,
     [](int count) {
         for (int i = 0; i < count; ++i) {
             KQArchiveTypeContainerBox box;
             box.ID = uint64_t(1000 + i);
             box.StockType = kBun;
             Archives().BranchDataOf(kCity1)->StockContainerBox().AddNewBox(box, false);
         }
     },
     []() -> FileArchiveBase& { return Archives().BranchDataOf(kCity1)->StockContainerBox(); },
     [] { return Archives().BranchDataOf(kCity1)->StockContainerBox().GetAllBoxes().Count(); }},
    {"FurnitureInABranch", kPlacedObjects,
     [](int count) {
         for (int i = 0; i < count; ++i)
             Archives().BranchDataOf(kCity1)->StockEtcInBranch().AddNewStock(
                 {.ItemID = uint64_t(1000 + i),
                  .SelfType = KQInteractableType::GetAllInventoryTables().front()},
                 false);
     },
     []() -> FileArchiveBase& { return Archives().BranchDataOf(kCity1)->StockEtcInBranch(); },
     [] { return Archives().BranchDataOf(kCity1)->StockEtcInBranch().GetAllStocks().Count(); }},
    {"WaitingCustomers", kWaitingCustomersAtTruck,
     [](int count) {
         for (int i = 1; i <= count; ++i)
             HotDogTruck().CustomerWaitingMenu().AddCustomerWaitingMenu(
                 kServeTable, uint64_t(i), uint64_t(i), KQCustomerType::Customer2, 5, 0, 0,
                 kHotDogTruck, {kClassic}, false);
     },
     []() -> FileArchiveBase& { return HotDogTruck().CustomerWaitingMenu(); },
     [] { return HotDogTruck().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll(); }},
    {"Staff", kStaff,
     [](int count) {
         for (int i = 1; i <= count; ++i)
             Archives().Staff().HireStaffPermanantly(uint64_t(i), KQStaffType::FoodTruckCrew_1,
                                                     false, false);
     },
     []() -> FileArchiveBase& { return Archives().Staff(); },
     [] { return Archives().Staff().GetAllStaff().Count(); }},
    {"IngredientsInAStorage", Types(),
     [](int count) {
         // Made-up types from 900,000 up give each entry a key of its own, so that there can be
         // three times as many as the bound.
         for (int i = 0; i < count; ++i)
             HotDogTruck().IngredientsStorage().AddIngredientInStorage(
                 kStorage, KQType(900'000 + i), 1, false);
     },
     []() -> FileArchiveBase& { return HotDogTruck().IngredientsStorage(); },
     [] { return HotDogTruck().IngredientsStorage().Util_GetAllIngredients().Count(); }},
    {"TruckAssignments", Trucks(),
     [](int count) {
         for (int i = 0; i < count; ++i)
             Archives().GlobalItems().AssignFoodTruck(kCity1, i + 1, ForgedTruck(i), false);
     },
     []() -> FileArchiveBase& { return Archives().GlobalItems(); },
     [] { return Archives().GlobalItems().GetAllAssignedFoodTruck().Count(); }},
    {"FinishedMenusInARackSlot", kMenusInSlot,
     [](int count) {
         // The rack is added before menus go on it. All of them go into slot 0, as the bound holds
         // for one slot and not for the whole rack, and the count reads that slot alone.
         HotDogTruck().StorageRack().AddStorageRack(kRack, false);
         for (int i = 0; i < count; ++i)
             HotDogTruck().StorageRack().AddCompletedMenu(kRack, 0, kClassic, false);
     },
     []() -> FileArchiveBase& { return HotDogTruck().StorageRack(); },
     [] {
         return CountOf(
             HotDogTruck().StorageRack().GetAllCompletedMenuFor(kRack).Find(0)->MenuTypes);
     }},
    {"BoxesOnTheWay", kBoxesOnTheWay,
     [](int count) {
         constexpr int kBoxesInOrder = 10;
         // The bound counts boxes and not orders, so the count is split into orders of ten: 300
         // boxes make 30 orders. A remainder below ten is left out; the test checks that there are
         // still more than the bound.
         for (int i = 0; i < count / kBoxesInOrder; ++i)
             ParkBranch().Order().AddNewOrder(
                 {.OrderID = uint64_t(1000 + i), .OrderItems = std::vector(kBoxesInOrder, kBun)},
                 false);
     },
     []() -> FileArchiveBase& { return ParkBranch().Order(); },
     [] {
         return SumOver(ParkBranch().Order().GetAllPendingOrders(),
                        [](const auto& order) { return CountOf(order.OrderItems); });
     }},
    {"TablesWithTrash", kPlacedObjects,
     [](int count) {
         for (int i = 0; i < count; ++i)
             ParkBranch().TrashInTable().SetTrashInfo(uint64_t(1000 + i), 0,
                                                      {.Trashes = {kClassic}}, false);
     },
     []() -> FileArchiveBase& { return ParkBranch().TrashInTable(); },
     [] { return ParkBranch().TrashInTable().GetAllTrashes().Count(); }},
    {"OverpaidCheckoutsInADay", kCheckoutsInDay,
     [](int count) {
         for (int i = 0; i < count; ++i)
             Archives().DailyReport().AddChangeOverpaidInfo(kHotDogTruck, {kClassic},
                                                            KQCustomerType::Customer1, 1, false);
     },
     []() -> FileArchiveBase& { return Archives().DailyReport(); },
     [] { return Archives().DailyReport().GetTotalChangeOverpaidTimes(kHotDogTruck); }},
    {"LevelsLogged", kLevels,
     [](int count) {
         for (int level = 1; level <= count; ++level)
             Archives().LevelLog().AddLevelStartLog(level, 1);
     },
     []() -> FileArchiveBase& { return Archives().LevelLog(); },
     [] {
         int logged = 0;
         // The log is asked level by level, up to the three times kLevels that the test fills in.
         // If the test's factor grows, this limit must grow with it, or the levels beyond go
         // uncounted. The notification marks below are counted in the same way.
         for (int level = 1; level <= 3 * kLevels; ++level)
             logged += Archives().LevelLog().GetLevelStartLogCount(level) > 0;
         return logged;
     }},
    {"NotificationMarks", kSlots,
     [](int count) {
         for (int id = 1; id <= count; ++id)
             Archives().Notification().SetDirty(id, true);
     },
     []() -> FileArchiveBase& { return Archives().Notification(); },
     [] {
         int lit = 0;
         for (int id = 1; id <= 3 * kSlots; ++id)
             lit += Archives().Notification().GetDirty(id);
         return lit;
     }},
};

class OverfullRecords : public Bounds, public testing::WithParamInterface<Overfull> {};

TEST_P(OverfullRecords, KeepWhatPlayCouldHoldAndSaySoOnce) {
    const Overfull& overfull = GetParam();
    overfull.fill(overfull.most * 3);
    // Without more than the bound in memory, the relaunch would have nothing to cut and would
    // prove nothing.
    ASSERT_GT(overfull.count(), overfull.most);
    ASSERT_TRUE(overfull.record().Save());
    engine->Quit();

    // Opened after the old engine has quit, so that it catches what the relaunch writes. A record
    // gets one line in all, however many entries it lost.
    LogCapture log;
    Relaunch();
    EXPECT_EQ(overfull.count(), overfull.most);
    const std::string& text = log.Text();
    size_t lines = 0;
    for (size_t at = text.find("within bounds"); at != std::string::npos;
         at = text.find("within bounds", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << text;
    RunFrames(3);
}

// GoogleTest wants names that differ and hold no spaces or signs, which the names in kOverfull
// keep to.
INSTANTIATE_TEST_SUITE_P(Each, OverfullRecords, testing::ValuesIn(kOverfull),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bounds, CurrenciesAtTheEndOfIntLeaveRoomForRewards) {
    ArchiveItems& items = Archives().Items();
    // One more on top of INT32_MAX would overflow, so loading brings the value down to kCurrency.
    // The speed-up count, at the other end of the range, comes back as nothing to use.
    items.SetEnergy(INT32_MAX);
    items.SetGem(INT32_MAX);
    items.SetItemSpeedUpCount(INT32_MIN);
    ASSERT_TRUE(items.Save());
    engine->Quit();

    Relaunch();
    EXPECT_EQ(Archives().Items().Energy(), kCurrency);
    EXPECT_EQ(Archives().Items().Gem(), kCurrency);
    EXPECT_FALSE(Archives().Items().CanUseItemSpeedUp());
}

TEST_F(Bounds, AnOrderWithNothingLeftToDeliverHoldsBackNoOther) {
    ArchiveBranchOrder& orders = ParkBranch().Order();
    // Order 1 has no items, and order 2 has 5 handled out of 1, so loading drops both. Order 3
    // claims -9 handled out of 2, which becomes 0, so it stays and is first in line.
    orders.AddNewOrder({.OrderID = 1}, false);
    orders.AddNewOrder({.OrderID = 2, .OrderItems = {kBun}, .OrderProcessedCount = 5}, false);
    orders.AddNewOrder({.OrderID = 3, .OrderItems = {kBun, kSausage}, .OrderProcessedCount = -9},
                       false);
    ASSERT_TRUE(orders.Save());
    engine->Quit();

    Relaunch();
    ASSERT_EQ(ParkBranch().Order().GetPendingOrderCount(), 1);
    EXPECT_EQ(ParkBranch().Order().PeekFirstOrderToDelivery(), 3u);
    EXPECT_EQ(ParkBranch().Order().GetFirstDeliveryOrder()->OrderProcessedCount, 0);
}

/// Seconds that a relaunch takes.
template <class Test>
double SecondsToRelaunch(Test& test) {
    const auto start = std::chrono::steady_clock::now();
    test.Relaunch();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Relaunch is made public here so that SecondsToRelaunch, which is no member, can call it.
class ForgedSizes : public Bounds {
public:
    using Bounds::Relaunch;

protected:
    /// The file's signature and version, then `body` and the reserved tail.
    void Forge(const std::string& name, const std::string& body, int tailWords = 5) {
        // The first eight bytes come from the file as it was last saved, so the record must have
        // been written before; for an absent file the text "missing" would become the header.
        const std::string header = Contents(name).substr(0, 8);
        files::Write(PathOf(name), header + body + ZeroWords(tailWords));
    }
};

TEST_F(ForgedSizes, AFileOfAnySizeLoadsAboutAsFastAsANormalSave) {
    constexpr int32_t kHandled = 1'000'000;
    constexpr int32_t kRepeated = 5'000'000;
    const double normal = SecondsToRelaunch(*this);

    // One serve table that handled a million orders, and a tutorial's count given five million
    // times.
    std::string handled = Bytes(int32_t(1), int32_t(kServeTable), kHandled);
    for (int32_t i = 0; i < kHandled; ++i)
        handled += Bytes(uint64_t(1'000 + i), int32_t(0));
    Forge(fmt::format("{}_{}_customer_wm", Define::FileNameArchiveFoodTruck, int(kHotDogTruck)),
          handled + Bytes(0));
    // One level short of as many as a record keeps, and then the last of them over and over, which
    // a reader that walks its map to find a key would find only at its end each time.
    std::string repeated = Bytes(kRepeated);
    // Keys 0 to kLevels - 2 are kLevels - 1 in number, so the map never fills up and a reader
    // cannot stop at the bound. It has to get through all five million pairs of 8 bytes, 40 MB.
    for (int32_t i = 0; i < kRepeated; ++i)
        repeated += Bytes(std::min(i, kLevels - 2), int32_t(1));
    Forge(Define::FileNameArchiveTutorial, repeated + Bytes(0, 0, 0, 0));
    engine->Quit();

    const double forged = SecondsToRelaunch(*this);
    EXPECT_LT(forged, normal + 1) << "a normal save loads in " << normal << " s";
    EXPECT_EQ(Truck().CustomerWaitingMenu().MenuServeTable_GetHandledOrderIDs(kServeTable).Count(),
              kWaitingCustomersAtTruck);
}

TEST_F(ForgedSizes, ForgedValuesComeBackWithinWhatTheScreenAndTheRulesCanTake) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float needForLevel2 = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(2);
    // In these cases NaN and the infinities come back as 0, while a finite value goes to the
    // nearest end of its range. Money may be as low as -kMoney; experience lies between 0 and what
    // level 2 needs.
    const struct {
        float money;
        float experience;
        float moneyRead;
        float experienceRead;
    } cases[] = {{-kInfinity, kInfinity, 0, 0},
                 {std::nanf(""), std::nanf(""), 0, 0},
                 {1e30f, 1e30f, float(kMoney), needForLevel2},
                 {-1e30f, -1, -float(kMoney), 0}};
    for (const auto& test : cases) {
        Archives().Items().SetMoney(test.money);
        Archives().Items().Save();
        Archives().Status().BusinessLevel_SetCurrentExp(test.experience, true);
        // The stray bytes are not valid UTF-8 and drop out. The bracket between them and the
        // four-byte sequence at the end are valid and stay.
        Archives().AppInfo().AppVersion = "1.0\xff\xc3(\xed\xa0\x80\xf0\x9f\x8d\x94";
        Archives().AppInfo().Save();
        Relaunch();
        EXPECT_EQ(Archives().Items().Money(), test.moneyRead) << test.money;
        EXPECT_EQ(Archives().Status().BusinessLevel_GetCurrentExp(), test.experienceRead)
            << test.experience;
        EXPECT_EQ(Archives().AppInfo().AppVersion, "1.0(\xf0\x9f\x8d\x94");
    }

    // Owning no branch, or being in one that does not exist, leaves the game where a new
    // installation starts.
    for (const auto& [owned, current] :
         {std::pair{0, 9'999}, std::pair{1, 9'999}, std::pair{0, 1}}) {
        // `owned` is both the number of branches in the file and the choice whether City2 follows
        // it. With {1, 9999} the game falls back to City2, the one it owns; with {0, 9999} and {0,
        // 1} it gets the default branch and owns it too.
        std::string branches = Bytes(owned);
        if (owned)
            branches += Bytes(int32_t(KQCityType::City2));
        Forge(Define::FileNameArchiveGlobalItems,
              Bytes(true) + branches + Bytes(current, 1, int32_t(kHotDogTruck), 0));
        Relaunch();
        const ArchiveGlobalItems& items = Archives().GlobalItems();
        const KQCityType expected = owned ? KQCityType::City2 : Define::DefaultBranch;
        EXPECT_EQ(items.CurrentBranch(), expected) << owned << " " << current;
        EXPECT_TRUE(items.HasBranch(expected));
        EXPECT_NE(Archives().CurrentBranchData(), nullptr);
    }
}

// Amounts of money that the records keep beside the wallet come back as no money when they are not
// a number, and within the wallet's range otherwise: collected or refunded, none may wipe out the
// wallet or fill it past what the counters show.
TEST_F(ForgedSizes, ForgedTipsAndPaymentsComeBackWithinRange) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr KQType kCounter = KQType::Counter_FrontDesk1;
    const struct {
        float forged;
        float read;
    } cases[] = {{std::nanf(""), 0},     {kInfinity, float(kMoney)},
                 {-kInfinity, 0},        {-5, 0},
                 {1e30f, float(kMoney)}, {12.5f, 12.5f}};
    for (const auto& [forged, read] : cases) {
        // AddTip adds to what is there, so the tip of the last round goes first. The waiting
        // customer is removed at the end of the round, so that the next finds one and not two. The
        // trash of table 1, chair 0 is simply set anew.
        Truck().TipBox().ResetTipAsCollected(kCounter, false, 0, 0, false);
        Truck().TipBox().AddTip(kCounter, forged, true);
        Branch().TrashInTable().SetTrashInfo(1, 0, {.TableID = 1, .CashTip = forged}, true);
        Truck().CustomerWaitingMenu().AddCustomerWaitingMenu(
            kServeTable, 7, 107, KQCustomerType::Customer1, forged, forged, forged, kHotDogTruck,
            {KQMenuType::HotDog_Classic}, true);
        Relaunch();
        EXPECT_EQ(Truck().TipBox().GetTip(kCounter), read) << forged;
        EXPECT_EQ(Branch().TrashInTable().TrashDataOfChair(1, 0)->CashTip, read) << forged;
        const auto waiting =
            Truck().CustomerWaitingMenu().GetAllCustomerWaitingMenu(kServeTable, false);
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].PaidMoneyAmount, read) << forged;
        EXPECT_EQ(waiting[0].TipOnCounter, read) << forged;
        EXPECT_EQ(waiting[0].TipOnTable, read) << forged;
        Truck().CustomerWaitingMenu().RemoveCustomerWaitingMenu(kServeTable, 7, true);
    }
}

// A sale pays no more than the price card allows, and no less than nothing, whatever an edited
// file says.
TEST_F(ForgedSizes, AForgedPriceSellsForNoMoreThanThePriceCardAllows) {
    constexpr auto kMenu = KQMenuType::HotDog_Classic;
    const float cost = Tables().MenuInfo.Util_AllIngredientPriceFor(kMenu);
    const float highest = Tables().MenuPriceOption.MaxPriceOf(kMenu, cost);
    const float usual = Archives().FoodTruckMenuPrice().GetDefaultPriceOf(kMenu);
    // Were both the same, a price brought down to the usual one could not be told from one brought
    // down to the highest.
    ASSERT_GT(highest, usual);
    // NaN and infinity give way to the usual price. A finite price is brought between 0 and the
    // highest, and half the highest, already in range, passes unchanged.
    const std::pair<float, float> cases[] = {{std::nanf(""), usual},
                                             {std::numeric_limits<float>::infinity(), usual},
                                             {1e9f, highest},
                                             {-5, 0},
                                             {highest / 2, highest / 2}};
    for (const auto& [forged, sold] : cases) {
        Archives().FoodTruckMenuPrice().SetPriceOf(kMenu, forged, true);
        Relaunch();
        EXPECT_EQ(Archives().FoodTruckMenuPrice().GetPriceOf(kMenu), sold) << forged;
    }
}

TEST(ArchiveStreamBounds, ReadPastWhatTheyLeaveOutAndBringNumbersIntoRange) {
    std::vector<int32_t> list{1, 2, 3, 4, 5};
    float clock = std::nanf("");
    int32_t count = -7;
    int32_t after = 42;
    ArchiveStream writer;
    writer(list, clock, count, after);

    std::vector<int32_t> readList;
    float readClock = 0;
    int32_t readCount = 0;
    int32_t readAfter = 0;
    ArchiveStream reader(writer.Written());
    // Keeps 2 of the 5 numbers but has to read past the other 3, or the clock would be taken from
    // the rest of the list. `after` shows as 42 that the reader's place is still right. The 3 left
    // out, the clock and the count make 5 bounded values.
    reader(AtMost(2, readList));
    reader.InRange(readClock, 0.0f, 86400.0f);
    reader.InRange(readCount, 0, 10);
    reader(readAfter);
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_EQ(readList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(readClock, 0);
    EXPECT_EQ(readCount, 0);
    EXPECT_EQ(readAfter, 42);
    EXPECT_EQ(reader.Bounded(), 3 + 1 + 1);

    // A writer writes what it holds, whatever the bound.
    ArchiveStream rewriter;
    rewriter(AtMost(2, list), clock, count, after);
    EXPECT_EQ(rewriter.Written(), writer.Written());
}

TEST(ArchiveStreamBounds, KeepTheStartOfALongTextAndReadOnPastIt) {
    std::string text(ArchiveStream::kLongestText * 40, 'v');
    // A first letter unlike the others shows that the start is kept and not the end. The text
    // counts once as bounded, however much is cut, whereas a list counts each entry left out.
    text.front() = 'a';
    int32_t after = 42;
    ArchiveStream writer;
    writer(text, after);

    std::string readText;
    int32_t readAfter = 0;
    ArchiveStream reader(writer.Written());
    reader(readText, readAfter);
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_EQ(readText, text.substr(0, ArchiveStream::kLongestText));
    EXPECT_EQ(readAfter, 42);
    EXPECT_EQ(reader.Bounded(), 1);
}

}  // namespace
}  // namespace archive_test
