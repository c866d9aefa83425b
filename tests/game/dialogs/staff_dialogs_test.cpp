/*
 * Drives the hire dialog and the workplace dialog through their buttons, then checks the log, the
 * data handed to the callbacks and the archives. Both fixtures pop a dialog, show it with
 * callbacks that write into the fixture, and give the test its inner item to press. Energy, staff
 * records and tables are shared state, so a test sets them before it opens the dialog that depends
 * on them. Where saving matters, Relaunch comes before the checks, so that they see what was
 * stored.
 */
#include "engine/platform/files.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/kitchen/working_station_for_staff.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/ui/tutorial/hand_click.h"
#include "tests/game/dialogs/dialog_test.h"

#include <thread>

namespace {

constexpr KQStaffType kCrew = KQStaffType::FoodTruckCrew_1;

ArchiveGlobalStaff& Staff() { return Archives().Staff(); }

class HireTest : public DialogTest {
protected:
    // Shows the dialog with a price of 100 for a permanent hire and 20 for a temporary one, the
    // amounts that the energy checks below count on. A completed hire lands in hires, and a
    // refusal for lack of energy adds "short;" to the log.
    KQPfUIManagingAppStaffItem& Open(KQStaffType type = kCrew) {
        dialog = Pop<KQPfUIQueryHireStaff>(PoolId::KQPfUIQueryHireStaff);
        dialog->ShowDialogBox(type, KQCityType::City1, kTruck, 100, 20, false,
                              {Owner::Forever(), [this](auto& hire) { hires.push_back(hire); }},
                              {Owner::Forever(), [this] { log += "short;"; }});
        return *dialog->_staffItem;
    }
    // Replaces the whole staff table with one row for kCrew, so other staff types have no row
    // afterwards. A count of 0 leaves just the paid ways to hire.
    static void AllowFreeHires(int count) {
        EditTables().StaffInfo._staffInfo = {{.StaffType = kCrew, .MaxFreeTrialCount = count}};
    }

