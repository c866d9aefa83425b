/*
 * Builds a small tree of garage pages that count their calls, then checks how switches, refreshes,
 * events and the truck selection move through it. The app is the root, main tabs hang below it and
 * sub tabs below those. Selections and refreshes go down the tree, while reports of a switch go
 * up. Since the fixture opens the tree in its constructor, each test starts on the trucks tab with
 * pages of its own.
 */
#include "tests/support/garage_app_test.h"

namespace {

using Tab = KQTabMenuItemType;

/// Counts what reaches it.
class CountingPage : public KQPfUIGarageAppPageBase {
public:
    int refreshes = 0;
    int tabChanges = 0;
    // One entry for each report, holding the tabs in the order the pages were passed: the page
    // that was switched to comes first, then its parent.
    std::vector<std::vector<Tab>> subPageReports;
    // Stays None until a selection arrives, which is how a test tells that a page was passed over.
    KQFoodTruckType truck = KQFoodTruckType::None;

    // The base is still called, so the page's own handling of the selection runs and the override
    // merely notes it.
    void OnCurrentFoodTruckChanged(KQFoodTruckType selected) override {
        truck = selected;
        KQPfUIGarageAppPageBase::OnCurrentFoodTruckChanged(selected);
    }

protected:
    void _OnRefreshUI(const Value&, const Value&, const Value&) override { ++refreshes; }
    void _OnActiveTabMenu(Tab tab) override {
        ++tabChanges;
        KQPfUIGarageAppPageBase::_OnActiveTabMenu(tab);
    }
    void _OnActiveTabMenuInSubPage(const std::vector<PhonePage*>& pages) override {
        std::vector<Tab>& report = subPageReports.emplace_back();
        for (PhonePage* page : pages)
            report.push_back(page->TabPageType());
    }
};

/// The trucks tab with two sub tabs, the first with two of its own, and the bank beside it.
void AddTwoTabs(const phone::PageArea& area) {
    // AddSubTabs turns a page into a parent and returns the area its children go into, so a page
    // has to be added before its sub tabs, and those before the pages that fill them.
    const phone::PageArea subs = phone::AddSubTabs(
        phone::AddPage<CountingPage>(area, Tab::Garage_Main_TruckManagement),
        {{Tab::Garage_Main_TruckManagement_License}, {Tab::Garage_Main_TruckManagement_MenuPrice}});
    // The crew tabs serve here just as distinct keys for a third level: trucks, then license, then
    // crew and busser.
    const phone::PageArea deepest = phone::AddSubTabs(
        phone::AddPage<CountingPage>(subs, Tab::Garage_Main_TruckManagement_License),
        {{Tab::Garage_Main_CrewManagement_Crew}, {Tab::Garage_Main_CrewManagement_Busser}});
    phone::AddPage<CountingPage>(deepest, Tab::Garage_Main_CrewManagement_Crew);
    phone::AddPage<CountingPage>(deepest, Tab::Garage_Main_CrewManagement_Busser);
    phone::AddPage<CountingPage>(subs, Tab::Garage_Main_TruckManagement_MenuPrice);
    phone::AddPage<CountingPage>(area, Tab::Garage_Main_Bank);
}

class GaragePageTreeTest : public GarageAppTest {
protected:
    // No sub tab is named, so the trucks page opens on its first one, the license page, which the
    // tests take as their start.
    GaragePageTreeTest() { Open(AddTwoTabs, Tab::Garage_Main_TruckManagement); }

