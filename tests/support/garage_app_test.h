/*
 * Puts one tab of the garage phone on a canvas and turns what its pages report into text that a
 * test can compare. Open builds the nodes, registers the recorder, shows the root page and opens
 * the tab. Touches then make the pages call the recorder, which adds a line to calls or, for a
 * user task, an entry to tasks. Lines stay in the order of the calls and are not cleared between
 * touches.
 */
#pragma once

#include "content/screens/garage/garage_app.h"
#include "game/archive/archive_manager.h"
#include "game/garage/garage_app_page.h"
#include "tests/support/game_test.h"
#include "tests/support/phone_test.h"

#include <fmt/format.h>

/// Stands where the garage's controller stands, and writes down every call that the pages make.
class GarageAppRecorder : public Component,
                          public IUIGarageMenuAppEvents,
                          public IUIManagingAppEffect,
                          public IUIGarageMenuAppUserTaskHandler {
public:
    /// One line a call, such as "FoodTruckPurchased FoodTruck_Taco1".
    std::vector<std::string> calls;
    // Kept apart from calls, so Heard does not find a completed task.
    std::vector<std::pair<KQTask, TaskDetails>> tasks;

    // Compares whole lines: "FoodTruckPurchased" alone does not match a line that also names the
    // truck.
    bool Heard(std::string_view call) const { return std::ranges::count(calls, call) > 0; }

    void OnApp_Closed() override { _Note("Closed"); }
    void OnApp_MoveToMainTab(KQTabMenuItemType main, KQTabMenuItemType sub) override {
        _Note("MoveToMainTab", main, sub);
    }
    // Only the truck is written down; the list of ingredients is dropped, so a test must check
    // amounts elsewhere.
    void OnApp_StockUp_IngredientFilled(KQFoodTruckType truck,
                                        const std::vector<KQFillIngredientInfo>&) override {
        _Note("IngredientFilled", truck);
    }
    // The two flags follow the staff in this order: a line ending in "true false" is a permanent
    // hire made without a video.
    void OnApp_Staff_Hired(KQStaffType staff, bool isPermanent, bool byVideo) override {
        _Note("StaffHired", staff, isPermanent, byVideo);
    }
    void OnApp_Truck_FoodTruckPurchased(KQFoodTruckType truck) override {
        _Note("FoodTruckPurchased", truck);
    }
    void OnApp_Truck_MenuLicense_Acquired(KQMenuType menu) override {
        _Note("MenuLicenseAcquired", menu);
    }
    // The price is written in fmt's shortest form for a float, so 2.5f ends the line as "2.5",
    // without padding or a currency sign.
    void OnApp_Truck_MenuPrice_Changed(KQMenuType menu, float price) override {
        _Note("MenuPriceChanged", menu, price);
    }
    void OnApp_Truck_Upgrade_FoodTruckUpgraded(KQFoodTruckType truck) override {
        _Note("FoodTruckUpgraded", truck);
    }
    void OnApp_Truck_Upgrade_IngredientsStorageUpgraded(KQFoodTruckType truck,
                                                        KQType storage) override {
        _Note("IngredientsStorageUpgraded", truck, storage);
    }
    void OnApp_Truck_Upgrade_FacilityPurchased(KQFoodTruckType truck, KQType facility) override {
        _Note("FacilityPurchased", truck, facility);
    }
    void OnApp_Truck_Crew_Assigned(KQFoodTruckType truck) override { _Note("CrewAssigned", truck); }
    void OnApp_Truck_Crew_Unassigned(KQFoodTruckType truck) override {
        _Note("CrewUnassigned", truck);
    }
    void OnApp_Branch_NewBranch_Purchased(KQCityType branch) override {
        _Note("NewBranchPurchased", branch);
    }
    void OnApp_Branch_BranchUpgraded(KQCityType branch, int level) override {
        _Note("BranchUpgraded", branch, level);
    }
    void OnApp_Branch_CurrentBranchChanged(KQCityType branch) override {
        _Note("CurrentBranchChanged", branch);
    }
    // Here the branch comes before the truck, while the CrewAssigned and CrewUnassigned lines hold
    // the truck alone.
    void OnApp_Crew_FoodTruck_Unassigned(KQCityType branch, KQFoodTruckType truck) override {
        _Note("FoodTruckUnassigned", branch, truck);
    }
    void OnApp_Crew_FoodTruck_Aassigned(KQCityType branch, KQFoodTruckType truck) override {
        _Note("FoodTruckAssigned", branch, truck);
    }
    void OnApp_Crew_Busser_Assigned(KQCityType branch) override { _Note("BusserAssigned", branch); }
    void OnApp_Crew_Busser_Unassigned(KQCityType branch) override {
        _Note("BusserUnassigned", branch);
    }
    void OnApp_Crew_WorkSpeed_Upgraded(KQWorkSpeedType speed, int level) override {
        _Note("WorkSpeedUpgraded", speed, level);
    }

    void OnEffect_MoneyEarned(float amount) override { _Note("MoneyEarned", amount); }
    void OnEffect_EnergyEarned(int amount) override { _Note("EnergyEarned", amount); }
    void OnEvent_NotEnoughEnergy() override { _Note("NotEnoughEnergy"); }
    void OnEvent_NotEnoughMoney() override { _Note("NotEnoughMoney"); }

    // The unnamed flag is not kept, so a test sees only the type and details of the task.
    void ProcessUserTaskComplete(KQTask type, bool, const TaskDetails& details) override {
        tasks.emplace_back(type, details);
    }

private:
    template <class... Args>
    void _Note(std::string_view name, const Args&... args) {
        // Each argument adds one space and its word, from left to right. Without arguments the
        // line is the bare name, such as "Closed", with no space after it.
        std::string line(name);
        ((line += ' ', line += _Word(args)), ...);
        calls.push_back(std::move(line));
    }
    template <class T>
    static std::string _Word(const T& value) {
        // Enums go through EnumName, so the expected lines in tests hold the names of enumerators
        // and not their numbers.
        if constexpr (std::is_enum_v<T>)
            return std::string(EnumName(value));
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else
            return fmt::format("{}", value);
    }
};