    Ref<KQPfUIQueryHireStaff> dialog;
    std::vector<StaffHire> hires;
};

TEST_F(HireTest, AHireForGoodTakesExactlyItsPriceOnceAndHasItsWorkplace) {
    Archives().Items().SetEnergy(200);
    // The double press must charge once: 200 energy pays for this hire and the busser's, and a
    // second charge here would leave nothing for the busser.
    PressTwice(Open()._btnHirePermanantly);
    Press(Open(KQStaffType::Busser1)._btnHirePermanantly);
    EXPECT_EQ(log, "energy 100;change -100;energy 0;change -100;");
    ASSERT_EQ(hires.size(), 2);

    Relaunch();
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(Staff().IsStaffHiredPermanantly(hires[0].staffID));
    // The same arguments give a crew member the truck and a busser the branch as workplace.
    EXPECT_EQ(Staff().GetWorkingFoodTruckType(hires[0].staffID), kTruck);
    EXPECT_EQ(Staff().GetWorkingBranchType(hires[1].staffID), KQCityType::City1);
}

// Repeats a hire with renames failing after 0 to 5 writes, first for the permanent price and then
// for the temporary one. Whatever the moment, staff and payment must agree after the relaunch.
// Even if all twelve hires went through they would cost 720, so the 1000 energy cannot run short.
TEST_F(HireTest, AGameKilledDuringAHireNeitherGivesTheStaffAwayNorLosesTheEnergy) {
    Archives().Items().SetEnergy(1000);
    Archives().Items().Save();
    // Hides the fixture's vector of the same name. It counts permanent and temporary hires
    // together, so one difference serves both prices.
    const auto hires = [] {
        return Staff().GetAllHiredStaff(true, false).Count() +
               Staff().GetTemporaryHireTotalCount(kCrew);
    };
    for (const int price : {100, 20}) {
        int completed = 0;
        for (int writesBeforeTheKill = 0; writesBeforeTheKill < 6; ++writesBeforeTheKill) {
            const int energy = Energy();
            const int before = hires();
            AllowFreeHires(0);
            KQPfUIManagingAppStaffItem& card = Open();
            RunFrames();
            {
                // The failure lasts for the tap alone. The frames before it and the relaunch after
                // it write normally.
                const files::FailingWrites kill(files::WriteStep::Rename, writesBeforeTheKill);
                TapOn(price == 100 ? card._btnHirePermanantly : card._btnHireTemporarilyByEnergy);
            }
            Relaunch();
            const int hired = hires() - before;
            completed += hired;
            // A lost hire must cost nothing and a kept one its full price: from 1000, a permanent
            // hire leaves 1000 or 900, nothing between.
            EXPECT_EQ(Energy(), energy - hired * price) << "killed after " << writesBeforeTheKill;
        }
        // At least one kill must come too early for the hire and at least one late enough.
        // Otherwise the six rounds would not straddle the point where a hire becomes lasting, and
        // the check above would prove little.
        EXPECT_GT(completed, 0);
        EXPECT_LT(completed, 6);
    }
}

// The app holds a record that was written a moment ago, and writes it once a period has passed:
// two hires in quick succession must still reach the disk with their energy and ids of their own,
// whichever of the held records a kill comes between.
TEST_F(HireTest, HiresInQuickSuccessionArePaidWholeThoughTheirSavesAreHeld) {
    constexpr std::chrono::milliseconds kPeriod{500};
    Archives().Items().SetEnergy(1000);
    Archives().Items().Save();
    AllowFreeHires(0);
    for (int writesBeforeTheKill = 0; writesBeforeTheKill < 3; ++writesBeforeTheKill) {
        FileArchiveBase::SetLeastWritePeriod(kPeriod);
        // Lets a full period pass since the last round's writes, so that the round does not begin
        // with records still being held.
        std::this_thread::sleep_for(kPeriod);
        const int energy = Energy();
        const int before = Staff().GetAllHiredStaff(true, false).Count();
        for (int hire = 0; hire < 2; ++hire) {
            KQPfUIManagingAppStaffItem& card = Open();
            RunFrames();
            TapOn(card._btnHirePermanantly);
        }
        // Makes the held records due before the failure is armed, so the calls below have
        // something to write.
        std::this_thread::sleep_for(kPeriod);
        {
            const files::FailingWrites kill(files::WriteStep::Rename, writesBeforeTheKill);
            FileArchiveBase::WriteHeldSaves();
            FileArchiveBase::WriteHeldSaves();
            Relaunch();
        }
        // The period is a static setting that outlives the round and the test, so it is cleared
        // here. The second relaunch then runs with renames working again.
        FileArchiveBase::SetLeastWritePeriod({});
        Relaunch();
        const int hired = Staff().GetAllHiredStaff(true, false).Count() - before;
        EXPECT_EQ(hired, 2) << "killed after " << writesBeforeTheKill;
        EXPECT_EQ(Energy(), energy - 100 * hired) << "killed after " << writesBeforeTheKill;
    }
}

TEST_F(HireTest, TooLittleEnergyLeavesTheDialogOpenForACheaperChoice) {
    AllowFreeHires(0);
    // 30 energy lies between the two prices: the permanent hire at 100 is refused and hires
    // nobody, then the same open card sells the temporary one at 20 and leaves 10.
    Archives().Items().SetEnergy(30);
    KQPfUIManagingAppStaffItem& card = Open();
    Press(card._btnHirePermanantly);
    EXPECT_TRUE(Staff().GetAllStaff().IsEmpty());
    Press(card._btnHireTemporarilyByEnergy);
    EXPECT_EQ(log, "short;energy 10;change -20;");
    ASSERT_EQ(hires.size(), 1);
    EXPECT_TRUE(Staff().IsStaffHiredTemporarily(hires[0].staffID));
    // A hire paid with energy does not count as a used free trial.
    EXPECT_EQ(Staff().GetTemporaryHireFreeCount(kCrew), 0);
}

TEST_F(HireTest, ARefreshOffersBothPaidTemporaryHiresOnceTheFreeTrialsAreUsedUp) {
    AllowFreeHires(0);
    KQPfUIManagingAppStaffItem& card = Open();
    // Both buttons are switched off by hand, so finding them enabled can come from RefreshUI alone
    // and not from the opening.
    card._btnHireTemporarilyByAD->SetEnabled(false);
    card._btnHireTemporarilyByEnergy->SetEnabled(false);
    card.RefreshUI();
    EXPECT_TRUE(card._btnHireTemporarilyByAD->GetEnabled());
    EXPECT_TRUE(card._btnHireTemporarilyByEnergy->GetEnabled());
    EXPECT_FALSE(card._btnHireForFree->GetNode().IsActiveSelf());
}

TEST_F(HireTest, FreeTrialsComeFirstAndThenAVideoWhichCountsOnlyForItsOwnShowing) {
    AllowFreeHires(1);
    WaitForAVideoToLoad();
    Press(Open()._btnHireForFree);

    KQPfUIManagingAppStaffItem& card = Open();
    EXPECT_FALSE(card._btnHireForFree->IsVisibleInHierarchy());
    Press(card._btnHireTemporarilyByAD);
    // Closes the dialog while its video is still pending. The video then finishes under a new
    // showing and must hire nobody, so the count stays at the one free hire.
    dialog->DestroySelf();
    Open();
    WatchTheVideo();
    EXPECT_EQ(Staff().GetAllStaff().Count(), 1);

    // The card was fetched before the reopening, so this press relies on the pool having handed
    // out the same dialog again.
    Press(card._btnHireTemporarilyByAD);
    WatchTheVideo();
    ASSERT_EQ(hires.size(), 2);
    EXPECT_FALSE(hires[0].isHiredByRV);
    EXPECT_TRUE(hires[1].isHiredByRV);
    EXPECT_EQ(hires[1].energyPrice, 20);
    // The video hire counts here along with the free one, although the table allows one free
    // trial.
    EXPECT_EQ(Staff().GetTemporaryHireFreeCount(kCrew), 2);
    EXPECT_EQ(log, "");
}

TEST_F(HireTest, TheHandPointsAtTheFreeTrialThatAGarageTaskAsksFor) {
    // Two trials are allowed, so one is left after the hire below. The hand's absence at the end
    // therefore comes from the finished task, not from used-up trials.
    AllowFreeHires(2);
    EditTables().TaskInfoGarage._tasks = {
        {.TaskType = KQTask::Task_HireStaff, .TotalCount = 1, .TargetStaffType = kCrew}};
    const auto hand = [] { return GetScenes().Find<KQPfUIHandClick>(); };
    Open(KQStaffType::Busser1);
    EXPECT_FALSE(hand());
    Press(dialog->_btnExit);
    Open();
    EXPECT_TRUE(hand());
    Press(dialog->_btnExit);
    EXPECT_FALSE(hand());

    // Pressing the spot where the tutorial arrow sits must complete a hire, which also meets the
    // task's count of 1.
    Press(Open()._parentArrowTutorial);
    EXPECT_TRUE(hires.back().purchased);
    Open();
    EXPECT_FALSE(hand());
}

class WorkplaceTest : public DialogTest {
protected:
    // Writes the staff straight into the archives without the hire dialog. Passing None as the
    // truck gives staff who have no truck yet.
    static uint64_t Hire(KQStaffType type, KQFoodTruckType truck) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Staff().HireStaffPermanantly(id, type, false, false);
        Staff().SetWorkingFoodTruckType(id, truck, false);
        return id;
    }
    void Open(uint64_t id) {
        auto& dialog = Pop<KQPfUIQueryFoodTruckToWork>(PoolId::KQPfUIQueryFoodTruckToWork);
        // Logs branch and truck together, so a choice of one kind shows None for the other.
        const auto onExit = [this](KQCityType branch, KQFoodTruckType truck) {
            log += fmt::format("{} {};", EnumName(branch), EnumName(truck));
        };
        dialog.ShowDialogBox(id, Staff().GetStaffTypeOf(id), false, false,
                             {Owner::Forever(), onExit});
        card = dialog._staffItem;
    }
    KQPfUIWorkingStationForStaff& Row(int index) const {
        return *card->_listView->ShownRow(index)->Get<KQPfUIWorkingStationForStaff>();
    }
    bool IsTicked(int index) const { return Row(index)._imgCheckmark->GetNode().IsActiveSelf(); }

