/*
 * Exercises the phone's staff pages: assigning crew to a truck, hiring, and raising work speeds.
 * Hires reach the archives directly through HireIdle or through the taps in HireForGood, and the
 * tests then compare the strip of slots, the raised events and the saved records. Two tests follow
 * a hire without energy to the bank, and the last checks that hires and speeds bought on the phone
 * act on a day in progress. The taps need the matching page open first.
 */
#include "content/screens/phone/cards.h"
#include "content/screens/phone/pages.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/order_app/bank_pages.h"
#include "game/people/staff_base.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/phone/work_speed_item.h"
#include "tests/game/order_app/order_app_test.h"

namespace {

using enum KQCityChangeEventType;
using SpeedRow = KQPfUIManagingAppWorkSpeedItem;

class PhoneStaffTest : public OrderAppTest {
protected:
    // Writes the hire straight into the archives and gives it no truck, so the person turns up in
    // the list of free staff.
    static uint64_t HireIdle(KQStaffType type) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, type, false, true);
        return id;
    }
    static KQPfUIAssignFoodTruckCrew& Strip() { return The<KQPfUIAssignFoodTruckCrew>(); }
    static KQPfUIAssignFoodTruckCrewItem& SlotAt(int index) {
        return *Strip()._assignedStaffInfo[index].AssignedStaff;
    }
    // A list has cells just for the rows in view, so an index without a shown row gives null.
    static KQPfUIAssignFoodTruckCrewItem* FreeAt(int index) {
        const ListRow* cell = The<StaffAssignmentPanel>()._listScrollView->ShownRow(index);
        return cell ? cell->Get<KQPfUIAssignFoodTruckCrewItem>() : nullptr;
    }
    // Works on whichever crew page is open, as both the truck and the busser page have the strip.
    // With enough energy the hire is done by the second tap; without it, the guide opens instead.
    void HireForGood() {
        TapOn(Strip()._btnPlus);
        TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    }
};

TEST_F(PhoneStaffTest, CrewMoveBetweenTheTruckAndTheBenchUpToItsLimit) {
    std::vector<uint64_t> ids;
    // Four people for three places, so that somebody is left over to run into the limit.
    for (int i = 0; i < 4; ++i)
        ids.push_back(HireIdle(KQStaffType::FoodTruckCrew_1));
    Open(Tab::Play_Staff, Tab::Play_Staff_FoodTruckCrew);
    // With nobody assigned there is nobody to send back.
    EXPECT_FALSE(Strip()._btnMinus->GetEnabled());
    // Picking the third free person first shows that the plus key then takes the remaining ones
    // from the top: ids[0], then ids[1].
    TapOn(FreeAt(2));
    TapOn(Strip()._btnPlus);
    TapOn(Strip()._btnPlus);
    EXPECT_FALSE(Strip()._btnPlus->GetEnabled());
    // The remaining person is tapped directly, since the plus key is off, and the strip answers
    // with a message.
    TapOn(FreeAt(0));
    EXPECT_TRUE(Says(terms::TextStaffAssignLimit));
    EXPECT_TRUE(SlotAt(3)._rootLocked->IsActiveInHierarchy());

    TapOn(Strip()._btnMinus);
    // Minus has released ids[2] and this tap releases ids[0], so one person stays and slot 1 has
    // to read 0.
    TapOn(&SlotAt(0));
    EXPECT_EQ(SlotAt(1).StaffID(), 0u) << "an emptied slot forgets its person";
    EXPECT_EQ(events, (RaisedList{{OrderApp_FoodTruckCrew_Assigned, kFirstTruck, ids[2]},
                                  {OrderApp_FoodTruckCrew_Assigned, kFirstTruck, ids[0]},
                                  {OrderApp_FoodTruckCrew_Assigned, kFirstTruck, ids[1]},
                                  {OrderApp_FoodTruckCrew_Unassigned, kFirstTruck, ids[2]},
                                  {OrderApp_FoodTruckCrew_Unassigned, kFirstTruck, ids[0]}}));
    Relaunch();
    // The assignments were saved as they were made: after a relaunch ids[1] alone is at the truck.
    EXPECT_EQ(StaffPost(kFirstTruck).Workers().Keys(), std::vector{ids[1]});
}

TEST_F(PhoneStaffTest, AHireWithoutEnergyLeadsToTheBankAndClosesTheOffer) {
    Archives().Items().SetEnergy(0);
    Open(Tab::Play_Staff, Tab::Play_Staff_Busser);
    HireForGood();
    // The guide serves more than one cause, so its text must name the hire as the reason.
    EXPECT_EQ(The<KQPfUIGuideNotEnoughEnergy>()._textReason.at(0)->Text(),
              Localized(terms::MessageNoEnergyReasonHire));
    TapOn(The<KQPfUIGuideNotEnoughEnergy>()._btnMoveToBank);
    Settle();
    EXPECT_EQ(events, (RaisedList{{OrderApp_NotEnoughEnergy, true}}));
    EXPECT_EQ(app->GetActiveTabMenuType(), Tab::Play_Bank);
    // The offer would otherwise lie over the bank page that the player was sent to.
    EXPECT_TRUE(Shown<KQPfUIQueryHireStaff>().empty());
}

