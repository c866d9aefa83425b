/*
 * Builds the two dialogs that come before selling: a list of reasons why a start may be unwise,
 * with a button to fix each, and a choice of branch with its truck sites. The reasons come from a
 * row template that the list can repeat, while the branch rows are built here at once, one per
 * city. Rows and slots are collected in the vectors of their owners, so the order of building is
 * also the order in those vectors. kStartSellingDialogs registers both builders under their pool
 * ids.
 */
#include "game/dialogs/garage/start_selling.h"
#include "content/models/store/branch_plan.h"
#include "content/screens/dialogs/dialog_parts.h"
#include "content/templates/pooled.h"
#include "engine/ui/controls/list_view.h"
#include "game/catalog/pool_id_list.h"

namespace {

using namespace kit;

/// Low enough for both reasons, a truck without a site and one without a crew, to fit unscrolled.
constexpr float kReasonHeight = 178;
constexpr float kBranchRowHeight = 190;
constexpr Vec2 kFixButtonSize{300, 100};
constexpr float kBayLineWidth = 8;

// Template for one reason: picture on the left, words in the middle, fixing button on the right.
void BuildReasonRow(Node& row) {
    auto& item = row.Add<KQPfUIDialogQueryStartAnywayReasonItem>();
    Image& card = AddCard(row, at::Fill(0, 4));
    Image& picture = AddWell(card, at::Left({150, 150}, {16, 0}), 24);
    item._iconReason = AddIcon(picture, at::Fill(10));
    // The words fit between their neighbours. The picture ends at 16 + 150 = 166, so 190 leaves 24
    // units; the button reaches 20 + 300 = 320 from the right, so 340 leaves 20. The right inset
    // follows kFixButtonSize, the left one has to be changed by hand along with the picture.
    const Placement words = at::Fill({190, 14, kFixButtonSize.x + 40, 14});
    Node& texts = AddGroup(card, "Words", words);
    item._textTitle = AddLabel(texts, at::Rows(0, 0.38f), style::kHeading.Sized(40).Left());
    item._textMessage =
        AddLabel(texts, at::Rows(0.38f, 1), style::kNote.Sized(32).Left().Wrapped());
    item._buttonToFixIt = AddButton(card, at::Right(kFixButtonSize, {20, 0}),
                                    {.title = "", .tone = tone::kOrange, .fontSize = 34});
}

void BuildStartAnyway(Node& root) {
    auto& dialog = root.Add<KQPfUIDialogQueryStartAnyway>();
    const DialogFrame frame = AddDialog(
        dialog, {.size = {1300, 800}, .title = Term("StartAnywayTitle"), .tone = tone::kPurple});
    // The question's strip is 60 high and stands on the footer, so 62 leaves 2 units between it
    // and the list.
    const Placement listPlace = at::Fill({.bottom = kFooterHeight + 62});
    ListView& list = AddList(AddWell(frame.body, listPlace), at::Fill());
    // The template's name is read from the dialog's own field, so the name is kept in one place.
    // Writing a literal here would allow the two to differ.
    AddRowTemplate(list, dialog._listScrollViewPrefabName, kReasonHeight, BuildReasonRow);
    dialog._listScrollView = list;
    AddLabel(frame.body, at::BottomStrip(60, kFooterHeight), style::kText,
             Term("StartAnywayQuestion"));
    Node& footer = AddFooter(frame.body);
    dialog._btnNo = AddButton(footer, at::Size(kButtonSize),
                              {.title = Term("StartAnywayNo"), .tone = tone::kRed});
    dialog._btnYes = AddButton(footer, at::Size(kButtonSize), {.title = Term("StartAnywayYes")});
}

KQPfUIChooseBranchToWorkItemAssignedTruckInfo& AddSiteSlot(Parent parent,
                                                           const Placement& placement) {
    // The slot's component sits on the group, and its parts are direct children of that group. The
    // bay is added first to lie behind the truck, the name and the crew.
    Node& root = AddGroup(parent, "Site", placement);
    auto& slot = root.Add<KQPfUIChooseBranchToWorkItemAssignedTruckInfo>();
    // Painted like a parking bay, so that a free site reads as room for a truck.
    Image& bay = AddWell(root, at::Fill(), 22);
    // The two side lines of the bay. A corner radius of half the width, 4 of 8, rounds their ends
    // fully.
    for (const Placement& line :
         {at::LeftStrip(kBayLineWidth, 22, 20), at::RightStrip(kBayLineWidth, 22, 20)})
        AddBox(bay, line, tone::kCream.rim.WithAlpha(0.5f), kBayLineWidth / 2);
    slot._imgFoodTruckIcon = AddIcon(root, at::Top({120, 96}, {0, 8}));
    slot._textFoodTruckName = AddLabel(root, at::BottomStrip(40, 6, 8), style::kNote.Sized(28));
    slot._rootStaff = AddGroup(root, "Crew", at::TopRight({96, 48}, {6, 6}));
    slot._textStaffCount =
        AddAmount(slot._rootStaff, at::Fill(), "🧑", style::kText.Sized(30), "x0");
    // The lock alone comes and goes: the slot's other parts stay as they are.
    Image& locked = AddIcon(root, at::Center({64, 64}), Symbol::Lock, color::kSoftInk);
    slot._imgLocked = locked;
    // A slot starts out without its lock, until something enables _imgLocked.
    locked.SetEnabled(false);
    return slot;
}

// Builds a whole row for one city and appends it to the dialog's _branchItems. The city is stored
// in _branchType, which tells the rows apart.
void AddBranchRow(KQPfUIChooseBranchToWork& dialog, Node& column, KQCityType city) {
    Node& root = AddGroup(column, std::string(EnumName(city)), at::Size({1480, kBranchRowHeight}));
    auto& row = root.Add<KQPfUIChooseBranchToWorkItem>();
    row._branchType = city;
    auto& button = AddBareButton(root);
    row._button = button;
    Image& card = AddCard(button._pivot);
    // This is the card's node inside the button's pivot, and not the button's own pivot.
    row._pivot = card.GetNode();
    row._imageBranchIcon = AddIcon(card, at::Left({150, 150}, {18, 0}));
    row._txtBranchName =
        AddLabel(card, at::Left({330, 80}, {186, 0}), style::kHeading.Sized(44).Left());
    const size_t sites = branch_plan::kSiteCount;
    // The name ends at 186 + 330 = 516, so the slots start 24 units after it. With 16 units off
    // the top and bottom, a row of 190 leaves them 158 high: 104 for the truck picture with its
    // offset, and 46 for the name.
    Node& slots = AddEvenRow(card, at::Fill({540, 16, 20, 16}), 16);
    // The position in _foodTruckInfo is the site's index. The slots get no index of their own
    // here, so the order must be kept.
    for (size_t i = 0; i < sites; ++i)
        row._foodTruckInfo.emplace_back(AddSiteSlot(slots, at::Fill()));
    dialog._branchItems.emplace_back(row);
}

void BuildChooseBranch(Node& root) {
    auto& dialog = root.Add<KQPfUIChooseBranchToWork>();
    const DialogFrame frame = AddDialog(
        dialog, {.size = {1600, 860}, .title = Term("ChooseBranchTitle"), .tone = tone::kTeal});
    dialog_parts::KeepCloseOffCounters(frame);
    // The rows have a fixed height and this column does not scroll. Three cities need 3 * 190 + 2
    // * 18 = 606 units, so another city means checking the dialog's height.
    Node& column = AddColumn(frame.body, at::Fill({.bottom = 70}), {.spacing = 18});
    AddLabel(frame.body, at::BottomStrip(60), style::kNote, Term("ChooseBranchHint"));
    // None is a value of the enum but no place to sell at, so it gets no row.
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        if (city != KQCityType::None)
            AddBranchRow(dialog, column, city);
}

const ContentModule kStartSellingDialogs([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIDialogQueryStartAnyway, BuildStartAnyway);
    AddPooled(resources, PoolId::KQPfUIChooseBranchToWork, BuildChooseBranch);
});

}  // namespace
