/*
 * Drives the phone's branch pages, where trucks get a site, bussers join and the branch grows, and
 * then two purchase cards on a bare canvas. A page test first writes the state it needs into the
 * archives, then opens a sub tab and taps its controls. It compares the archives, the widgets and
 * what the recorder heard, so a change must reach all of these. State written after a page has
 * opened needs a refresh by hand before the widgets show it.
 */
#include "game/garage/pages/branch_pages.h"
#include "content/screens/garage/offers.h"
#include "engine/core/localization.h"
#include "engine/ui/controls/list_view.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/garage/pages/branch_offers.h"
#include "game/garage/pages/branch_sites.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/support/garage_app_test.h"

namespace {

using Truck = KQFoodTruckType;
using SiteSlot = KQPfUIAssignFoodTruckBranchItem;
using GrowthCard = KQPfUIGarageMenuAppPageBranch_Expansion_Item;

constexpr KQCityType kBranch = KQCityType::City1;

class BranchPagesTest : public GarageAppTest {
protected:
    // Opens the sub tab and then tells the app which branch is meant, which the recorder notes as
    // "CurrentBranchChanged City1". That entry therefore leads the list that the parking test
    // compares. Settle comes last, so that widgets are read after the change has reached them.
    void OpenBranch(Tab subTab) {
        Open(garage_app::AddBranchTab, Tab::Garage_Main_BranchManagement, subTab);
        app->OnCurrentBranchChanged(kBranch);
        Settle();
    }
    static ArchiveGlobalItems& Owned() { return Archives().GlobalItems(); }
    static int BranchLevel() {
        return Archives().BranchDataOf(kBranch)->GlobalData().GetCurrentBranchSectionLevel();
    }
    static void SetBranchLevel(int level) {
        Archives().BranchDataOf(kBranch)->GlobalData().SetCurrentBranchSectionLevel(level, true);
    }
    // The index counts from 0, while the number painted on the site counts from 1.
    static SiteSlot& SiteAt(int index) {
        return *The<KQPfUIAssignFoodTruckBranch>()._assignedFoodTrucks[index];
    }
    // Gives null when no visible cell shows the truck, so a test can use the result as a yes or no
    // as well as a target for a tap. A cell under a hidden parent does not count.
    static KQPfUIUnassignedFoodTruckItem* Waiting(Truck truck) {
        for (auto* cell : Shown<KQPfUIUnassignedFoodTruckItem>())
            if (cell->FoodTruckType() == truck && cell->IsVisibleInHierarchy())
                return cell;
        return nullptr;
    }
    // The id is drawn first because the hire takes it as an argument. No branch is set, so the
    // busser waits until a test assigns him, and the returned id tells him from the others.
    static uint64_t HireIdleBusser() {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, KQStaffType::Busser1, false, true);
        return id;
    }
    static std::vector<uint64_t> BussersAtBranch() {
        return Archives().Staff().Busser_GetAllStaffWorkingOn(kBranch, false).Keys();
    }
};

