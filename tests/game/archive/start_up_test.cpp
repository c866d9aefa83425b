/*
 * Starts the game on a save folder, damages or ages the files in it, starts it again, and checks
 * both the bytes on disk and the values the game then holds. The tests that compare files take a
 * snapshot or a record's contents first, as the baseline for what follows. Relaunch() is the
 * dividing step: values checked after it come from what the files held, so archive objects are
 * fetched anew through Archives() or Truck(). Unreadable records give way to defaults, while a
 * failed write must leave the old file whole.
 */
#include "game/archive/format/archive_stream.h"
#include "game/archive/format/journal.h"
#include "game/core/define.h"
#include "tests/game/archive/archive_test.h"

namespace archive_test {
namespace {

using StartUp = ArchiveTest;

// The records are compared byte for byte, so a changed field order or width fails here even when
// the game could still read back its own output.
TEST_F(StartUp, AFirstStartWritesEveryFileWithTheStartingValues) {
    EXPECT_EQ(Snapshot().size(), 111u);
    EXPECT_EQ(Contents("abadata_m_itm"),
              Bytes(0x423F34DB, 1, std::string(21, '\0'), 300.0, 0, 120, 0, 1, ZeroWords(5)));
    EXPECT_EQ(Contents("abadata_m_glitem"),
              Bytes(0x00DE32F3, 1, true, 1, 101, 101, 1, 101, 1, 101, 101, 0, ZeroWords(5)));
    EXPECT_EQ(Contents("abadata_m_fprice"), Bytes(0x01AABB12, 1, 1, 10001, 0, 0, ZeroWords(5)));
    EXPECT_EQ(Contents("abadata_m_id"), Bytes(0x01740034, 1, 0, ZeroWords(5)));
    EXPECT_EQ(Contents("abadata_m_ch"), Bytes(0x1010EFAC, 1, 10001, 0, 1, 10001, 1, ZeroWords(5)));
    EXPECT_EQ(Contents("abadata_foodt1_101_global"),
              Bytes(0x0010AA11, 1, 1, 3, 11, 0, 201, 0, 32111, 0, 0, ZeroWords(5)));

    // Correct bytes could still be read wrongly, so the starting values are checked again after a
    // load.
    Relaunch();
    EXPECT_EQ(Archives().AppInfo().AppVersion, platform.AppVersion());
    EXPECT_EQ(Archives().LifeHeart().GetRemainedHeartCount(false), 30);
    EXPECT_THAT(Entries(Truck().IngredientsStorage().Util_GetAllIngredients()),
                ElementsAre(Pair(kBun, 4), Pair(kSausage, 4), Pair(kKetchup, 4)));
    const auto& station = *Truck().StockMachine().MachineOf(kStation);
    EXPECT_THAT(Entries(station.GetAllIngredients(kRaw)),
                ElementsAre(Pair(kBun, 4), Pair(kKetchup, 4)));
    EXPECT_THAT(Entries(station.GetAllIngredients(kCooked)), ElementsAre(Pair(kSausage, 4)));
    // Storage and station trays count together: 4 + 4 buns, sausages and ketchup make 8 menus.
    EXPECT_EQ(Archives().Util_GetMakableMenuCountInBranch(kCity1), 8);
}

TEST_F(StartUp, ASecondStartChangesOnlyThePlayTime) {
    RunFrames(2);
    const int levelAchievement =
        Tables().Achievements.GetAllAchievementIDsForType(KQAchievementType::FranchiseLevel).at(0);
    // Taken after two frames, so whatever those frames write belongs to the baseline and is not
    // blamed on the second start.
    const Folder afterFirstStart = Snapshot();

    Relaunch();
    EXPECT_EQ(Archives().Achievements().GetAchievementCurrentProgressValue(levelAchievement, 0), 1);
    // Nothing may be written up to 4.9 seconds. By 6.0 seconds the play time must be on disk, and
    // no other record with it.
    RunFor(4.9f);
    EXPECT_THAT(ChangedSince(afterFirstStart), ElementsAre());
    RunFor(1.1f);
    EXPECT_THAT(ChangedSince(afterFirstStart), ElementsAre("abadata_m_appinfo"));

    engine->Quit();
    Relaunch();
    EXPECT_NEAR(Archives().AppInfo().TotalSecondsSinceAppInstall, 6, 0.1);
}

TEST_F(StartUp, ARecordThatCannotBeReadIsKeptAsideBeforeItsDefaultsAreWritten) {
    const std::string name = "abadata_m_itm";
    const std::string fresh = Contents(name);
    const std::function<void()> spoil[] = {
        // Past the most that a record may weigh; sparse, so it costs no disk.
        [&] { std::filesystem::resize_file(PathOf(name), (64 << 20) + 1); },
        [&] {
            // The file has to go first, since a directory cannot be created under a name in use.
            // The entry inside keeps the directory from being empty, so a plain remove or a rename
            // over it would not clear it.
            std::filesystem::remove(PathOf(name));
            std::filesystem::create_directories(PathOf(name) / "inside");
        },
    };
    for (const auto& spoilIt : spoil) {
        // With 1234 in the record, money rescued from the oversized file could not pass for the
        // defaults that are expected below.
        Archives().Items().SetMoney(1234);
        ASSERT_TRUE(Archives().Items().Save());
        spoilIt();
        Relaunch();
        EXPECT_EQ(Contents(name), fresh);
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder()))
            if (entry.path().filename().string().starts_with(name + ".unreadable-")) {
                // Clearing the kept copy lets the next round expect 1 again. It can be a directory
                // with content, hence remove_all.
                ++kept;
                std::filesystem::remove_all(entry.path());
            }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(StartUp, StartingIngredientsComeAgainOnlyWithoutTheAppInfo) {
    Truck().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 2, true);
    std::filesystem::remove(PathOf("abadata_foodt1_101_machine"));
    Relaunch();
    // Losing the machine record alone brings the station back, but without its starting buns.
    EXPECT_TRUE(Truck().StockMachine().IsMachinePurchased(kStation));
    EXPECT_EQ(Truck().StockMachine().GetIngredientCount(kStation, kRaw, kBun), 0);

