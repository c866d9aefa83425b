#include "content/screens/garage/garage_app.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/staff_pages.h"
#include "game/ui/phone/assigned_staff.h"

using namespace kit;
using namespace phone;
using enum KQTabMenuItemType;

namespace garage_app {
namespace {

constexpr float kInset = 24;
constexpr float kBenchHeight = 220;
constexpr float kTitleWidth = 200;
constexpr float kRowHeight = kStaffStripHeight + 36;

void AddBench(GarageStaffRosterPage& page, std::string_view emptyNote) {
    Image& card = AddCard(page._pivotMove, at::TopStrip(kBenchHeight));
    page._textUnassignedCrewTitle = AddLabel(card, at::LeftStrip(kTitleWidth, kInset, kInset),
                                             style::kHeading.Sized(42).Wrapped());
    Image& well = AddWell(card, at::Fill({kTitleWidth + 2 * kInset, kInset, kInset, kInset}));
    page._rootNoUnassignedCrew =
        AddLabel(well, at::Fill(kInset), style::kNote.Sized(34).Wrapped(), Term(emptyNote))
            .GetNode();
    ListView& list = AddList(well, at::Fill(), Axis::Horizontal);
    list._padding = Insets::All(12);
    AddRowTemplate(list, "KQPfUIAssignFoodTruckCrewItem", 170,
                   [](Node& root) { AddStaffSlot(root, false); });
    page._listScrollViewUnassigned = list;
    page._rootHasUnassignedCrew = list.GetNode();
    page._pointEffect = card.GetNode();
}

void BuildPlaceRow(Node& root) {
    AddStaffStrip(AddCard(root, at::Fill({.bottom = 8})), at::Fill(kInset, 14));
}

template <class Page>
void AddRosterPage(const PageArea& pages, KQTabMenuItemType type, std::string_view emptyNote) {
    auto& page = AddPage<Page>(pages, type);
    AddBench(page, emptyNote);
    page._listScrollViewCrew = AddList(page._pivotMove, at::Fill({.top = kBenchHeight + kGap}));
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
    auto& speed = AddPage<KQPfUIGarageMenuAppPageStaff_WorkingSpeed>(
        pages, Garage_Main_CrewManagement_WorkingSpeed);
    speed._listScrollView = AddListWell(speed._pivotMove);
    AddWorkSpeedRowTemplate(*speed._listScrollView);
}

}  // namespace garage_app
