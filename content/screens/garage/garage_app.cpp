/*
 * Builds the garage's phone as one node tree: a canvas, the app component, and in its safe area a
 * phone frame with an app bar, five main tabs and a page area. BuildGarageApp adds the app first
 * and passes it on, so that the helpers can store the widgets they make in its fields. The tab
 * builders hang their pages in the page area, which therefore has to exist before they run.
 * AddGarageApp is the way in and returns the app component.
 */
#include "content/screens/garage/garage_app.h"

#include "game/garage/garage_menu_app.h"
#include "game/ui/kit/buttons/check_button.h"

using namespace kit;
using namespace phone;
using enum KQTabMenuItemType;

namespace garage_app {
namespace {

constexpr float kTabsHeight = 96;
/// Room for the title, and for all nine trucks and the "+" after it in the rest of the bar.
constexpr float kTitleWidth = 290;
constexpr RadioLook kSelectorLook{.buttonSize = {72, 86},
                                  .tone = tone::kYellow,
                                  .titles = false,
                                  .icons = true,
                                  .align = anchor::kRight};

void AddAppBar(KQPfUIGarageMenuApp& app, Node& bar) {
    AddIcon(bar, at::Left({76, 76}), "🚚");
    AddLabel(bar, at::LeftStrip(kTitleWidth - 90, 90), style::kHeading.Sized(56).On(kTone).Left(),
             Term("UIMenu_Garage_Main"));
    // The title's label is 200 wide and starts at 90, so it ends at 290, where this begins. Both
    // groups get the same rectangle and would cover each other if shown together.
    const Placement selectors = at::Fill({.left = kTitleWidth, .bottom = 22, .top = 4});
    app._radioGroupFoodTrucks = AddRadioGroup(bar, selectors, kSelectorLook);
    app._radioGroupBranches = AddRadioGroup(bar, selectors, kSelectorLook);
}

/// Over the 3D view, at the bottom left: what leaves for the day, and the boost beside it.
void AddDayButtons(KQPfUIGarageMenuApp& app, Node& screen) {
    // The last argument is an offset to the left by the button's width plus its margin, which
    // brings its right edge exactly to the left edge of the safe area.
    app._btnUIStartSelling =
        AddStartSellingButton(screen, at::BottomLeft(kStartSellingSize, {kMargin, kMargin}),
                              Term("GarageStartSelling"), {-kStartSellingSize.x - kMargin, 0});
    app._checkXPBoost = AddCheckBox(
        screen, at::BottomLeft({420, 80}, {kMargin + 10, kMargin + kStartSellingSize.y + kGap}),
        Term("GarageXPBoost"));
    app._checkXPBoost->_donotUpdateCheckStatusBySelf = true;
}

void BuildGarageApp(Node& root) {
    AddCanvas(root, order::kPhone);
    auto& app = root.Add<KQPfUIGarageMenuApp>();
    Node& moving = SetUpPage(app, Garage_Main);
    Node& safe = AddSafeArea(moving);
    const PhoneFrame frame = AddPhone(safe, kTone, kPhonePlacement);
    AddAppBar(app, frame.appBar);
    app._tabMainMenu = AddTabBar(frame.page, at::TopStrip(kTabsHeight),
                                 {{Garage_Main_StockUp, "📦"},
                                  {Garage_Main_TruckManagement, "🚚"},
                                  {Garage_Main_BranchManagement, "🏙️"},
                                  {Garage_Main_CrewManagement, "🧑"},
                                  {Garage_Main_Bank, "🏦"}},
                                 {.tone = kTone});
    // Starts one gap below the 96 units of the tab bar, so that no page runs under the tabs.
    const PageArea area = AddPageArea(app, frame.page, at::Fill({.top = kTabsHeight + kGap}));
    AddStockUpTab(area);
    AddTruckTab(area);
    AddBranchTab(area);
    AddStaffTab(area);
    AddBankTab(area);
    // These go in the safe area and not in the phone's frame, because they stand at the other side
    // of the screen.
    AddDayButtons(app, safe);
}

}  // namespace

KQPfUIGarageMenuApp& AddGarageApp(Node& parent) {
    return *Instantiate({"GarageApp", BuildGarageApp}, &parent).Get<KQPfUIGarageMenuApp>();
}

}  // namespace garage_app
