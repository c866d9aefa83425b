/*
 * Builds the column of waiting staff that the staff pages place beside their main list. A note and
 * a list lie in the same well, and the returned Bench gives the page access to both, so that it
 * can show one or the other.
 */
#include "content/screens/garage/staff_bench.h"

#include "content/screens/phone/cards.h"

using namespace kit;

namespace garage_app {
namespace {

constexpr float kInset = 18;
constexpr float kTitleHeight = 96;
constexpr float kPortraitSize = 150;

}  // namespace

Bench AddBench(Parent parent, const Placement& placement, std::string_view title,
               std::string_view emptyNote) {
    Image& card = AddCard(parent, placement);
    Label& heading = AddLabel(card, at::TopStrip(kTitleHeight, 6, kInset),
                              style::kHeading.Sized(40).Wrapped(), title);
    // Its top inset is 96 + 6 = 102, exactly where the heading's strip ends.
    Image& well = AddWell(card, at::Fill({kInset, kInset, kInset, kTitleHeight + 6}));
    // The note is a key that Term looks up, whereas the title above is shown as given.
    Label& nobody =
        AddLabel(well, at::Fill(kInset), style::kNote.Sized(32).Wrapped(), Term(emptyNote));
    ListView& list = AddList(well, at::Fill());
    list._padding = Insets::All(10);
    // A row is 150 + 12 = 162, which leaves 6 on either side of the portrait.
    AddRowTemplate(list, "KQPfUIAssignFoodTruckCrewItem", kPortraitSize + 12, [](Node& root) {
        phone::AddStaffSlot(AddGroup(root, "Cell", at::Center(Vec2(kPortraitSize))), false);
    });
    return {card.GetNode(), heading, nobody.GetNode(), list};
}

}  // namespace garage_app
