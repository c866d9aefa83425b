/*
 * Builds the staff tab with its three sub pages: crew, bussers and working speed. The first two
 * share one template, with a bench of waiting staff at the left and a list of workplaces at the
 * right. The third is a single list. AddSubTabs returns an inner page area, and the sub pages go
 * into that one and not into the area of the main tabs.
 */
#include "content/screens/garage/garage_app.h"
#include "content/screens/garage/staff_bench.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/staff_pages.h"

using namespace kit;
using namespace phone;
using enum KQTabMenuItemType;

namespace garage_app {
namespace {

constexpr float kInset = 20;
constexpr float kRowHeight = 300;

// The card stops 10 short of the row's bottom, so a row of 300 shows a card of 290 and a gap
// before the next.
void BuildPlaceRow(Node& root) {
    AddStaffStrip(AddCard(root, at::Fill({.bottom = 10})), at::Fill(kInset, 14));
}

// A template because the two page classes are different types; it fits a class that has the fields
// assigned below.
template <class Page>
void AddRosterPage(const PageArea& pages, KQTabMenuItemType type, std::string_view emptyNote) {
    auto& page = AddPage<Page>(pages, type);
    // The title starts empty, and the page reaches its label through the field set on the next
    // line.
    const Bench bench = AddBench(page._pivotMove, at::LeftStrip(kBenchWidth), "", emptyNote);
    page._textUnassignedCrewTitle = bench.title;
    page._rootNoUnassignedCrew = bench.nobody;
    page._listScrollViewUnassigned = bench.list;
    // The list's own node stands for the state with people waiting, so hiding it leaves the well
    // free for the note.
    page._rootHasUnassignedCrew = bench.list.GetNode();
    page._pointEffect = bench.card;
    page._listScrollViewCrew = AddList(page._pivotMove, at::Fill({.left = kBenchWidth + kGap}));
    AddRowTemplate(*page._listScrollViewCrew, "KQPfUIAssignFoodTruckCrewInCrewManagement",
                   kRowHeight, BuildPlaceRow);
}

}  // namespace

void AddStaffTab(const PageArea& area) {
    const PageArea pages =
        AddSubTabs(AddPage<KQPfUIGarageMenuAppPageStaff>(area, Garage_Main_CrewManagement),
                   {{Garage_Main_CrewManagement_Crew},
                    {Garage_Main_CrewManagement_Busser},
                    {Garage_Main_CrewManagement_WorkingSpeed}});
    AddRosterPage<KQPfUIGarageMenuAppPageStaff_Crew>(pages, Garage_Main_CrewManagement_Crew,
                                                     "GarageNoCrewWaiting");
    AddRosterPage<KQPfUIGarageMenuAppPageStaff_Busser>(pages, Garage_Main_CrewManagement_Busser,
                                                       "GarageNoBusserWaiting");
    // Nobody is assigned on this page, so it has no bench and its list takes the whole page.
    auto& speed = AddPage<KQPfUIGarageMenuAppPageStaff_WorkingSpeed>(
        pages, Garage_Main_CrewManagement_WorkingSpeed);
    speed._listScrollView = AddListWell(speed._pivotMove);
    AddWorkSpeedRowTemplate(*speed._listScrollView);
}

}  // namespace garage_app