TEST_F(BranchPagesTest, ATruckParksOnTheLowestFreeSiteAndComesBackToTheGarage) {
    SetBranchLevel(2);
    // Moves the hot dog truck to the second site, so that the lowest free site, index 0, lies
    // before a taken one. Level 2 opens two sites, which leaves index 2 locked.
    Owned().UnassignFoodTruck(Truck::FoodTruck_HotDog1, false);
    Owned().AssignFoodTruck(kBranch, 1, Truck::FoodTruck_HotDog1, false);
    Owned().AddRetainedFoodTruckType(Truck::FoodTruck_Taco1, false);
    Owned().AddRetainedFoodTruckType(Truck::FoodTruck_Burger1, true);
    OpenBranch(Tab::Garage_Main_BranchManagement_AssignFoodTruck);
    const auto mode = [](int site) {
        SiteSlot& slot = SiteAt(site);
        // Locked is what remains when neither root is active.
        return slot._rootAssigned->IsActiveSelf()     ? "parked"
               : slot._rootUnassigned->IsActiveSelf() ? "free"
                                                      : "locked";
    };
    EXPECT_EQ(std::vector({mode(0), mode(1), mode(2)}), std::vector({"free", "parked", "locked"}));
    EXPECT_EQ(SiteAt(0)._textSiteNumber[0]->Text(), "1");
    EXPECT_EQ(SiteAt(1)._txtFoodTruckName->Text(),
              KQLocaleHandler::NameOfFoodTruck(Truck::FoodTruck_HotDog1));

    // The tap names no site; the truck must go to index 0, the lowest free one. Both open sites
    // are then taken, so the tap on the burger truck has to leave it waiting.
    TapOn(Waiting(Truck::FoodTruck_Taco1));
    EXPECT_EQ(Owned().GetAssignedFoodTruckAt(kBranch, 0), Truck::FoodTruck_Taco1);
    EXPECT_EQ(mode(0), "parked");
    TapOn(Waiting(Truck::FoodTruck_Burger1));
    EXPECT_FALSE(Owned().IsFoodTruckAssigned(Truck::FoodTruck_Burger1)) << "a full branch";
    EXPECT_TRUE(Waiting(Truck::FoodTruck_Burger1));

    TapOn(SiteAt(1)._btnUnassign);
    EXPECT_TRUE(Waiting(Truck::FoodTruck_HotDog1));
    EXPECT_EQ(mode(1), "free");
    // The whole list is compared, so an entry from the refused burger tap would fail here.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{
                                   "CurrentBranchChanged City1",
                                   "FoodTruckAssigned City1 FoodTruck_Taco1",
                                   "FoodTruckUnassigned City1 FoodTruck_HotDog1",
                               }));
    // Parking the taco truck is the one step reported as a task. The refused tap and the truck
    // sent back to the garage add none.
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::GarageTask_AssignTruckToBranch);
    EXPECT_EQ(recorder->tasks[0].second.foodTruck, Truck::FoodTruck_Taco1);

    // The state now comes from what was saved: the taco truck kept its site, so the other two are
    // waiting.
    Relaunch();
    EXPECT_EQ(Owned().GetAllUnassignedFoodTrucks(),
              (std::vector{Truck::FoodTruck_HotDog1, Truck::FoodTruck_Burger1}));
}

TEST_F(BranchPagesTest, TheGarageShowsWhenEveryTruckHasASite) {
    OpenBranch(Tab::Garage_Main_BranchManagement_AssignFoodTruck);
    auto& page = PageOf<KQPfUIGarageMenuAppPageBranch_AssignFoodTruck>(
        Tab::Garage_Main_BranchManagement, Tab::Garage_Main_BranchManagement_AssignFoodTruck);
    // Needs no setup, as the truck of a new game already has a site. The message must be active
    // together with its parents, while for the hidden list its own flag is enough.
    EXPECT_TRUE(page._rootNoUnassignedFoodTruck->IsActiveInHierarchy());
    EXPECT_FALSE(page._rootHasUnassignedFoodTruck->IsActiveSelf());
}

TEST_F(BranchPagesTest, AnEmptyBranchShowsItsSitesFreeAndNumbered) {
    SetBranchLevel(2);
    // Takes away the truck that a new game parks here, so that both sites opened by level 2 are
    // free. Their labels must read 1 and 2.
    Owned().UnassignFoodTruck(Truck::FoodTruck_HotDog1, true);
    OpenBranch(Tab::Garage_Main_BranchManagement_AssignFoodTruck);
    for (int site : {0, 1}) {
        EXPECT_TRUE(SiteAt(site)._rootUnassigned->IsActiveSelf()) << site;
        EXPECT_EQ(SiteAt(site)._textSiteNumber[0]->Text(), std::to_string(site + 1));
    }
}

