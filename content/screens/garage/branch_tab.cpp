#include "content/screens/garage/garage_app.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/branch_pages.h"
#include "game/garage/pages/branch_sites.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/branch_cards.h"
#include "game/ui/phone/staff_assignment.h"

using namespace kit;
using namespace phone;
using enum KQTabMenuItemType;

namespace garage_app {
namespace {

constexpr float kInset = 24;
constexpr float kHeadHeight = 64;
constexpr float kSitesHeight = 340;
constexpr Vec2 kSiteSize{330, 220};
constexpr float kWaitingTruckWidth = 280;
constexpr Color kGarageGround = Color::Hex(0xd9e2ea);

Node& AddSection(Parent parent, const Placement& placement, std::string_view title,
                 std::string_view note) {
    Image& card = AddCard(parent, placement);
    AddLabel(card, at::TopStrip(kHeadHeight, kInset - 6, kInset), style::kHeading.Sized(46).Left(),
             Term(title));
    AddLabel(card, at::TopRight({760, kHeadHeight}, {kInset, kInset - 6}),
             style::kNote.Sized(30).Right(), Term(note));
    return AddGroup(card, "Body", at::Fill({kInset, kInset, kInset, kHeadHeight + kInset + 4}));
}

void BuildWaitingTruck(Node& root) {
    auto& cell = root.Add<KQPfUIUnassignedFoodTruckItem>();
    cell._pivot = AddGroup(root, "Pivot", at::Fill(6));
    cell._btnAssignFoodTruck = AddButton(cell._pivot, at::Fill(), {.tone = tone::kCream});
    Node& face = *cell._btnAssignFoodTruck->_pivot;
    Image& ground = AddBox(face, at::Fill(12), kGarageGround, 22);
    cell._imgFoodTruckIcon = AddIcon(ground, at::Fill({6, 44, 6, 2}));
    cell._textFoodTruckName = AddLabel(ground, at::TopStrip(40, 4, 8), style::kHudNote.Sized(30));
    AddTag(ground, at::BottomStrip(48, 8, 40), tone::kGreen, Term("GarageParkTruck"));
}

void AddSitesPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_AssignFoodTruck>(
        pages, Garage_Main_BranchManagement_AssignFoodTruck);
    Node& sites = AddSection(page._pivotMove, at::TopStrip(kSitesHeight), "GarageSitesTitle",
                             "GarageSitesNote");
    auto& row = AddGroup(sites, "Sites").Add<KQPfUIAssignFoodTruckBranch>();
    Node& slots = AddEvenRow(row, at::Fill(), 28);
    const KQStaticDataBranch& branches = Tables().Branch;
    const int siteCount = branches.GetMaxSiteCountInBranch(branches.GetMaxBranchUpgradeLevel());
    for (int site = 0; site < siteCount; ++site)
        row._assignedFoodTrucks.emplace_back(AddSiteSlot(slots, at::Size(kSiteSize)));
    page._assignedFoodTruck = row;

    Node& garage = AddSection(page._pivotMove, at::Fill({.top = kSitesHeight + kGap}),
                              "GarageWaitingTrucksTitle", "GarageWaitingTrucksNote");
    Image& well = AddWell(garage, at::Fill());
    page._rootNoUnassignedFoodTruck =
        AddLabel(well, at::Fill(kInset), style::kNote.Sized(36).Wrapped(), Term("GarageAllParked"))
            .GetNode();
    ListView& list = AddList(well, at::Fill(), Axis::Horizontal);
    list._padding = Insets::All(10);
    list._spacing = 8;
    AddRowTemplate(list, "KQPfUIUnassignedFoodTruckItem", kWaitingTruckWidth, BuildWaitingTruck);
    page._listScrollView = list;
    page._rootHasUnassignedFoodTruck = list.GetNode();
}

void AddBussersPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_AssignBusser>(
        pages, Garage_Main_BranchManagement_AssignBusser);
    auto& panel = AddGroup(page._pivotMove, "Bussers").Add<BranchBusserPanel>();
    BuildStaffPanel(panel);
    page._assignedBusser = panel;
    page._pointEffect = panel._assignStaffItem->GetNode();
}

void AddGrowthPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_Expansion>(
        pages, Garage_Main_BranchManagement_Expansion);
    page._expansionItem = AddGrowthCard(page._pivotMove);
}

}  // namespace

void AddBranchTab(const PageArea& area) {
    const PageArea pages =
        AddSubTabs(AddPage<KQPfUIGarageMenuAppPageBranch>(area, Garage_Main_BranchManagement),
                   {{Garage_Main_BranchManagement_AssignFoodTruck},
                    {Garage_Main_BranchManagement_AssignBusser},
                    {Garage_Main_BranchManagement_Expansion}});
    AddSitesPage(pages);
    AddBussersPage(pages);
    AddGrowthPage(pages);
}

}  // namespace garage_app
