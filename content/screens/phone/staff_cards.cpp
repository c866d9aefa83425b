/*
 * Builds the staff side of the phone pages: portrait slots, the strip of assigned staff, the panel
 * that sets this strip above a bench of free staff, and the work speed rows. BuildStaffPanel
 * relies on AddStaffSlot for both parts, with names through AddStaffStrip and without names in the
 * bench list. The states of a slot or a row are separate roots laid over each other, so whoever
 * fills them has to switch those roots.
 */
#include "content/screens/phone/cards.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/phone/work_speed_item.h"

using namespace kit;

namespace phone {
namespace {

constexpr int kStaffSlots = 6;
constexpr float kSlotRadius = 26;
/// Dim on a bar's dark ground, as it is not bought yet.
constexpr Tone kNextLevel = Tone::Hex(0x6b8a3f, 0x5c7635, 0x235c1c);
constexpr Color kPortraitGround = Color::Hex(0xbfe9e2);
constexpr Color kLockedGround = Color::Hex(0xe9e3d9);

void AddPortrait(KQPfUIAssignFoodTruckCrewItem& slot, bool withName) {
    constexpr float kNameHeight = 48;
    slot._rootAssigned = AddGroup(slot._pivot, "Assigned");
    slot._btnStaff =
        AddButton(slot._rootAssigned, at::Fill(), {.tone = tone::kCream, .radius = kSlotRadius});
    Node& face = *slot._btnStaff->_pivot;
    // With a name the picture stops 62 units from the bottom, which is the label's height of 48
    // above its offset of 14; without one it keeps just 20.
    const Image& ground = AddBox(face, at::Fill({12, withName ? kNameHeight + 14 : 20, 12, 12}),
                                 kPortraitGround, kSlotRadius - 8);
    slot._btnStaff->_icon = AddIcon(ground, at::Fill({.top = 4}));
    slot._textStaffName = AddLabel(face, at::BottomStrip(kNameHeight, 14, 10), style::kText);
    // The label exists either way and is merely switched off, so the field can be written without
    // knowing `withName`.
    slot._textStaffName->GetNode().SetActive(withName);

    Image& clock = AddBox(face, at::TopRight({48, 48}, {-4, -4}), tone::kOrange.face, Box::kRound);
    clock.backings = {{.color = tone::kOrange.rim, .grow = 3}};
    AddIcon(clock, at::Fill(6), Symbol::Clock);
    slot._imgTemporaryHireIcon = clock;
}

}  // namespace

KQPfUIAssignFoodTruckCrewItem& AddStaffSlot(Node& root, bool withName) {
    auto& slot = root.Add<KQPfUIAssignFoodTruckCrewItem>();
    slot._pivot = AddGroup(root, "Pivot");
    AddPortrait(slot, withName);

    Image& free = AddWell(slot._pivot, at::Fill(3), kSlotRadius);
    AddIcon(free, at::Rows(0.2f, 0.64f), Symbol::Person, color::kLine);
    AddLabel(free, at::Rows(0.68f, 0.92f), style::kNote, Term("PhoneFreeSlot"));
    slot._rootNotAssigned = free.GetNode();

    // Made last and over the same area, so it covers the other two states while it is active.
    Image& locked = AddBox(slot._pivot, at::Fill(3), kLockedGround, kSlotRadius);
    AddIcon(locked, at::Center({64, 64}), Symbol::Lock, tone::kGrey.face);
    slot._rootLocked = locked.GetNode();
    return slot;
}

KQPfUIAssignFoodTruckCrew& AddStaffStrip(Parent parent, const Placement& placement) {
    constexpr float kHeadHeight = 110;
    constexpr float kSpacing = 16;
    auto& strip = AddGroup(parent, "Staff", placement).Add<KQPfUIAssignFoodTruckCrew>();
    Node& head = AddGroup(strip, "Head", at::TopStrip(kHeadHeight));
    strip._iconTitle = AddIcon(head, at::LeftStrip(140));
    strip._textTitle =
        AddLabel(head, at::Fill({.left = 160, .right = 300}), style::kHeading.Sized(54).Left());
    strip._btnMinus = AddButton(head, at::Right({120, 104}, {140, 0}),
                                {.tone = tone::kRed, .icon = Symbol::Minus});
    strip._btnPlus = AddButton(head, at::Right({120, 104}), {.icon = Symbol::Plus});

    Node& slots = AddRow(strip, at::Fill({.top = kHeadHeight + 14}),
                         {.spacing = kSpacing, .align = anchor::kLeft});
    const Vec2 room = RectOf(slots).Size();
    // Six slots and five gaps have to fill the room: at 944 wide, 960 / 6 - 16 gives 144, and 6 *
    // 144 + 5 * 16 is 944 again. The size is worked out once, so the strip needs its final width
    // when it is built.
    const Vec2 size{(room.x + kSpacing) / kStaffSlots - kSpacing, room.y};
    for (int index = 0; index < kStaffSlots; ++index) {
        Node& root = AddGroup(slots, "Slot", at::Size(size));
        strip._assignedStaffInfo.push_back({root, AddStaffSlot(root, true)});
    }
    return strip;
}

void BuildStaffPanel(StaffAssignmentPanel& panel, float stripHeight) {
    constexpr float kInset = 24;
    Image& card = AddCard(panel);
    panel._assignStaffItem = AddStaffStrip(card, at::TopStrip(stripHeight, 16, kInset));
    // With the usual strip of 340, which ends at 356, the bench starts at 364. In a panel 600 high
    // that leaves it 212 units, of which the well gets 162.
    Node& bench = AddGroup(card, "Bench", at::Fill({kInset, kInset, kInset, stripHeight + 24}));
    AddLabel(bench, at::TopStrip(48, 0, 6), style::kNote.Sized(34).Left(),
             Term("TextAvailableStaff"));
    Image& well = AddWell(bench, at::Fill({.top = 50}));
    panel._rootNoUnassignedCrew = AddLabel(well, at::Fill(kInset), style::kNote.Sized(36).Wrapped(),
                                           Term("PhoneNobodyAvailable"))
                                      .GetNode();
    ListView& list = AddList(well, at::Fill(), Axis::Horizontal);
    list._padding = Insets::All(12);
    AddRowTemplate(list, "Person", 136, [](Node& root) { AddStaffSlot(root, false); });
    panel._listScrollView = list;
    // The list and the notice both fill the well; the two roots let the panel show one or the
    // other.
    panel._rootHasUnassignedCrew = list.GetNode();
}

void BuildWorkSpeedRow(Node& root) {
    constexpr float kPictureRoom = 196;
    constexpr float kButtonRoom = 280;
    auto& row = root.Add<KQPfUIManagingAppWorkSpeedItem>();
    Node& card = AddCard(root).GetNode();
    row._pivot = card;
    row._iconWorkSpeedType = AddIcon(AddWell(card, at::LeftStrip(156, 20, 20), 22), at::Fill(24));
    row._textCurrentLevel = AddTag(card, at::BottomLeft({116, 44}, {40, 10}), tone::kPurple);

    // The picture ends at 176 and the button strip begins 252 from the right, so the insets of 196
    // and 280 leave 20 and 28 units clear.
    Node& middle = AddGroup(card, "Middle", at::Fill({kPictureRoom, 24, kButtonRoom, 12}));
    row._textName = AddLabel(middle, at::TopStrip(58), style::kHeading.Sized(44).Left());
    row._textDescription = AddLabel(middle, at::TopStrip(42, 56), style::kNote.Left());
    row._textTotalSpeedPercent = AddLabel(middle, at::TopRight({150, 58}, {92, 0}),
                                          style::kHeading.Sized(44).Tinted(color::kGain).Right());
    AddLabel(middle, at::TopRight({84, 42}, {0, 12}), style::kNote.Left(), Term("PhoneFaster"));
    row._progressBar = AddMaskBar(middle, at::BottomStrip(44), {.second = kNextLevel});

    // The upgrade part and the tag for the highest level share this strip. In a row of 190 it is
    // 154 high, which the label's 48 and the button's 106 fill exactly.
    const Placement side = at::RightStrip(kButtonRoom - 48, 20, 18);
    row._rootNotMAX = AddGroup(card, "NotMax", side);
    row._textUpgradeQuantity = AddLabel(row._rootNotMAX, at::TopStrip(48), style::kText);
    row._btnUpgrade = AddButton(row._rootNotMAX, at::BottomStrip(106), {.title = ""});
    row._rootMAX = AddMaxTag(AddGroup(card, "Max", side), at::Center({216, 80}));
}

void AddWorkSpeedRowTemplate(ListView& list) {
    AddRowTemplate(list, "WorkSpeed", 190, BuildWorkSpeedRow);
}

}  // namespace phone