TEST_F(BranchPagesTest, BussersJoinTheBranchUpToWhatTheStoreHasRoomFor) {
    // Every section of a branch is open in the store, so it takes the bussers of the top level.
    const KQStaticDataBranch& table = Tables().Branch;
    const int limit = table.GetMaxBusserCountInBranchLevel(table.GetMaxBranchUpgradeLevel());
    std::vector<uint64_t> ids;
    // One busser more than the limit keeps somebody waiting when the branch is full. With nobody
    // waiting, plus opens a hire offer instead, as the next test shows.
    for (int i = 0; i < limit + 1; ++i)
        ids.push_back(HireIdleBusser());
    OpenBranch(Tab::Garage_Main_BranchManagement_AssignBusser);
    auto& strip = *The<BranchBusserPanel>()._assignStaffItem;
    TapOn(strip._btnPlus);
    const auto waiting = [] { return Shown<KQPfUIAssignFoodTruckCrewItem>(); };
    // Plus has already taken ids[0], so ids[3] is the third of those still waiting, after ids[1]
    // and ids[2]. The limit must be at least 3 for that index to exist.
    KQPfUIAssignFoodTruckCrewItem* third = nullptr;
    for (auto* cell : waiting())
        if (cell->StaffID() == ids[3] && cell->IsVisibleInHierarchy())
            third = cell;
    TapOn(third->_btnStaff);
    // Plus takes the busser hired first, while a tap on a cell takes exactly that busser, even
    // past others who were hired earlier.
    EXPECT_EQ(BussersAtBranch(), (std::vector{ids[0], ids[3]}));
    // Two bussers are in already, so the loop adds limit - 2. With a limit of 5, i runs through 2,
    // 3 and 4 and brings the branch to five.
    for (int i = 2; i < limit; ++i)
        TapOn(strip._btnPlus);
    EXPECT_EQ(CountOf(BussersAtBranch()), limit);
    EXPECT_FALSE(strip._btnPlus->GetEnabled());
    // Calls the handler directly, past the disabled button, to show that it checks the limit
    // itself and says why it refuses.
    strip.OnButtonPlusCrew(strip);
    Settle();
    EXPECT_TRUE(Says(terms::TextStaffAssignLimit));
    EXPECT_EQ(CountOf(BussersAtBranch()), limit);

    TapOn(strip._btnMinus);
    EXPECT_EQ(CountOf(BussersAtBranch()), limit - 1);
    // Joining by plus and joining by a tap on a cell are reported alike, once per busser, and the
    // refused call adds nothing.
    EXPECT_EQ(std::ranges::count(recorder->calls, "BusserAssigned City1"), limit);
    EXPECT_TRUE(recorder->Heard("BusserUnassigned City1"));
}

TEST_F(BranchPagesTest, WithNobodyWaitingPlusHiresABusserForThisBranch) {
    // Leaves enough energy for the permanent hire further down.
    Archives().Items().SetEnergy(500);
    OpenBranch(Tab::Garage_Main_BranchManagement_AssignBusser);
    auto& strip = *The<BranchBusserPanel>()._assignStaffItem;
    TapOn(strip._btnPlus);
    ASSERT_EQ(Shown<KQPfUIQueryHireStaff>().size(), 1u);

    // The offer belongs to the busser page, so a switch to another sub tab must take it away. No
    // task is reported, since nobody was hired.
    app->GetActiveTabMenu()->SetActiveTabMenu(Tab::Garage_Main_BranchManagement_Expansion);
    Settle();
    EXPECT_TRUE(Shown<KQPfUIQueryHireStaff>().empty()) << "leaving the page closes the offer";
    EXPECT_TRUE(recorder->tasks.empty());

    TapOn(app->GetActiveTabMenu()->TabMainMenu()->GetTabMenuItemOf(
        Tab::Garage_Main_BranchManagement_AssignBusser));
    // The strip was looked up before the switch, so this tap relies on the busser page being kept
    // while another sub tab is shown.
    TapOn(strip._btnPlus);
    // Noted before the hire, so that the report and the task can be compared with what the offer
    // showed.
    const KQStaffType offered = The<KQPfUIManagingAppStaffItem>().StaffType();
    TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    ASSERT_EQ(BussersAtBranch().size(), 1u);
    EXPECT_TRUE(strip._assignedStaffInfo[0].AssignedStaff->_rootAssigned->IsActiveInHierarchy());
    EXPECT_TRUE(recorder->Heard(fmt::format("StaffHired {} true false", EnumName(offered))));
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::Task_HireStaff);
    EXPECT_EQ(recorder->tasks[0].second.staff, offered);
}