    Truck().StockMachine().PushIngredient(kStation, kRaw, kBun, 1, true);
    std::filesystem::remove(PathOf("abadata_m_appinfo"));
    Relaunch();
    // The single bun becomes 4, not 5, and the storage keeps its 4 + 2 = 6.
    EXPECT_EQ(Truck().StockMachine().GetIngredientCount(kStation, kRaw, kBun), 4);
    EXPECT_EQ(Truck().IngredientsStorage().GetIngredientCountInStorage(kStorage, kBun), 6);
}

TEST_F(StartUp, ARepairKeepsWhatWasReadBeforeTheDamage) {
    // The record breaks off partway. Its false flag and its two branches survive, the first city
    // is added behind them, and the current branch and its truck fall back to the first city.
    files::Write(PathOf("abadata_m_glitem"), Bytes(0x00DE32F3, 1, false, 2, 301, 201, 201, 5, 202));
    Relaunch();

    const auto& owned = Archives().GlobalItems();
    EXPECT_FALSE(owned.IsStartSellingBegun());
    EXPECT_THAT(owned.GetAllRetainedBranchTypes().ToVector(), ElementsAre(kCity3, kCity2, kCity1));
    EXPECT_EQ(owned.CurrentBranch(), kCity1);
    EXPECT_TRUE(owned.IsFoodTruckAssigned(kCity1, kHotDogTruck));
}

TEST_F(StartUp, AFailedSaveKeepsTheOldFileAndTheNewValues) {
    using enum files::WriteStep;
    const Folder before = Snapshot();
    Archives().Items().SetMoney(1);
    for (const auto step : {Create, Fill, Close, Rename}) {
        const files::FailingWrites failing(step);
        EXPECT_FALSE(Archives().Items().Save());
        EXPECT_FALSE(Truck().Save());
        EXPECT_THAT(ChangedSince(before), ElementsAre());
    }
    // No SetMoney comes before this save, so it can only write 1 if the failed saves left the
    // value in memory.
    EXPECT_TRUE(Archives().Items().Save());
    Relaunch();
    EXPECT_EQ(Archives().Items().Money(), 1);
    EXPECT_FALSE(ArchiveItems().Save());
}

TEST_F(StartUp, AJournalLeftByAKillIsWrittenOutOnceAndAForgedOneIsKeptAside) {
    const std::string items = Contents(Define::FileNameArchiveItems);
    Archives().Items().SetMoney(7);
    ArchiveStream writer;
    // Saving into a stream leaves the record's own file at the old amount, so the 7 read after the
    // relaunch must come from the journal.
    Archives().Items().Save(writer);
    const journal::Entry entry{Define::FileNameArchiveItems, writer.Written()};
    files::Write(PathOf(std::string(journal::kFileName)), journal::Encode({&entry, 1}));
    Relaunch();
    EXPECT_EQ(Archives().Items().Money(), 7);
    EXPECT_FALSE(files::Exists(PathOf(std::string(journal::kFileName))));

    for (const std::string name : {"../abadata_escape", "abadata_m_itm/x", "preferences"}) {
        const journal::Entry outside{name, items};
        files::Write(PathOf(std::string(journal::kFileName)), journal::Encode({&outside, 1}));
        Relaunch();
        EXPECT_EQ(Archives().Items().Money(), 7) << name;
        EXPECT_FALSE(files::Exists(platform.SaveFolder().parent_path() / "abadata_escape"));
        EXPECT_FALSE(files::Exists(PathOf(std::string(journal::kFileName)))) << name;
    }
}

// The game holds a record saved a moment ago and writes it a little later: killed meanwhile, it
// leaves the counters behind the ids that the other records already use.
TEST_F(StartUp, CountersLeftBehindTheirRecordsGiveNoIdAgain) {
    const std::string counters = Contents(std::string(Define::FileNameArchiveID));
    const uint64_t staff = Archives().ID().GetNextStaffID();
    Archives().Staff().HireStaffPermanantly(staff, KQStaffType::FoodTruckCrew_1, false, true);
    KQArchiveTypeContainerBox box;
    box.ID = Archives().ID().GetNextInteractableID();
    box.StockType = kBun;
    Branch().StockContainerBox().AddNewBox(box, true);
    // Putting the earlier bytes back makes the counters older than the staff and box records. Read
    // alone, they would hand out the same two ids again.
    ASSERT_TRUE(files::Write(PathOf(std::string(Define::FileNameArchiveID)), counters));
    Relaunch();
    EXPECT_GT(Archives().ID().GetNextStaffID(), staff);
    EXPECT_GT(Archives().ID().GetNextInteractableID(), box.ID);
}

TEST_F(StartUp, NoIdIsGivenTwiceEvenAfterAKill) {
    EXPECT_EQ(Archives().ID().GetNextOrderID(), 10001u);
    // No save is asked for here, so giving out 10001 must itself have put the counter on disk.
    // Interactables count separately and still begin at 10001.
    Relaunch();
    EXPECT_EQ(Archives().ID().GetNextOrderID(), 10002u);
    EXPECT_EQ(Archives().ID().GetNextInteractableID(), 10001u);
}

}  // namespace
}  // namespace archive_test