    CountingPage& Trucks() { return PageOf<CountingPage>(Tab::Garage_Main_TruckManagement); }
    CountingPage& Sub(Tab tab) {
        return PageOf<CountingPage>(Tab::Garage_Main_TruckManagement, tab);
    }
    // Reads the page's own switch and not its parents', so a sub page can count as showing while
    // the tab above it is hidden.
    static bool Showing(PhonePage& page) { return page._pivotShow->IsActiveSelf(); }
};

TEST_F(GaragePageTreeTest, EveryPageReachesTheControllerThroughTheRoot) {
    for (Tab sub :
         {Tab::Garage_Main_TruckManagement_License, Tab::Garage_Main_TruckManagement_MenuPrice})
        EXPECT_EQ(Sub(sub)._evt_garageApp.Get(), recorder.Get());
    EXPECT_EQ(PageOf(Tab::Garage_Main_Bank)._evt_userTaskHandler.Get(), recorder.Get());
    // Unregistering at the app has to clear the handler in a page two levels below it too.
    app->UnregisterManagingAppEvents();
    EXPECT_FALSE(Sub(Tab::Garage_Main_TruckManagement_License)._evt_managingAppEffect);
}

TEST_F(GaragePageTreeTest, ASwitchIsReportedUpTheTreeOnlyWhenItChangesTheTab) {
    CountingPage& trucks = Trucks();
    EXPECT_TRUE(Showing(Sub(Tab::Garage_Main_TruckManagement_License)));
    // Opening the tree may already have counted a switch, so the checks compare with this number
    // and not with zero.
    const int tabChanges = trucks.tabChanges;

    trucks.SetActiveTabMenu(Tab::Garage_Main_TruckManagement_License);
    EXPECT_EQ(trucks.tabChanges, tabChanges);

    trucks.SetActiveTabMenu(Tab::Garage_Main_TruckManagement_MenuPrice);
    Settle();
    EXPECT_EQ(trucks.tabChanges, tabChanges + 1);
    EXPECT_TRUE(Showing(Sub(Tab::Garage_Main_TruckManagement_MenuPrice)));
    EXPECT_FALSE(Showing(Sub(Tab::Garage_Main_TruckManagement_License)));
    // A page hears of the switches below its children, not of its own.
    trucks.subPageReports.clear();
    CountingPage& license = Sub(Tab::Garage_Main_TruckManagement_License);
    license.SetActiveTabMenu(Tab::Garage_Main_CrewManagement_Busser);
    // Busser was switched to inside the license page, so the trucks page gets one report that runs
    // upwards from Busser to License and leaves out the trucks page itself.
    EXPECT_EQ(trucks.subPageReports,
              (std::vector<std::vector<Tab>>{{Tab::Garage_Main_CrewManagement_Busser,
                                              Tab::Garage_Main_TruckManagement_License}}));
}

TEST_F(GaragePageTreeTest, AnUnknownMainTabChangesNothing) {
    // The tree has no stock-up tab, but the trucks page does have the menu price tab. The sub tab
    // must not be applied to the open main tab when the main tab isn't found.
    app->SetActiveTabMenu(Tab::Garage_Main_StockUp, Tab::Garage_Main_TruckManagement_MenuPrice);
    EXPECT_EQ(app->GetActiveTabMenuType(), Tab::Garage_Main_TruckManagement);
    EXPECT_EQ(Trucks().GetActiveTabMenuType(), Tab::Garage_Main_TruckManagement_License);
}

TEST_F(GaragePageTreeTest, ARefreshReachesOneLevelDown) {
    const auto counts = [&] {
        return std::array{Trucks().refreshes,
                          Sub(Tab::Garage_Main_TruckManagement_License).refreshes};
    };
    // From {0, 0} the four calls below give {1, 0}, {2, 1}, {3, 1} and {3, 2}. With true a refresh
    // takes in the current child but not the grandchild, which is why the app's refresh stops at
    // the trucks page. Naming a tab refreshes that child without its parent.
    const auto before = counts();
    Trucks().RefreshPage(false);
    EXPECT_EQ(counts(), (std::array{before[0] + 1, before[1]}));
    Trucks().RefreshPage(true, Value(int(KQFoodTruckType::FoodTruck_HotDog1)));
    EXPECT_EQ(counts(), (std::array{before[0] + 2, before[1] + 1}));
    app->RefreshPage(true);
    EXPECT_EQ(counts(), (std::array{before[0] + 3, before[1] + 1}));
    Trucks().RefreshPage(Tab::Garage_Main_TruckManagement_License);
    EXPECT_EQ(counts(), (std::array{before[0] + 3, before[1] + 2}));
}

TEST_F(GaragePageTreeTest, TheSelectionTravelsDownTheCurrentPath) {
    app->OnCurrentFoodTruckChanged(KQFoodTruckType::FoodTruck_Taco1);
    EXPECT_EQ(Trucks().truck, KQFoodTruckType::FoodTruck_Taco1);
    EXPECT_EQ(Sub(Tab::Garage_Main_TruckManagement_License).truck,
              KQFoodTruckType::FoodTruck_Taco1);
    // The menu price page isn't the current sub tab, so the selection passes it by.
    EXPECT_EQ(Sub(Tab::Garage_Main_TruckManagement_MenuPrice).truck, KQFoodTruckType::None);
}

TEST_F(GaragePageTreeTest, QuickTabsBackAndForthLeaveTheLastOneShowing) {
    app->SetActiveTabMenu(Tab::Garage_Main_Bank);
    // Two frames are far fewer than Settle gives a switch, so the way back starts early. What is
    // left of the first switch must not hide the trucks page afterwards.
    RunFrames(2);
    app->SetActiveTabMenu(Tab::Garage_Main_TruckManagement);
    Settle();
    EXPECT_TRUE(Showing(Trucks()));
    EXPECT_FALSE(Showing(PageOf(Tab::Garage_Main_Bank)));
}

}  // namespace