TEST_F(BranchPagesTest, TheBranchGrowsForItsPriceAndNoFurtherThanTheTop) {
    // The price of going to level 2 is tried from both sides: one cent less is refused and leaves
    // level 1, while the exact price is enough and leaves 0.
    const float price = Tables().Branch.PriceForUpgrade(kBranch, 2);
    Archives().Items().SetMoney(price - 0.01f);
    OpenBranch(Tab::Garage_Main_BranchManagement_Expansion);
    GrowthCard& card = The<GrowthCard>();
    TapOn(card._btnUpgradeBranch);
    EXPECT_TRUE(recorder->Heard("NotEnoughMoney"));
    EXPECT_EQ(BranchLevel(), 1);

    Archives().Items().SetMoney(price);
    TapOn(card._btnUpgradeBranch);
    EXPECT_EQ(BranchLevel(), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(card._textBranchLevel->Text(), "LV 2");
    EXPECT_TRUE(recorder->Heard("BranchUpgraded City1 2"));
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].second.number, 2);

    // The level changes in the archive without the card hearing of it, so RefreshUI has to follow
    // before the card can show its top state.
    SetBranchLevel(Tables().Branch.GetMaxBranchUpgradeLevel());
    card.RefreshUI();
    EXPECT_TRUE(card._rootUpgradeBranchMax->IsActiveInHierarchy());
    // At the top the handler must answer with a message and nothing more; the task count stays at
    // the one from the real upgrade.
    card.OnButtonUpgrade(card);
    Settle();
    EXPECT_TRUE(Says(terms::TextReachedMaxLevel));
    EXPECT_EQ(recorder->tasks.size(), 1u);
}

TEST_F(BranchPagesTest, ATaskPointsAtTheTruckToParkAndTheButtonToGrow) {
    Owned().AddRetainedFoodTruckType(Truck::FoodTruck_Taco1, true);
    KQStaticTaskInfoData task{.TaskType = KQTask::GarageTask_AssignTruckToBranch,
                              .TargetFoodTruckType = Truck::FoodTruck_Taco1};
    const auto hints = [] { return Shown<KQPfUITutorialTap>().size(); };
    // The task is about parking a truck, so the busser page must show no hint and the truck page
    // exactly one.
    for (const Tab sub : {Tab::Garage_Main_BranchManagement_AssignBusser,
                          Tab::Garage_Main_BranchManagement_AssignFoodTruck}) {
        SCOPED_TRACE(EnumName(sub));
        OpenBranch(sub);
        app->TryToShowCurrentTaskTutorial(task);
        Settle();
        EXPECT_EQ(hints(), sub == Tab::Garage_Main_BranchManagement_AssignFoodTruck ? 1u : 0u);
        // Removes the phone, so that the next OpenBranch starts afresh and a hint from this round
        // cannot be counted in the next.
        app->GetNode().Destroy();
        Settle();
    }
    OpenBranch(Tab::Garage_Main_BranchManagement_Expansion);
    task.TaskType = KQTask::GarageTask_UpgradeBranch;
    app->TryToShowCurrentTaskTutorial(task);
    Settle();
    EXPECT_EQ(hints(), 1u);
}

}  // namespace

