/*
 * Checks how the game's records are laid out in their files, by writing sample files by hand,
 * starting the game on them and comparing fields and bytes. Samples() joins three groups of
 * records, each paired with its file name and contents; FilledSave writes them to disk and
 * relaunches, so its tests begin with the records loaded. LoadFrom and BytesOf take a record
 * through memory, while other tests go through the files to cover repair at start-up, a lost id
 * file and delayed writes. The Stream tests put single values through ArchiveStream with Written
 * and Read.
 */
#include "game/archive/format/archive_stream.h"
#include "game/archive/sell_simulation.h"
#include "tests/game/archive/archive_test.h"

#include <thread>

namespace archive_test {
namespace {

using namespace std::string_literals;

// Bytes writes a number at the width of its type, so an id must be a 64-bit value. A plain 10030
// would take four bytes instead of eight and shift whatever follows it.
constexpr uint64_t Id(uint64_t id) { return id; }

/// A UTC instant that many seconds into 2020.
constexpr int64_t Date(int seconds) {
    // Bit 62 marks the time as UTC, and the rest counts ticks of 100 ns since the year 1. The
    // large constant is the start of 2020, so Date(1) lies 10,000,000 ticks after it.
    return (int64_t(1) << 62) + 637'134'336'000'000'000 + seconds * int64_t(10'000'000);
}

DateTime In2020(int seconds) { return DateTime::FromUnixSeconds(1'577'836'800 + seconds); }

/// A record's file, written out by hand with a different value in every field.
struct Sample {
    std::string name;
    FileArchiveBase& record;
    int32_t signature;
    // Zero words that a save puts after the body. They count when whole files are compared, but a
    // record loads without them.
    int tailWords;
    std::string body;

    std::string File() const { return Bytes(signature, 1, body, ZeroWords(tailWords)); }
    // The 8 is the header, two 32-bit numbers. The body of m_daytime has 4 + 4 + 1 + 4 + 4 = 17
    // bytes, so its first 25 bytes are needed and the zero word after them is not.
    size_t LengthThatIsRead() const { return 8 + body.size(); }
};

std::string Pose() { return Bytes(1.f, 2.f, 3.f, 0.f, 0.f, 0.f, 4.f, 5.f, 6.f); }

// A piece of furniture can hold others: storages is an already written list that begins with its
// count, so Bytes(0) means none. The 1 before id + 1 is the length of a list of item ids, which
// gives furniture 10050 the item 10051. What comes before storages takes 78 bytes, a figure
// RefusesWhatTheFileCannotHold relies on.
std::string Furniture(uint64_t id, int type, const std::string& storages) {
    return Bytes(id, type, 11001, 11002, 1, id + 1, true, 301, 2001, Pose(), false, storages, 7, 8,
                 9);
}

// Lists and maps are a 32-bit count followed by their entries, and these short texts a length byte
// followed by their characters. The body of m_lvllog is thus three maps of one entry, 9 to 1, 9 to
// 2 and 9 to 3, and only the middle one gives the expected success count of 2.
std::vector<Sample> GlobalSamples() {
    ArchiveManager& a = Archives();
    return {
        {"m_appinfo", a.AppInfo(), 0x10109911, 4, Bytes(Date(1), 12.5f, "\x03", "2.1", true, 3)},
        // Past every id that the other samples use, as the start-up makes them.
        {"m_id", a.ID(), 0x01740034, 5,
         Bytes(5, 601, Id(10500), 101, Id(10600), 201, Id(10052), 301, Id(10071), 401, Id(10063))},
        {"m_itm", a.Items(), 0x423F34DB, 5,
         Bytes(true, false, false, true, 1, 201, true, 1, 102, false, 1, 301, true, false, true,
               true, false, true, double(1234.56f), 1, 2, 3, 4)},
        {"m_glitem", a.GlobalItems(), 0x00DE32F3, 5,
         Bytes(false, 2, 201, 101, 201, 2, 201, 101, 1, 101, 101, 2)},
        {"m_daytime", a.DayAndNight(), 0x00127C32, 1, Bytes(7, 30000.f, false, 3, 40)},
        {"m_fprice", a.FoodTruckMenuPrice(), 0x01AABB12, 0,
         Bytes(1, 2001, 0, 1, 10001, 2.5f, 3.5f, 4, 5, 6, 7, 8, 9)},
        {"m_work_s", a.WorkSpeed(), 0x021416B4, 5, Bytes(1, 2001, 2001, 3, 7, 8, 9)},
        {"m_stf", a.Staff(), 0x000200A1, 5,
         Bytes(1, Id(10020), Id(10020), 10003, 202, 4, 500.f, 600.f, 1, 201, 101, 0, 0, 7, 8, 9, 1,
               401, 2, 1, 401, 3, 1, 401, 4, 5, 6.f)},
        {"m_lvlc", a.LevelClearStatus(), 0x00BFCD01, 5,
         Bytes(3, 2, 1, 1, 4, 1, 2, false, true, false, true, false, false)},
        {"m_lh", a.LifeHeart(), 0x00AB00AB, 3, Bytes(7, Date(2), Date(2'000'000'000))},
        {"m_ch", a.Characters(), 0x1010EFAC, 5, Bytes(10001, 1, 10001, true, 1, 10001, 6)},
        {"m_bs", a.BoosterStatus(), 0x42A2B1C5, 5, Bytes(1, 101, true, 1, 102, 5, 103)},
        {"m_opt", a.Option(), 0x1DC53F3E, 5,
         Bytes(false, true, false, 0.75f, 2, Date(3), true, true, false)},
        {"m_st", a.Status(), 0x32DE32F3, 5, Bytes(1, 3, 2, 4, 50.f, 9)},
        {"m_ptask", a.PlayerTask(), 0x01008933, 5,
         Bytes(2, 3, 1, 0, 0, 4, 7, 8, 9, 1, 1, 1, 5, 7, 8, 9)},
        {"m_rv", a.RVStatus(), 0x10BB5537, 4, Bytes(Date(4), Date(5), Date(6), 7)},
        {"m_ulocks", a.UnlockStatus(), 0x0000ABD2, 5, ""},
        {"m_dailyr", a.DailyReport(), 0x00223C34, 5,
         Bytes(1, 101, 0, 3, 20.f, 6.f, 1, 1, 10001, 102, 0.25f, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5)},
        {"m_achieve", a.Achievements(), 0x10FC3B3C, 5,
         Bytes(1, 2, 2, 1, 11.f, true, false, 5, 6, 7, 8, 9)},
        {"m_tutorial", a.Tutorial(), 0x3210EF21, 5,
         Bytes(1, 0, 1, 1, "\x04", "3-21", 2, 1, 21, 3, 1, 11001, 4, 1, 11001, 5)},
        {"m_lvllog", a.LevelLog(), 0x327A30BA, 3, Bytes(1, 9, 1, 1, 9, 2, 1, 9, 3)},
        {"m_noti", a.Notification(), 0x10D21863, 5, Bytes(1, 4, true, 1, 10001, true)},
    };
}

std::vector<Sample> BranchSamples() {
    ArchiveBranchWrapper& b = *Archives().BranchDataOf(kCity1);
    // A rack whose storage 0 holds a second piece of furniture. The highest interactable id,
    // 10051, sits in that inner piece, so a search for used ids has to go into the storages to
    // find it.
    const std::string rack =
        Furniture(10040, 30101, Bytes(1, 0, Furniture(10050, 70301, Bytes(0))));
    return {
        {"branch1_101_gd", b.GlobalData(), 0x0020AA11, 5, Bytes(2, Id(10030), 1, 11001, 3)},
        {"branch1_101_s_cbox", b.StockContainerBox(), 0x01AB33B1, 5,
         Bytes(1, Id(10030), Id(10030), 60401, 2001, Pose(), 1, 2, 3, 11001, 2, Id(10031),
               Id(10032), 701, true, 4, 5, 6)},
        {"branch1_101_s_etc", b.StockEtcInBranch(), 0x004773DA, 5,
         Bytes(1, Id(10040), rack, 1, Id(5), 1, 11001, 2, 7, 8, 9)},
        {"branch1_101_odr", b.Order(), 0x011AA1B4, 5,
         Bytes(1, Id(10007), 2, 11001, 11002, 1, Date(7), Date(8), 30.f, 7, 8, 9, 1, 11001, 6)},
        {"branch1_101_trashtbl", b.TrashInTable(), 0x008428BF, 5,
         Bytes(1, Id(10041), 1, 2, Id(10041), 2, 1, 10001, 1.5f, 7, 8, 9)},
    };
}

std::vector<Sample> TruckSamples() {
    ArchiveFoodTruckWrapper& t = *Archives().FoodTruckDataOf(kHotDogTruck);
    // Date(9) belongs to the ingredient on the grill and Date(10) to the grill itself, so the
    // check of the grill's starting time fails if the two are mixed up.
    const std::string machine =
        Bytes(Bytes(Id(12), 5301, 1001, Pose(), 1, 2, 3, true, 2), Bytes(1, 0, 2, 10001, 10001),
              Bytes(1, 1, 1, 3, 10002), Bytes(1, 10003), Bytes(1, 11001, 5), Bytes(1, 11002, 6),
              Bytes(1, 0, 1, 2, 11002, 0, 201, 1, Date(9), 7, 8, 9),
              Bytes(1, 0, 1, Date(10), 7, 8, 9), Bytes(4, 5, 6));
    const std::string customer =
        Bytes(Id(10061), 101, 103, Id(10070), 9.f, 1.f, 2.f, 3, true, 4.f, 5.f, 6.f, Id(7), 8, 9.5f,
              101, Bytes(2, 10001, 15001), Bytes(1, 2001, Id(3)), Bytes(5, 6, 7, 8, 9));
    return {
        {"foodt1_101_global", t.GlobalData(), 0x0010AA11, 5,
         Bytes(3, 3, 11, 0, 201, 0, 32111, 0, 1, 201, 1)},
        {"foodt1_101_machine", t.StockMachine(), 0x0A09BBAA, 5, Bytes(1, 5301, machine)},
        {"foodt1_101_etc", t.StockEtc(), 0x00FFEE04, 5,
         Bytes(1, Id(10010), Furniture(10010, 50201, Bytes(0)), 0)},
        {"foodt1_101_storage_in", t.IngredientsStorage(), 0x10CDCC56, 5,
         Bytes(1, 32111, 2, true, 1, 11001, 5, 3, 7, 8, 9, 4, 5, 6)},
        {"foodt1_101_storagerack", t.StorageRack(), 0x021100A3, 5,
         Bytes(1, 30101, 30101, true, 1, 4, 3, 10001, 10002, 10001, 5, 6, 7, 8, 9, 1, 2, 3)},
        {"foodt1_101_tipbox", t.TipBox(), 0x000200A1, 3,
         Bytes(1, 11, 2, 3.5f, 4, 5.f, 5, 6, 7, 8, 9)},
        {"foodt1_101_customer_wm", t.CustomerWaitingMenu(), 0x023200A1, 5,
         Bytes(1, 201, 1, Id(10062), 201, 1, 201, 1, customer)},
        {"foodt1_101_boxshelf", t.BoxShelf(), 0x102DCB3D, 5,
         Bytes(1, Id(7), 1, 2, Id(10030), 5, 6, 7, 8, 9)},
    };
}

std::vector<Sample> Samples() {
    std::vector<Sample> all;
    for (const auto& group : {GlobalSamples(), BranchSamples(), TruckSamples()})
        for (const Sample& sample : group)
            all.push_back(sample);
    for (Sample& sample : all)
        sample.name = "abadata_" + sample.name;
    return all;
}

bool LoadFrom(FileArchiveBase& record, std::string_view bytes) {
    ArchiveStream reader(bytes);
    return record.Load(reader);
}

std::string BytesOf(FileArchiveBase& record) {
    ArchiveStream writer;
    record.Save(writer);
    return writer.Written();
}

/// A game that was started on the samples.
class FilledSave : public ArchiveTest {
protected:
    FilledSave() {
        for (const Sample& sample : Samples())
            files::Write(PathOf(sample.name), sample.File());
        Relaunch();
    }
};

TEST_F(FilledSave, EveryRecordIsWrittenBackByteForByte) {
    for (const Sample& sample : Samples()) {
        // With the old file gone, Contents can only return what this Save writes, zero words
        // included.
        std::filesystem::remove(PathOf(sample.name));
        EXPECT_TRUE(sample.record.Save()) << sample.name;
        EXPECT_EQ(Contents(sample.name), sample.File()) << sample.name;
    }
}

// A record saved in every frame reaches the disk once a period, with what it held last, and what
// is held is written as the game closes.
TEST_F(ArchiveTest, ARecordSavedOverAndOverIsWrittenOnceAPeriodAndAtTheEnd) {
    constexpr std::chrono::milliseconds kPeriod{200};
    // The period is static and would outlive this test, so the last line sets it back to zero. The
    // checks in between are EXPECT and not ASSERT, so that a failed one does not skip that line.
    FileArchiveBase::SetLeastWritePeriod(kPeriod);
    ArchiveGlobalDayAndNight& clock = Archives().DayAndNight();
    const auto onDisk = [&] { return Contents("abadata_m_daytime") == BytesOf(clock); };

    // Lets a write made during start-up fall out of the period, or the first change below could be
    // held back.
    std::this_thread::sleep_for(kPeriod);
    clock.SetElapsedSeconds(100, true);
    EXPECT_TRUE(onDisk()) << "the first in a while is written at once";
    for (const float seconds : {101.0f, 102.0f}) {
        clock.SetElapsedSeconds(seconds, true);
        // Asking for the held saves does not cut the period short. Both rounds have to finish
        // within 200 ms of the write at 100, or the values would rightly reach the disk.
        FileArchiveBase::WriteHeldSaves();
        EXPECT_FALSE(onDisk());
    }
    std::this_thread::sleep_for(kPeriod);
    FileArchiveBase::WriteHeldSaves();
    EXPECT_TRUE(onDisk()) << "the last of them, once the period is over";

    clock.SetElapsedSeconds(103, true);
    EXPECT_TRUE(FileArchiveBase::RetryFailedSaves());
    EXPECT_TRUE(onDisk()) << "asked to close";
    clock.SetElapsedSeconds(104, true);
    {
        // The end of this scope writes 105 at once, although 104 was still being held when it
        // began.
        const ArchiveTransaction purchase;
        clock.SetElapsedSeconds(105, true);
    }
    EXPECT_TRUE(onDisk()) << "a change of several records is not held";
    clock.SetElapsedSeconds(106, true);
    // 106 falls within the period after 105, so finding it after the relaunch shows that closing
    // wrote it.
    Relaunch();
    EXPECT_EQ(Archives().DayAndNight().GetElapsedSeconds(), 106);
    FileArchiveBase::SetLeastWritePeriod({});
}

TEST_F(FilledSave, ThePlayersValuesLandInTheirFields) {
    ArchiveManager& a = Archives();
    EXPECT_EQ(a.AppInfo().InstallDate, In2020(1));
    EXPECT_EQ(a.AppInfo().AppVersion, "2.1");
    EXPECT_EQ(a.ID().GetNextStaffID(), 10500u);
    // Money is stored as a double but compared as a float. The sample holds double(1234.56f),
    // which makes the way back exact.
    EXPECT_EQ(
        std::tuple(a.Items().Money(), a.Items().Gem(), a.Items().Energy(), a.Items().VideoTicket()),
        std::tuple(1234.56f, 1, 2, 3));
    EXPECT_THAT(a.GlobalItems().GetAllRetainedBranchTypes().ToVector(),
                ElementsAre(kCity2, kCity1));
    EXPECT_EQ(a.GlobalItems().GetAssignedFoodTruckAt(kCity1, 2), kHotDogTruck);
    EXPECT_EQ(a.DayAndNight().GetCurrentDay(), 7);
    EXPECT_EQ(a.FoodTruckMenuPrice().GetPriceOf(kClassic), 2.5f);
    EXPECT_EQ(a.WorkSpeed().GetWorkSpeedLevel(KQWorkSpeedType::CookingSpeed), 3);
    EXPECT_EQ(std::tuple(a.Option().Sfx(), a.Option().Music(), a.Option().Sensitivity(),
                         a.Option().FillAllTruckAtOnce()),
              std::tuple(false, true, 0.75f, false));
    EXPECT_EQ(std::tuple(a.Status().BusinessLevel_GetCurrentLevel(), a.Status().TotalCheckoutCount),
              std::tuple(4, 9));
    EXPECT_EQ(std::tuple(a.PlayerTask().Garage_GetCurrentWorkingTaskIndex(),
                         a.PlayerTask().Play_GetTaskClearedCount(0)),
              std::tuple(3, 4));
    EXPECT_EQ(a.RVStatus().NextRewardCoinInShop, In2020(5));
    EXPECT_EQ(std::tuple(a.DailyReport().GetTotalIncome(kHotDogTruck),
                         a.DailyReport().GetTotalChangeOverpaidAmount(kHotDogTruck)),
              std::tuple(20.f, 0.25f));
    EXPECT_TRUE(a.Achievements().IsAchievementCompleted(2, 1));
    EXPECT_EQ(a.Achievements().GetCurrentWorkingStepIndexOf(2), 1);
    EXPECT_EQ(a.Tutorial().GetTutorialShowCountForTutorialID(3, TutorialID(21)), 2);
    EXPECT_EQ(a.Tutorial().GetTutorialCountForPlaceIngredient(kBun), 5);
    EXPECT_EQ(a.LevelLog().GetLevelCompleteSuccessLogCount(9), 2);
    EXPECT_TRUE(a.LevelClearStatus().GetWaveRewardStatus(2, 1));
    EXPECT_TRUE(a.LifeHeart().IsUnlimitedMode());

    const auto& staff = a.Staff();
    EXPECT_EQ(
        std::tuple(staff.GetHiredStartDay(10020), staff.GetTemporarilyStaffHiredDuration(10020),
                   staff.GetWorkingFoodTruckType(10020)),
        std::tuple(4, 600.f, kHotDogTruck));
    EXPECT_EQ(std::tuple(staff.GetStaffLevel(KQStaffType::Busser1),
                         staff.GetTemporaryHireFreeCount(KQStaffType::Busser1)),
              std::tuple(2, 3));
}

TEST_F(FilledSave, TheStockLandsInItsFields) {
    const auto& box = *Branch().StockContainerBox().BoxOf(10030);
    EXPECT_EQ(std::tuple(box.StockType, box.StockIDOf(1), box.Position().z, box.LocalScale().x),
              std::tuple(kBun, 10032u, 3.f, 4.f));
    const auto& rack = *Branch().StockEtcInBranch().StockOf(10040);
    EXPECT_EQ(std::tuple(rack.ChildType, rack.IsOpened, rack.GetStorageStockItemIDOf(0, 0)),
              std::tuple(kSausage, true, 10051u));
    // The delivery time is worked out from the second stored date plus the duration: 8 s + 30 s =
    // 38 s.
    EXPECT_EQ(Branch().Order().OrderOf(10007)->GetDeliveryTime(), In2020(38));
    EXPECT_EQ(Branch().TrashInTable().TrashDataOfChair(10041, 2)->CashTip, 1.5f);

    const auto& machine = *Truck().StockMachine().MachineOf(kStation);
    EXPECT_EQ(std::tuple(machine.GetCompletedMenuCount(kClassic),
                         machine.GetReadyToCookMenuCount(kCheeseDog),
                         machine.GetIngredientCount(kCooked, kSausage)),
              std::tuple(2, 1, 6));
    EXPECT_EQ(machine.GetAllIngredientsInGrill(0).Find(2)->CookingStatus, KQCookingStatus::Cooking);
    EXPECT_EQ(machine.GetGrillWorkingStartTime(0), In2020(10));
    EXPECT_EQ(Truck().IngredientsStorage().GetIngredientCountInStorage(kStorage, kBun), 2);
    // The rack stores its menus one by one as 10001, 10002, 10001, and they are counted per menu:
    // two of the first and one of the second.
    EXPECT_THAT(Entries(Truck().StorageRack().GetRetainedMenuCountAll()),
                ElementsAre(Pair(kClassic, 2), Pair(kCheeseDog, 1)));
    EXPECT_EQ(Truck().TipBox().GetTip(KQType::Counter_FrontDesk1), 3.5f);
    EXPECT_EQ(Truck().BoxShelf().GetAllBoxesInShelf(7).Find(2)->BoxID, 10030u);
    const auto& customer =
        *Truck().CustomerWaitingMenu().GetCustomerWaitingMenuOf(kServeTable, 10061);
    EXPECT_EQ(std::tuple(customer.CustomerID, customer.PaidMoneyAmount, customer.TipOnTable,
                         customer.WaitingTableChairIndex),
              std::tuple(10070u, 9.f, 2.f, 8));
}

TEST_F(FilledSave, ARecordCutAtAnyLengthLoadsOnlyWhenItsBodyIsWhole) {
    for (const Sample& sample : Samples()) {
        const std::string file = sample.File();
        // Runs from an empty file to the complete one. From LengthThatIsRead() on, only zero words
        // are missing, which must not matter; with one byte less, Load has to return false.
        for (size_t length = 0; length <= file.size(); ++length) {
            sample.record.Cleanup();
            ASSERT_EQ(LoadFrom(sample.record, file.substr(0, length)),
                      length >= sample.LengthThatIsRead())
                << sample.name << " at " << length;
        }
    }
}

TEST_F(FilledSave, ARecordWithAnyByteDamagedNeitherGrowsNorSavesAnUnreadableFile) {
    for (const Sample& sample : Samples()) {
        for (size_t at = 0; at < sample.LengthThatIsRead(); ++at) {
            // In the top byte of a little-endian count these give a huge or a negative number: a
            // count of 1 becomes 2,130,706,433 or -16,777,215.
            for (const char damage : {'\x7f', '\xff'}) {
                std::string file = sample.File();
                file[at] = damage;
                sample.record.Cleanup();
                // The result is not checked, because a changed byte inside a plain number still
                // leaves a readable file. Whether the bytes were taken or refused, what the record
                // saves afterwards has to stay small and load again.
                LoadFrom(sample.record, file);
                const std::string saved = BytesOf(sample.record);
                ASSERT_LE(saved.size(), file.size() + 20) << sample.name << " at " << at;
                ASSERT_TRUE(LoadFrom(sample.record, saved)) << sample.name << " at " << at;
            }
        }
    }
}

TEST_F(FilledSave, ADamagedFileIsRepairedAtStartUpAndNoOtherChanges) {
    const Folder sound = Snapshot();
    for (const Sample& sample : Samples()) {
        const std::string file = sample.File();
        // The first file ends one byte before the body does, and the second has a 2 where the
        // header otherwise has a 1.
        const std::string damages[] = {file.substr(0, sample.LengthThatIsRead() - 1),
                                       Bytes(sample.signature, 2, sample.body)};
        for (const std::string& damaged : damages) {
            files::Write(PathOf(sample.name), damaged);
            Archives().Initialize();

            EXPECT_TRUE(sample.record.Load(PathOf(sample.name))) << sample.name;
            for (const std::string& name : ChangedSince(sound)) {
                if (name.starts_with(sample.name + ".damaged-")) {
                    EXPECT_EQ(Contents(name), damaged) << "the damaged file is kept whole";
                    std::filesystem::remove(PathOf(name));
                    continue;
                }
                // Without a readable m_appinfo the start-up may hand out the starting stock as
                // well, which changes the files of the machine and the ingredient storage.
                const bool gotStartingStock =
                    sample.name == "abadata_m_appinfo" &&
                    (name.ends_with("101_machine") || name.ends_with("101_storage_in"));
                EXPECT_TRUE(name == sample.name || gotStartingStock)
                    << sample.name << " changed " << name;
                // Each damage is judged against the same snapshot, so changes from this one must
                // not be left for the next.
                files::Write(PathOf(name), sound.at(name));
            }
            files::Write(PathOf(sample.name), file);
        }
    }
}

TEST_F(FilledSave, AfterALostIdFileNewIdsLieAboveAllStoredOnes) {
    std::filesystem::remove(PathOf("abadata_m_id"));
    Relaunch();
    Relaunch();

    ArchiveID& ids = Archives().ID();
    // Each counter lies one past the highest stored id of its kind: item 10051 inside the rack,
    // order 10007, staff 10020, customer 10070 and customer order 10062. Cooking orders have no
    // stored id to follow, so they begin at 10001.
    EXPECT_EQ(ids.GetNextInteractableID(), 10052u);
    EXPECT_EQ(ids.GetNextOrderID(), 10008u);
    EXPECT_EQ(ids.GetNextStaffID(), 10021u);
    EXPECT_EQ(ids.GetNextCustomerID(), 10071u);
    EXPECT_EQ(ids.GetNextCustomerOrderID(), 10063u);
    EXPECT_EQ(ids.GetNextCookingOrder(), 10001u);
}

TEST_F(FilledSave, AbsurdAmountsDoNotHangTheGame) {
    constexpr int kHuge = 1'000'000'000;
    // With three billion ingredients in stock, a loop over single items would show up as a hang.
    for (const KQType ingredient : {kBun, kSausage, kKetchup})
        Truck().StockMachine().PushIngredient(kStation, kRaw, ingredient, kHuge, false);
    ArchiveGlobalDailyReportUtility::Util_ProcessArchiveForNonWorkingBranch();
    EXPECT_GT(Archives().Items().Money(), 1234.56f);

    int level = 0;
    // Infinite experience never runs out, so climbing levels needs another end than having too
    // little left.
    EXPECT_TRUE(Archives().Status().BusinessLevel_AddAndTryToUpgrade(KQWorkedBy::ByPlayer, INFINITY,
                                                                     false, level));

    ASSERT_TRUE(
        LoadFrom(Archives().LifeHeart(), Bytes(0x00AB00AB, 1, -2 * kHuge, int64_t(0), int64_t(0))));
    EXPECT_LT(Archives().LifeHeart().GetRemainedHeartCount(true), 0);
}

TEST_F(FilledSave, ADamagedIdCounterGivesNeitherNoneNorAScenesId) {
    ArchiveID& ids = Archives().ID();
    // Counter 201 holds 7, below the first id handed out, and is raised to 10001. Counter 401
    // holds the largest 64-bit number, which is still given out; one more would wrap to 0, so it
    // goes on at 10001.
    ASSERT_TRUE(LoadFrom(ids, Bytes(0x01740034, 1, 2, 201, uint64_t(7), 401, ~uint64_t(0))));
    EXPECT_EQ(ids.GetNextInteractableID(), 10001u);
    EXPECT_EQ(ids.GetNextCustomerOrderID(), ~uint64_t(0));
    EXPECT_EQ(ids.GetNextCustomerOrderID(), 10001u);
}

template <class Field>
std::string Written(Field field) {
    ArchiveStream writer;
    writer(field);
    return writer.Written();
}

// Gives nothing if the stream failed anywhere. Bytes left over are no failure, which lets
// StoresRotationsAsPositiveDegrees read one float from the middle of a longer text.
template <class Field>
std::optional<Field> Read(const std::string& bytes) {
    Field field{};
    ArchiveStream reader(bytes);
    reader(field);
    return reader.HasFailed() ? std::nullopt : std::optional(field);
}

using Stream = EngineTest;

TEST_F(Stream, WritesLittleEndianNumbersTextsAndDates) {
    EXPECT_EQ(Written(0x423F34DB), "\xDB\x34\x3F\x42");
    // Without the s suffix the expected text would end at its first zero byte and be empty.
    EXPECT_EQ(Written(-2.f), "\0\0\0\xC0"s);
    // The characters are escapes too, because a plain 0 after \x05 would be read as part of that
    // escape.
    EXPECT_EQ(Written("0.0.0"s), "\x05\x30\x2E\x30\x2E\x30");
    EXPECT_EQ(Written(DateTime::FromUnixSeconds(0)), "\x00\x80\xB5\xF7\xF5\x7F\x9F\x48"s);

    // 128 is the first length that needs two bytes: its low seven bits with the continuation bit
    // make 80, and the remaining 1 follows.
    const std::string text(128, 'x');
    EXPECT_EQ(Written(text), "\x80\x01" + text);
    EXPECT_EQ(Read<std::string>("\x80\x01" + text), text);
}

TEST_F(Stream, StoresRotationsAsPositiveDegrees) {
    const KQTransformValue turned{.OriginalRotation = Euler(0, -90, 0)};
    // Twelve bytes of position and four of the x angle come first, so the y angle starts at 16.
    EXPECT_NEAR(*Read<float>(Written(turned).substr(16)), 270, 1e-3);
    EXPECT_TRUE(IsNear(Read<KQTransformValue>(Written(turned))->OriginalRotation * Vec3(0, 0, 1),
                       {-1, 0, 0}));
}

TEST_F(Stream, ForgivesOddBoolsAndNegativeCounts) {
    EXPECT_EQ(Read<bool>("\x02"), true);
    using ListThenNumber = std::pair<std::vector<int>, int>;
    // A count of -1 gives an empty list and uses up just its own four bytes, so the 7 is still
    // read as the next number.
    EXPECT_EQ(Read<ListThenNumber>(Bytes(-1, 7)), ListThenNumber({}, 7));
}

TEST_F(Stream, RefusesWhatTheFileCannotHold) {
    EXPECT_FALSE(Read<std::vector<int>>(Bytes(0x7FFFFFFF, 1)));
    // The five length bytes spell 0x7FFFFFFF, but only four characters follow. The next text has a
    // sixth length byte, more than a 32-bit length can need, and is refused although its value
    // would be 0.
    EXPECT_FALSE(Read<std::string>("\xFF\xFF\xFF\xFF\x07text"));
    EXPECT_FALSE(Read<std::string>("\x80\x80\x80\x80\x80\x00"s));
    EXPECT_FALSE(Read<DateTime>(Bytes(DateTime::kMaxTicks + 1)));

    // Cuts the furniture off right before its storages. Each round then opens a storage that
    // contains the next piece, 100,000 levels deep, so a reader that followed them without a limit
    // could run out of stack.
    const std::string upToStorages = Furniture(1, 30101, "").substr(0, 78);
    std::string bottomless;
    for (int depth = 0; depth < 100'000; ++depth)
        bottomless += Bytes(upToStorages, 1, 0);
    EXPECT_FALSE(Read<KQDataTypeInteractableInfo>(bottomless));
}

TEST_F(Stream, NewElementsHaveTheirKnownSizes) {
    EXPECT_EQ(Written(KQArchiveTypeContainerBox()).size(), 89u);
    // Empty lists still take the four bytes of their count. A machine has 69 bytes of its own
    // values, seven empty lists and three closing numbers: 69 + 28 + 12 = 109.
    EXPECT_EQ(Written(KQArchiveTypeMachineData()).size(), 109u);
    EXPECT_EQ(Written(KQMenuWaitingCustomerData()).size(), 101u);
    EXPECT_EQ(Written(KQDataTypeDeliveryOrderInfo()).size(), 56u);
}

}  // namespace
}  // namespace archive_test