    Ref<KQPfUIQueryFoodTruckToWorkItem> card;
};

TEST_F(WorkplaceTest, CrewMoveOnlyToATruckWithRoomAndBussersOnlyToAnOwnedBranch) {
    using enum KQFoodTruckType;
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    for (const auto& [site, truck] : {std::pair{1, FoodTruck_Taco1}, {2, FoodTruck_Burger1}}) {
        owned.AddRetainedFoodTruckType(truck, false);
        owned.AssignFoodTruck(KQCityType::City1, site, truck, false);
    }
    // Fills the burger truck to its crew limit, so that its row has to refuse another member.
    for (int i = 0; i < Archives().MaxCrewCountOf(FoodTruck_Burger1); ++i)
        Hire(kCrew, FoodTruck_Burger1);
    Open(Hire(kCrew, kTruck));
    EXPECT_TRUE(IsTicked(0));
    Press(Row(1));
    // The full truck is pressed after the one with room: the choice must stay on the taco truck.
    // The double press on confirm must still report once.
    Press(Row(2));
    EXPECT_FALSE(IsTicked(0));
    PressTwice(card->_btnConfirm);
    EXPECT_EQ(TakeLog(), "None FoodTruck_Taco1;");

    owned.AddRetainedBranch(KQCityType::City3, false);
    Open(Hire(KQStaffType::Busser1, None));
    Press(Row(2));
    // The order matters again: row 2 is the owned City3, and the later press on row 1 must not
    // take the choice away from it.
    Press(Row(1));
    Press(card->_btnConfirm);
    EXPECT_EQ(log, "City3 None;");
}

}  // namespace