class OfferPanelTest : public GameTest {
protected:
    // The offer's type is deduced from the add function, so a test names just that function. The
    // card sits on a canvas of its own under a new root, and frames run before it is looked up.
    // The reference is good for as long as that root lives.
    template <class Offer>
    Offer& Build(Offer& (*add)(kit::Parent, const Placement&)) {
        Node& root = Instantiate({"Offer", [&](Node& node) {
                                      kit::AddCanvas(node, kit::order::kPhone);
                                      add(node, kit::at::Size({600, 900}));
                                  }});
        RunFrames();
        return *root.GetInChildren<Offer>();
    }
};

TEST_F(OfferPanelTest, ABranchOnOfferShowsItsPriceOrTheLevelThatUnlocksIt) {
    auto& offer = Build(garage_app::AddBranchOffer);
    std::vector<KQCityType> bought;
    offer.OnButtonPurchaseBranch = {&offer,
                                    [&](auto&, KQCityType city) { bought.push_back(city); }};
    offer.SetBranchType(KQCityType::City2, true);
    EXPECT_TRUE(offer._rootLocked->IsActiveSelf()) << "a new franchise is below its level";
    const int unlockAt = Tables().Branch.UnlockBusinessLevelOf(KQCityType::City2);
    EXPECT_EQ(offer._textUnlockAt->Text(), Localized(terms::TextUnlockAt, unlockAt));
    EXPECT_EQ(offer._textPrice->Text(), Localized(terms::TextPrice) + ": <#ffff00>$1,000</color>");
    EXPECT_EQ(offer._textMaxBusserCapacity->Text(),
              Localized(terms::TextMaxBusser) + ": <#ffff00>+2</color>");

    // Reaching exactly the unlock level is enough to open the offer.
    Archives().Status().BusinessLevel_SetCurrentLevel(unlockAt, false);
    // Copies the texts of the current language into a made-up one, before the switch changes what
    // Localized gives. The unlock term alone gets a text with no place for the level, and the
    // label must then show the English line that carries the number.
    for (const char* key : {"TextPrice", "CityName2", "TextMaxFoodTruckCapacity",
                            "TextMaxCustomerCapacity", "TextMaxBusser"})
        GetLocalization().AddTerm("xx", key, Localized(key));
    GetLocalization().AddTerm("xx", "TextUnlockAt", "Soon");
    GetLocalization().SetCurrentLanguage("xx");
    offer.RefreshUI();
    EXPECT_TRUE(offer._rootUnLocked->IsActiveSelf());
    EXPECT_EQ(offer._textUnlockAt->Text(),
              fmt::format("UNLOCK AT: Franchise Level <#ffff00>{}</color>", unlockAt));
    // A real tap at the button's centre must reach the callback once, with the city on the card.
    Tap(offer._btnPurchaseBranch->GetNode().Get<RectTransform>()->WorldCenter());
    RunFor(0.5f);
    EXPECT_EQ(bought, std::vector{KQCityType::City2});
}

TEST_F(OfferPanelTest, ATruckOnOfferListsTheMenusOfItsKind) {
    auto& offer = Build(garage_app::AddFoodTruckOffer);
    offer.SetFoodTruckType(Truck::FoodTruck_Taco1, true);
    // The list needs frames to lay out its rows before ShownRow can be asked for one.
    RunFrames();
    EXPECT_EQ(offer._listScrollView->Count(),
              CountOf(GetAllMenuTypesFor(KQFoodTruckKind::FoodTruck_Taco)));
    const auto* first =
        offer._listScrollView->ShownRow(0)->Get<KQPfUIFoodTruckNotPurchasedListItem>();
    // The count alone would also fit a list of the wrong menus, so the kind of the first row is
    // checked too.
    EXPECT_TRUE(IsMenuTypeTaco(first->MenuType()));
    EXPECT_EQ(offer._textMaxFoodTruckCrew->Text(),
              Localized(terms::TextMaxFoodTruckCrew) + ": <#ffff00>3</color>");
}
