/*
 * Builds two pooled dialogs about one member of staff: hiring somebody, and choosing the place
 * where somebody works. Both put the same portrait on the left through AddPortrait and their own
 * controls to the right of it, at kBesidePortrait. The builders create the nodes and store them in
 * the fields of the game's components, which is how that code reaches them. kStaffDialogs ties
 * each builder to its pool id.
 */
#include "content/screens/dialogs/dialog_parts.h"
#include "engine/core/text_format.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/kitchen/working_station_for_staff.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/tables/static_data.h"

namespace {

using namespace kit;
using namespace dialog_parts;

constexpr float kPortraitWidth = 420;
// Starts 420 + 32 = 452 units from the left, so a wider portrait pushes the right side along with
// it.
constexpr Placement kBesidePortrait = at::Fill({.left = kPortraitWidth + 32});

/// Returns the card that the person stands on.
Image& AddPortrait(StaffCardBase& card) {
    // Works on the base class of both cards, so a field set here is filled for the hire card and
    // the workplace card alike.
    Image& ground = AddCard(card, at::LeftStrip(kPortraitWidth));
    card._iconStaff = AddMedallion(ground, at::Top({270, 270}, {0, 28}), {}, tone::kYellow);
    card._posCenter = card._iconStaff->GetNode();
    card._textStaffRole = AddTag(ground, at::Top({190, 50}, {0, 270}), tone::kTeal);
    card._textStaffName = AddLabel(ground, at::TopStrip(72, 326, 20), style::kHeading.Sized(58));
    // The last inset counts from the top. The name's strip ends at 326 + 72 = 398, so the
    // description begins right under it and takes what is left of the card.
    card._textStaffDescription =
        AddLabel(ground, at::Fill({24, 14, 24, 396}), style::kNote.Sized(34).Wrapped().Top());
    return ground;
}

/// Returns the place of its buttons.
Node& AddContract(Parent parent, const Placement& placement, std::string_view length) {
    // The buttons' group is as high as a button and stands 28 units above the well's lower edge.
    // Callers place their buttons inside it and need not know about the heading.
    Image& well = AddWell(parent, placement);
    AddLabel(well, at::TopStrip(80, 14, 24), style::kHeading, length);
    return AddGroup(well, "Buttons", at::BottomStrip(kButtonSize.y, 28, 28));
}

// The upper half holds the permanent contract, the lower half the temporary one. The temporary
// half has two sets of buttons in the same place: a single free one, and a pair for a video or
// energy.
void AddContracts(KQPfUIManagingAppStaffItem& card) {
    Node& side = AddGroup(card, "Contracts", kBesidePortrait);
    Node& forGood = AddContract(side, at::Rows(0, 0.5f, {.bottom = 12}), Term("HireForGood"));
    const Placement lone = at::Center({400, kButtonSize.y});
    const EnergyButton permanent = AddEnergyButton(forGood, lone, Term("HireButton"));
    card._btnHirePermanantly = permanent.button;
    card._textPermanantHiringCost = permanent.price;

    // The table's duration is divided by 3600 to get hours, so 7200 reads as 2. It is read while
    // the dialog is being built, and the heading keeps that text unless something sets it again.
    const float hours = Tables().StaffInfo.HiringDurationOnRewardAD() / 3600;
    Node& forAWhile = AddContract(side, at::Rows(0.5f, 1, {.top = 12}),
                                  FormatText(Term("HireForHoursFormat"), hours));
    card._btnHireForFree =
        AddButton(forAWhile, lone, {.title = Term("HireFreeButton"), .tone = tone::kOrange});
    // Fills the same group as the free button above and would cover it. The pair hangs under one
    // node, so that a single switch on _rootButtonHireTemporiry shows or hides both.
    Node& paid = AddGroup(forAWhile, "Paid");
    card._rootButtonHireTemporiry = paid;
    card._btnHireTemporarilyByAD =
        AddVideoButton(paid, at::Columns(0, 0.5f, {.right = 10}), Term("OfferWatch"));
    const EnergyButton temporary =
        AddEnergyButton(paid, at::Columns(0.5f, 1, {.left = 10}), Term("HireButton"));
    card._btnHireTemporarilyByEnergy = temporary.button;
    card._textTemopraryHiringCost = temporary.price;
    // On the free button, and on the one for energy when that has taken its place.
    card._parentArrowTutorial = AddGroup(forAWhile, "Hand", at::Center({0, 0}, {150, -10}));
}

void BuildHire(Node& root) {
    auto& dialog = root.Add<KQPfUIQueryHireStaff>();
    const DialogFrame frame = AddDialog(dialog, {.size = {1250, 780}, .closesOutside = true});
    dialog._textTitle = frame.title;
    KeepBelowHud(frame);
    // The 76 units left free at the bottom hold the action message, whose strip is 56 high and set
    // 4 units below the body's edge.
    auto& card =
        AddGroup(frame.body, "Card", at::Fill({.bottom = 76})).Add<KQPfUIManagingAppStaffItem>();
    AddPortrait(card);
    AddContracts(card);
    dialog._staffItem = card;
    dialog._textActionMessage = AddLabel(frame.body, at::BottomStrip(56, -4), style::kText);
}

void BuildWorkplaceRow(Node& row) {
    auto& place = row.Add<KQPfUIWorkingStationForStaff>();
    place._button = AddButton(row, at::Fill(), {.tone = tone::kCream, .radius = 24});
    // The contents hang from the button's pivot and not from the row, so they follow whatever the
    // button does to that pivot.
    Node& face = AddGroup(place._button->_pivot, "Face", at::Fill({20, 14, 24, 6}));
    place._icon = AddIcon(face, at::LeftStrip(130));
    // The 220 units on the right keep a long name clear of the marks: the socket takes the first
    // 64, and the "full" tag runs from 84 to 204.
    place._textName =
        AddLabel(face, at::Fill({.left = 150, .right = 220}), style::kText.Sized(44).Left());

    Image& full = AddBox(face, at::Right({120, 48}, {84, 0}), tone::kRed.face, Box::kRound);
    AddLabel(full, at::Fill(8, 0), style::kNote.On(tone::kRed), Term("WorkplaceFull"));
    place._imgFull = full;
    Image& socket = AddBox(face, at::Right({64, 64}), color::kWell, Box::kRound);
    // Just the green disc, with the check inside it, is handed over. The socket stays behind as an
    // empty ring when the disc is hidden.
    place._imgCheckmark = AddBox(socket, at::Fill(), tone::kGreen.lip, Box::kRound);
    AddIcon(place._imgCheckmark, at::Fill(12), Symbol::Check);
}

void BuildWorkplace(Node& root) {
    auto& dialog = root.Add<KQPfUIQueryFoodTruckToWork>();
    const DialogFrame frame = AddDialog(dialog, {.size = {1250, 760},
                                                 .title = Term("WorkplaceTitle"),
                                                 .tone = tone::kTeal,
                                                 .closesOutside = true});
    KeepBelowHud(frame);
    auto& card = AddGroup(frame.body, "Card").Add<KQPfUIQueryFoodTruckToWorkItem>();
    dialog._staffItem = card;
    card._useHireStatusSymbol = true;
    // AddPortrait runs first and returns the ground, and the hourglass is then pinned to that
    // ground's corner.
    card._iconHireStatusSymbol = AddIcon(AddPortrait(card), at::TopRight({72, 72}, {20, 20}), "⏳");

    Node& side = AddGroup(card, "Places", kBesidePortrait);
    card._listView = AddList(AddWell(side, at::Fill({.bottom = kFooterHeight})), at::Fill());
    // Must be set before AddRowTemplate reads it below. Registering the template under the card's
    // own field keeps the two names from drifting apart.
    card._scrollViewPrefabItemName = "KQPfUIWorkingStationForStaff";
    AddRowTemplate(*card._listView, card._scrollViewPrefabItemName, 120, BuildWorkplaceRow);
    card._btnConfirm =
        AddButton(side, at::Bottom(kButtonSize), {.title = Term("WorkplaceConfirm")});
}

// Nothing refers to this constant by name; constructing it is what hands the builders over. A new
// dialog here needs its own AddPooled line with its pool id.
const ContentModule kStaffDialogs([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIQueryHireStaff, BuildHire);
    AddPooled(resources, PoolId::KQPfUIQueryFoodTruckToWork, BuildWorkplace);
});

}  // namespace
