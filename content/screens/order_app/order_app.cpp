/*
 * Assembles the order app's screen as a pooled template: canvas, dim, phone frame, app bar, a
 * vertical tab bar and the main pages. BuildOrderApp works from the outside in, since later steps
 * build under nodes that earlier ones made. Pages join the PageArea of their owner, so the app
 * holds the main pages and each main page holds its own children.
 */
#include "game/order_app/order_app.h"

#include "content/screens/order_app/tabs.h"
#include "content/screens/phone/cards.h"
#include "content/templates/pooled.h"
#include "game/catalog/pool_id_list.h"
#include "game/order_app/bank_pages.h"
#include "game/order_app/staff_pages.h"
#include "game/ui/phone/bank_offers.h"

using namespace kit;
using namespace phone;
using enum KQTabMenuItemType;

namespace order_app {
namespace {

constexpr float kTabsWidth = 220;
/// Far enough to leave the tallest screen.
constexpr float kSlideDistance = 1320;

// `Page` needs a `_listView`, and `Panel` must derive from StaffAssignmentPanel, as
// BuildStaffPanel takes it by that base.
template <class Page, class Panel>
void AddAssignmentPage(const PageArea& area, KQTabMenuItemType type) {
    auto& page = AddPage<Page>(area, type);
    page._listView = AddListWell(page._pivotMove);
    AddRowTemplate(*page._listView, "Post", kStaffPanelHeight,
                   [](Node& row) { BuildStaffPanel(row.Add<Panel>()); });
}

void AddStaffTab(const PageArea& area) {
    const PageArea pages =
        AddSubTabs(AddPage<KQPfUIOrderAppPageStaff>(area, Play_Staff),
                   {{Play_Staff_FoodTruckCrew}, {Play_Staff_Busser}, {Play_Staff_WorkingSpeed}});
    AddAssignmentPage<KQPfUIOrderAppPageStaffFoodTruckCrew,
                      KQPfOrderAppStaffAssignFoodTruckCrewItem>(pages, Play_Staff_FoodTruckCrew);
    AddAssignmentPage<KQPfUIOrderAppPageStaffBusser, KQPfOrderAppStaffAssignBusserItem>(
        pages, Play_Staff_Busser);
    auto& speed = AddPage<KQPfUIOrderAppPageStaffWorkingSpeed>(pages, Play_Staff_WorkingSpeed);
    speed._listScrollView = AddListWell(speed._pivotMove);
    AddWorkSpeedRowTemplate(*speed._listScrollView);
}

void AddBankTab(const PageArea& area) {
    auto& tab = AddPage<KQPfUIOrderAppPageBank>(area, Play_Bank);
    // AddPage has just set the usual slide time through SetUpPage, so the zero has to come after
    // it.
    tab._durationMove = 0;
    auto& page = AddPage<KQPfUIOrderAppPageBankBank>(AddPageArea(tab, tab._pivotMove, at::Fill()),
                                                     Play_Bank_Bank);
    page._offers = AddBankOffers(page._pivotMove);
}

void AddAppBar(KQPfUIOrderApp& app, Node& bar) {
    AddIcon(bar, at::Left({76, 76}, {20, 0}), "🌭");
    AddLabel(bar, at::LeftStrip(700, 116), style::kHeading.Sized(60).On(kTone).Left(),
             Term("PhoneAppTitle"));
    app._uiEnergy = AddCounter(bar, at::Right({236, 72}, {500, 0}), emoji::kEnergy);
    app._uiMoney = AddCounter(bar, at::Right({320, 72}, {132, 0}), emoji::kMoney);
    app._btnExit = AddCloseButton(bar, at::Right({96, 102}));
}

void BuildOrderApp(Node& root) {
    AddCanvas(root, order::kPhone);
    auto& app = root.Add<KQPfUIOrderApp>();
    Node& moving = SetUpPage(app, OrderAppMain);
    app._mainUIHidePosition = {0, -kSlideDistance, 0};
    app._imageDim = AddBlocker(app._pivotShow);
    // The dim is made after the Move node under the same parent, so it goes to index 0 to lie
    // behind the phone. As a child of Show and not of Move, it stays put when Move is shifted.
    app._imageDim->GetNode().SetSiblingIndex(0);

    const PhoneFrame frame = AddPhone(moving, kTone);
    AddAppBar(app, frame.appBar);
    app._tabMainMenu =
        AddTabBar(frame.page, at::LeftStrip(kTabsWidth),
                  {{Play_Store, "🛍️"}, {Play_Manage, "📋"}, {Play_Staff, "🧑"}, {Play_Bank, "🏦"}},
                  {.axis = Axis::Vertical, .tone = kTone});
    // Starting at 244 leaves 24 units beside the 220 of the tab bar; the vertical axis makes pages
    // slide the way the tabs run.
    const PageArea area =
        AddPageArea(app, frame.page, at::Fill({.left = kTabsWidth + 24}), Axis::Vertical);
    // The store comes first, which makes it the default page.
    AddStoreTab(area);
    AddManageTab(area);
    AddStaffTab(area);
    AddBankTab(area);
}

const ContentModule kOrderApp([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIOrderApp, BuildOrderApp);
});

}  // namespace

}  // namespace order_app