// The bank has one page, so a second one is set beside it here: the guide of a hire asks for the
// bank's tab alone, which stays on whichever page it was left at.
TEST_F(PhoneStaffTest, AHiresGuideOpensTheBankOnThePageThatItWasLeftAt) {
    // A tab type from elsewhere serves as the key; it just has to differ from that of the bank's
    // own page.
    constexpr Tab kSecondPage = Tab::Garage_Main_Bank;
    Archives().Items().SetEnergy(0);
    Open(Tab::Play_Staff, Tab::Play_Staff_Busser);
    PhonePage& bank = *app->GetPageFor(Tab::Play_Bank);
    Node& pages = *bank.GetPageFor(Tab::Play_Bank_Bank)->GetNode().Parent();
    Node& spare = kit::AddGroup(pages, "Spare");
    // The node sleeps while the page is added and set up, so the page wakes with its tab type in
    // place.
    spare.SetActive(false);
    auto& second = spare.Add<KQPfUIOrderAppPageBank>();
    phone::SetUpPage(second, kSecondPage);
    spare.SetActive(true);
    // The bank finds its pages through this list, so the new one has to be in it before it can be
    // made active.
    bank._tabPages.emplace_back(second);
    bank.SetActiveTabMenu(kSecondPage);
    ASSERT_EQ(bank.GetActiveTabMenuType(), kSecondPage);

    HireForGood();
    TapOn(The<KQPfUIGuideNotEnoughEnergy>()._btnMoveToBank);
    Settle();
    EXPECT_EQ(app->GetActiveTabMenuType(), Tab::Play_Bank);
    // The guide switched the outer tab and left the inner choice alone.
    EXPECT_EQ(bank.GetActiveTabMenuType(), kSecondPage);
}

TEST_F(PhoneStaffTest, ASpeedNeedsMoreMoneyThanItsPrice) {
    Open(Tab::Play_Staff, Tab::Play_Staff_WorkingSpeed);
    SpeedRow& row = The<SpeedRow>();
    const KQWorkSpeedType type = row.WorkSpeedType();
    const float price = Tables().WorkingSpeed.PriceForUpgrade(type, 2);
    // The bar's second value previews the next level. It is read before the upgrade and must equal
    // the main value afterwards.
    const float preview = row._progressBar->GetSecondValue();
    // Exactly the price is refused here, unlike in the store's cart; one more is accepted and
    // leaves 1.
    Archives().Items().SetMoney(price);
    TapOn(row._btnUpgrade);
    EXPECT_TRUE(Says(terms::TextNotEnoughMoney));
    Archives().Items().SetMoney(price + 1);
    TapOn(row._btnUpgrade);
    EXPECT_EQ(events, (RaisedList{{OrderApp_WorkingSpeed_Upgraded, type, 2}}));
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(row._textCurrentLevel->Text(), "LV 2");
    EXPECT_EQ(row._progressBar->GetValue(), preview);
}

TEST_F(PhoneStaffTest, ASpeedRowShowsOnItsFirstFrameTheLevelSavedSinceItWasFilled) {
    auto& row = *Instantiate({"Speed", phone::BuildWorkSpeedRow}).Get<SpeedRow>();
    row.SetItemType(KQWorkSpeedType::MovingSpeed);
    // The level changes after the row was filled and before its first frame, so the row has to
    // read the archives again on that frame.
    Archives().WorkSpeed().SetWorkSpeedLevel(KQWorkSpeedType::MovingSpeed, 2, false);
    RunFrames();
    EXPECT_EQ(row._textCurrentLevel->Text(), "LV 2");
}

TEST_F(PhoneStaffTest, HiresAndSpeedsReachTheRunningDay) {
    SkipGuidance();
    // Enough for both hires below, so that no guide gets in between.
    Archives().Items().SetEnergy(1000);
    StartDay();
    Day().LaunchOrderApp(Tab::Play_Staff, Tab::Play_Staff_FoodTruckCrew);
    Settle();
    HireForGood();
    // Checked without running the day on: the hire joins the staff as soon as the tap is handled.
    ASSERT_EQ(GameManager().Staff().GetAllStaffs().size(), 1u);
    KQPfNPCStaffBase& member = *GameManager().Staff().GetAllStaffs()[0];
    EXPECT_TRUE(SlotAt(0)._rootAssigned->IsActiveInHierarchy());
    TapOn(TabOf(Tab::Play_Staff_Busser));
    HireForGood();
    EXPECT_EQ(GameManager().Staff().GetAllStaffs().size(), 2u);

    TapOn(TabOf(Tab::Play_Staff_WorkingSpeed));
    // The lookup takes the first row, so its type is checked before the upgrade is measured by
    // moving speed.
    ASSERT_EQ(The<SpeedRow>().WorkSpeedType(), KQWorkSpeedType::MovingSpeed);
    // Asks the member anew at each call, so the second reading shows the upgrade reaching somebody
    // already at work.
    const auto pace = [&] { return member.GetActionSpeedFor(KQWorkSpeedType::MovingSpeed); };
    const float speed = pace();
    TapOn(The<SpeedRow>()._btnUpgrade);
    EXPECT_GT(pace(), speed);
}

}  // namespace