/// One main tab of the garage's phone, built by its real builder under a bare root page and worked
/// by touches, with a recorder in the controller's place. Change the records first, then Open.
class GarageAppTest : public PhoneTest<GameTest> {
protected:
    using Tab = KQTabMenuItemType;
    using AddTab = void (*)(const phone::PageArea&);

    /// Builds the tab with `addTab`, shows the root and opens `mainTab` and, if given, `subTab`.
    void Open(AddTab addTab, Tab mainTab, Tab subTab = Tab::None) {
        // The order inside matters: SetUpPage gives the node that carries the phone, and the
        // phone's frame gives the area that addTab fills. The recorder and app are stored from
        // within, as the steps after the build need them.
        Instantiate({"GarageApp", [&](Node& root) {
                         kit::AddCanvas(root, kit::order::kPhone);
                         recorder = root.Add<GarageAppRecorder>();
                         auto& page = root.AddChild("Root").Add<KQPfUIGarageAppPageBase>();
                         Node& moving = phone::SetUpPage(page, Tab::Garage_Main);
                         const kit::PhoneFrame frame = kit::AddPhone(moving, garage_app::kTone);
                         addTab(phone::AddPageArea(page, frame.page, kit::at::Fill()));
                         app = page;
                     }});
        // Done before the page is shown, so that calls made while the tab opens are recorded too.
        app->RegisterManagingAppEventObject(&recorder->GetNode());
        RunFrames();
        app->ShowPage(0);
        app->SetActiveTabMenu(mainTab, subTab);
        // Lets the opening slide end, so that a test's first touch finds the controls at rest.
        Settle();
    }

    /// The page of that type, which need not show.
    template <class Page = KQPfUIGarageAppPageBase>
    Page& PageOf(Tab mainTab, Tab subTab = Tab::None) {
        // Looks up in two steps, since a sub tab belongs to the page of its main tab and not to
        // the app. Without a sub tab the main tab's own page is returned. Page must be the type
        // that the tab was built with.
        PhonePage* page = app->GetPageFor(mainTab);
        if (page && subTab != Tab::None)
            page = page->GetPageFor(subTab);
        return *As<Page>(page);
    }

    // Both are set while Open builds the phone, so Open must run before either is used or PageOf
    // is called. A second Open points them at the newer phone.
    Ref<KQPfUIGarageAppPageBase> app;
    Ref<GarageAppRecorder> recorder;
};
