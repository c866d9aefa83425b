/*
 * Builds the garage phone's tab for the branch, with pages for truck sites, bussers and expansion.
 * AddBranchTab makes the tab and its sub-tabs first and passes the area inside them to one
 * function per page. Each of those adds a page under its own tab value, builds the controls and
 * stores them in the page's fields. Where a list can be empty, the list and a text for that case
 * share one place, and the page gets a root for each.
 */
#include "content/screens/garage/garage_app.h"
#include "content/screens/garage/staff_bench.h"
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

constexpr float kInset = 20;
constexpr float kHeadHeight = 56;
/// Of the page's width, for the sites; the garage has the rest.
constexpr float kSitesShare = 0.62f;
constexpr float kWaitingTruckHeight = 150;
constexpr Color kGarageGround = Color::Hex(0xd9e2ea);

// Title and note are keys that are looked up with Term here, not finished text. Returns the body
// between them, which starts at 56 + 20 = 76 from the top, 8 units below the title's strip.
Node& AddSection(Parent parent, const Placement& placement, std::string_view title,
                 std::string_view note) {
    Image& card = AddCard(parent, placement);
    AddLabel(card, at::TopStrip(kHeadHeight, 12, kInset), style::kHeading.Sized(44).Left(),
             Term(title));
    AddLabel(card, at::BottomStrip(62, 8, kInset), style::kNote.Sized(28).Wrapped(), Term(note));
    return AddGroup(card, "Body", at::Fill({kInset, 64, kInset, kHeadHeight + 20}));
}

// Template for one waiting truck. The whole cell is the button, and the contents hang from its
// pivot so that they move with it.
void BuildWaitingTruck(Node& root) {
    auto& cell = root.Add<KQPfUIUnassignedFoodTruckItem>();
    cell._pivot = AddGroup(root, "Pivot", at::Fill(6));
    cell._btnAssignFoodTruck = AddButton(cell._pivot, at::Fill(), {.tone = tone::kCream});
    Node& face = *cell._btnAssignFoodTruck->_pivot;
    Image& ground = AddBox(face, at::Fill(10), kGarageGround, 22);
    cell._imgFoodTruckIcon = AddIcon(ground, at::Fill({.left = 6, .right = 130}));
    cell._textFoodTruckName = AddLabel(ground, at::TopStrip(40, 4, 8), style::kHudNote.Sized(30));
    // Just a tag that says what a tap does; the tap itself belongs to the button around it.
    AddTag(ground, at::Right({120, 52}, {14, 0}), tone::kGreen, Term("GarageParkTruck"));
}

void AddSitesPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_AssignFoodTruck>(
        pages, Garage_Main_BranchManagement_AssignFoodTruck);
    // Each of the two sections gives up half a gap on the side where they meet, which makes one
    // whole gap.
    Node& sites = AddSection(page._pivotMove, at::Columns(0, kSitesShare, {.right = kGap / 2}),
                             "GarageSitesTitle", "GarageSitesNote");
    auto& row = AddGroup(sites, "Sites").Add<KQPfUIAssignFoodTruckBranch>();
    const KQStaticDataBranch& branches = Tables().Branch;
    // Counts the sites at the highest upgrade level, so there is a slot for those that the branch
    // has yet to open. Should the count be 0, the loop is skipped and nothing is divided by it.
    const int siteCount = branches.GetMaxSiteCountInBranch(branches.GetMaxBranchUpgradeLevel());
    for (int site = 0; site < siteCount; ++site) {
        const float from = float(site) / float(siteCount);
        const float to = float(site + 1) / float(siteCount);
        // Shares the gaps out so that all slots are equally wide and the outer edges stay flush.
        // With three sites, the first gives up 0 on the left and 2/3 of a gap on the right, the
        // second 1/3 on both sides, the third 2/3 and 0. Each loses 2/3, and neighbours are one
        // full gap apart.
        auto& slot = AddSiteSlot(
            row, at::Columns(from, to, {.left = kGap * from, .right = kGap * (1 - to)}));
        // The index equals the slot's position in _assignedFoodTrucks; keep the two in step.
        slot.SetSiteIndex(site);
        row._assignedFoodTrucks.emplace_back(slot);
    }
    page._assignedFoodTruck = row;

    Node& garage = AddSection(page._pivotMove, at::Columns(kSitesShare, 1, {.left = kGap / 2}),
                              "GarageWaitingTrucksTitle", "GarageWaitingTrucksNote");
    Image& well = AddWell(garage, at::Fill());
    // Fills the same well as the list below. The two roots are stored apart, so the page can show
    // one or the other.
    page._rootNoUnassignedFoodTruck =
        AddLabel(well, at::Fill(kInset), style::kNote.Sized(34).Wrapped(), Term("GarageAllParked"))
            .GetNode();
    ListView& list = AddList(well, at::Fill());
    list._padding = Insets::All(8);
    AddRowTemplate(list, "KQPfUIUnassignedFoodTruckItem", kWaitingTruckHeight, BuildWaitingTruck);
    page._listScrollView = list;
    page._rootHasUnassignedFoodTruck = list.GetNode();
}

void AddBussersPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_AssignBusser>(
        pages, Garage_Main_BranchManagement_AssignBusser);
    auto& panel = AddGroup(page._pivotMove, "Bussers").Add<BranchBusserPanel>();
    // The bench has both the list of free staff and the text for when nobody is waiting; its parts
    // are passed on to the panel.
    const Bench bench = AddBench(panel, at::LeftStrip(kBenchWidth), Term("TextAvailableStaff"),
                                 "GarageNoBusserWaiting");
    panel._rootNoUnassignedCrew = bench.nobody;
    panel._listScrollView = bench.list;
    panel._rootHasUnassignedCrew = bench.list.GetNode();
    Image& card = AddCard(panel, at::Fill({.left = kBenchWidth + kGap}));
    panel._assignStaffItem = AddStaffStrip(card, at::TopStrip(kStaffStripHeight, kInset, kInset));
    // The note starts under the strip, which has one inset above it and one below: hence the
    // strip's height plus 2 * kInset.
    AddLabel(card, at::Fill({kInset, kInset, kInset, kStaffStripHeight + 2 * kInset}),
             style::kNote.Sized(30).Wrapped(), Term("GarageBussersNote"));
    page._assignedBusser = panel;
    // Reads the strip from the panel, so it has to come after _assignStaffItem has been set.
    page._pointEffect = panel._assignStaffItem->GetNode();
}

void AddGrowthPage(const PageArea& pages) {
    auto& page = AddPage<KQPfUIGarageMenuAppPageBranch_Expansion>(
        pages, Garage_Main_BranchManagement_Expansion);
    page._expansionItem = AddGrowthCard(page._pivotMove);
}

}  // namespace

void AddBranchTab(const PageArea& area) {
    // The pages go into the area that AddSubTabs returns, not into the tab's own. The values
    // listed here must be the ones that the page functions below pass to AddPage, so a new page
    // needs an entry in both places.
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
