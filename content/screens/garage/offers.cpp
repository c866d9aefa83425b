/*
 * Builds the two panels that offer a branch or a truck for sale. Both stack the same parts from
 * the top: a title band, a picture, a slab of facts and a foot with either the buy button or a
 * lock. The truck's panel has a smaller picture and one fact fewer, which leaves room for a list
 * of its menus. The offer component sits on the panel's own node, and the helpers' widgets are
 * stored in its fields for the game's code to fill.
 */
#include "content/screens/garage/offers.h"

#include "engine/ui/controls/list_view.h"
#include "game/garage/pages/branch_offers.h"
#include "game/ui/kit/buttons/simple_button.h"

using namespace kit;

namespace garage_app {
namespace {

constexpr float kInset = 24;
constexpr float kLineHeight = 52;
constexpr Color kSky = Color::Hex(0xcdeefb);

/// The picture, under the name in the band.
Image& AddPicture(Image& panel, float height) {
    return AddBox(panel, at::TopStrip(height, 110, kInset), kSky, 26);
}

/// Lines of yellow figures on a purple slab; returns the labels, from the top.
std::vector<Ref<Label>> AddFacts(Image& panel, float top, int count) {
    // The extra 20 leaves 10 above the first line and 10 below the last: four lines need 4 * 52 +
    // 20 = 228.
    Image& slab =
        AddSlab(panel, at::TopStrip(count * kLineHeight + 20, top, kInset), tone::kPurple, 22);
    std::vector<Ref<Label>> lines;
    for (int line = 0; line < count; ++line)
        lines.emplace_back(AddLabel(slab, at::TopStrip(kLineHeight, 10 + line * kLineHeight, 20),
                                    style::kHudNote.Sized(34).Left()));
    return lines;
}

/// The buy button, or in its place the level that unlocks it.
void AddFoot(Image& panel, OfferPanel& offer, Ref<KQPfUISimpleButton>& buy) {
    // The two groups share the foot of the panel, so only one of them should show at a time. The
    // button comes in as a separate reference because the two offers keep it in fields of
    // different names.
    offer._rootUnLocked = AddGroup(panel, "Unlocked", at::BottomStrip(120, kInset));
    buy = AddButton(offer._rootUnLocked, at::Bottom({380, 116}),
                    {.title = "", .icon = "💵", .fontSize = 50});
    offer._rootLocked = AddGroup(panel, "Locked", at::BottomStrip(120, kInset, kInset));
    Image& plate = AddSlab(offer._rootLocked, at::Fill(), tone::kGrey, 30);
    AddIcon(plate, at::Left({56, 56}, {24, 0}), Symbol::Lock);
    // The lock's icon ends at 24 + 56 = 80, so the text starts 16 clear of it.
    offer._textUnlockAt =
        AddLabel(plate, at::Fill({.left = 96, .right = 20}), style::kHudNote.Sized(36).Wrapped());
}

void BuildMenuCell(Node& root) {
    auto& cell = root.Add<KQPfUIFoodTruckNotPurchasedListItem>();
    Image& well = AddWell(root, at::Fill(6), 20);
    // A name takes two lines, clear of the list's scroll bar.
    cell._iconMenu = AddIcon(well, at::Fill({8, 84, 8, 6}));
    // The name reaches up to 14 + 64 = 78, and the icon stops at 84 from the bottom, so two lines
    // of text stay off the picture.
    cell._textMenuName =
        AddLabel(well, at::BottomStrip(64, 14, 6), style::kNote.Sized(26).Wrapped());
}

}  // namespace

KQPfUIBranchNotPurchased& AddBranchOffer(Parent parent, const Placement& placement) {
    Image& panel = AddPanel(parent, placement);
    auto& offer = panel.GetNode().Add<KQPfUIBranchNotPurchased>();
    offer._textBranchName = AddTitleBand(panel, "", garage_app::kTone);
    offer._imgBranchIcon = AddIcon(AddPicture(panel, 380), at::Fill(12));
    // The picture ends at 110 + 380 = 490, 20 above the slab. The labels are told apart only by
    // their position, so the count and the indices below have to agree.
    const auto facts = AddFacts(panel, 510, 4);
    offer._textPrice = facts[0];
    offer._textMaxFoodTruckCapacity = facts[1];
    offer._textMaxCustomerCapacity = facts[2];
    offer._textMaxBusserCapacity = facts[3];
    AddFoot(panel, offer, offer._btnPurchaseBranch);
    return offer;
}

KQPfUIFoodTruckNotPurchased& AddFoodTruckOffer(Parent parent, const Placement& placement) {
    Image& panel = AddPanel(parent, placement);
    auto& offer = panel.GetNode().Add<KQPfUIFoodTruckNotPurchased>();
    offer._textFoodTruckName = AddTitleBand(panel, "", garage_app::kTone);
    offer._imgFoodTruckIcon = AddIcon(AddPicture(panel, 240), at::Fill(12));
    const auto facts = AddFacts(panel, 370, 3);
    offer._textPrice = facts[0];
    offer._textMaxFoodTruckCrew = facts[1];
    offer._textMaxCapacity = facts[2];
    // Fits between the facts, which end at 370 + 176 = 546, and the foot, which reaches 144 up
    // from the bottom.
    ListView& menus =
        AddList(AddWell(panel, at::Fill({kInset, 170, kInset, 560})), at::Fill(), Axis::Horizontal);
    menus._padding = Insets::All(6);
    AddRowTemplate(menus, "KQPfUIManagingAppMenuPriceItemList", 150, BuildMenuCell);
    offer._listScrollView = menus;
    AddFoot(panel, offer, offer._btnPurchaseFoodTruck);
    return offer;
}

}  // namespace garage_app
