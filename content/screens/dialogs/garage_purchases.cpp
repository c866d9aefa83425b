/*
 * Builds the bank loan dialog and the two purchase dialogs, for trucks and for branches, and
 * registers a builder for each under its pool id. The purchase dialogs share one frame builder,
 * which takes a title term, a row builder and a height, and hangs the row builder on the dialog's
 * list as a template. Both kinds of row put a picture at the left and a name in the middle, and
 * share the right end, which holds the three purchase states. The builders lay out nodes and store
 * them in the component's fields; prices, names and pictures of the rows are left empty here.
 */
#include "content/screens/dialogs/dialog_parts.h"
#include "content/screens/phone/cards.h"
#include "content/screens/phone/pages.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/garage/loan.h"

namespace {

using namespace kit;
using namespace dialog_parts;

// The texts and wells inside a row are placed for this height, so change them together.
constexpr float kRowHeight = 200;
constexpr Vec2 kBuyButton{330, 112};
/// The list of trucks ends through a row, so that it shows that it scrolls; the three branches fit
/// whole.
constexpr float kTrucksHeight = 760;
// This is 100 more than the truck dialog, half a row of 200, which is why the truck list is cut
// through a row and this one is not.
constexpr float kBranchesHeight = 860;

void BuildLoan(Node& root) {
    auto& loan = root.Add<KQPfUIDialogLoanFromBank>();
    const DialogFrame frame = AddDialog(loan, {.size = {1240, 660},
                                               .title = Term("LoanTitle"),
                                               .tone = tone::kTeal,
                                               .closesOutside = true});
    // Stops 12 above the footer, so that the slate and the medallion cannot run under the two
    // buttons.
    Node& top = AddGroup(frame.body, "Offer", at::Fill({.bottom = kFooterHeight + 12}));
    AddMedallion(top, at::Left({270, 270}, {4, 0}), "🏦", tone::kTeal);
    // The slate starts at 310 because the medallion takes 4 + 270 = 274 of the left side. The
    // label gets a fallback text, so it is not blank before something else is written to it.
    loan._textMessage = AddLabel(AddSlate(top, at::Fill({.left = 310})), at::Fill(32, 24),
                                 kChalk.Sized(46).Wrapped(), Term("LoanFallback"));
    Node& footer = AddFooter(frame.body);
    loan._btnFillWithRV = AddVideoButton(footer, at::Size({420, kButtonSize.y}), Term("LoanVideo"));
    loan._btnFillWithLoan = AddButton(footer, at::Size({420, kButtonSize.y}),
                                      {.title = Term("LoanBorrow"), .icon = "💵"});
}

/// The right end of a row: its price to tap, its lock, or that it is owned.
void AddPurchaseState(PurchaseRowBase& row, Parent card) {
    // The three states lie on top of each other in this strip, so a row should have one of them
    // active at a time. The strip takes 400 + 24 = 424 from the right edge; the rows end their
    // texts at 440, which leaves a gap of 16. A wider strip needs a larger right inset in both row
    // builders.
    Node& end = AddGroup(card, "State", at::RightStrip(400, 24));
    row._rootNotPurchased = AddGroup(end, "Buy");
    row._btnPurchase = AddButton(row._rootNotPurchased, at::Right(kBuyButton),
                                 {.title = "", .icon = emoji::kMoney, .fontSize = 50});
    row._rootLocked = AddGroup(end, "Locked");
    row._textLocked = phone::AddLockNote(row._rootLocked, at::Right({380, 88}));
    row._rootPurchased = AddGroup(end, "Owned");
    phone::AddDoneNote(row._rootPurchased, at::Right({290, 88}), Term("PurchaseOwned"));
    // The strip itself, not one of the states, so the point stays valid whichever state is shown.
    row._centerPoint = end;
}

Image& AddRowCard(Node& root) { return AddCard(root, at::Fill(10, 8)); }

void BuildTruckRow(Node& root) {
    auto& row = root.Add<KQPfUIDialogBuyTruckItem>();
    Image& card = AddRowCard(root);
    row._iconFoodTruck = AddIcon(AddWell(card, at::LeftStrip(250, 16, 16), 24), at::Fill(8));
    // Name and menus share the card's height: the card is 200 - 2 * 8 = 184 high, the name leaves
    // 84 free at the bottom, and the menus start 100 from the top, which gives them just the 84
    // their wells need.
    row._textFoodTruckName = AddLabel(card, at::Fill({.left = 290, .bottom = 84, .right = 440}),
                                      style::kHeading.Sized(50).Left());
    Node& menus = AddGroup(card, "Menus", at::Fill({.left = 290, .right = 440, .top = 100}));
    row._imageFoodMain = AddIcon(AddWell(menus, at::Left({84, 84}), 20), at::Fill(6));
    row._imageFoodSide = AddIcon(AddWell(menus, at::Left({84, 84}, {100, 0}), 20), at::Fill(6));
    AddPurchaseState(row, card);
}

void BuildBranchRow(Node& root) {
    auto& row = root.Add<KQPfUIDialogBuyBranchItem>();
    Image& card = AddRowCard(root);
    row._iconBranch = AddIcon(AddWell(card, at::LeftStrip(250, 16, 16), 24), at::Fill(8));
    // Uses the same side insets as a truck row, but the full height, as there are no menu pictures
    // below the name.
    row._textBranchName =
        AddLabel(card, at::Fill({.left = 290, .right = 440}), style::kHeading.Sized(54).Left());
    AddPurchaseState(row, card);
}

void BuildPurchaseDialog(PurchaseDialogBase& dialog, std::string_view title,
                         void (*buildRow)(Node&), float height) {
    const DialogFrame frame = AddDialog(dialog, {.size = {1500, height},
                                                 .title = Term(title),
                                                 .tone = tone::kPurple,
                                                 .closesOutside = true});
    KeepCloseOffCounters(frame);
    dialog._listScrollView = phone::AddListWell(frame.body);
    dialog._listScrollView->_padding = Insets::Sides(12, 12);
    // The template is registered under the name the dialog already carries, so that name must be
    // set as soon as the component is added. A template under another name would not match it.
    AddRowTemplate(*dialog._listScrollView, dialog._listScrollViewPrefabName, kRowHeight, buildRow);
}

const ContentModule kGaragePurchases([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIDialogLoanFromBank, BuildLoan);
    // The lambdas capture nothing; they bind the shared builder to a dialog type, its title, its
    // row and its height.
    AddPooled(resources, PoolId::KQPfUIDialogBuyTruck, [](Node& root) {
        BuildPurchaseDialog(root.Add<KQPfUIDialogBuyTruck>(), "BuyTruckTitle", BuildTruckRow,
                            kTrucksHeight);
    });
    AddPooled(resources, PoolId::KQPfUIDialogBuyBranch, [](Node& root) {
        BuildPurchaseDialog(root.Add<KQPfUIDialogBuyBranch>(), "BuyBranchTitle", BuildBranchRow,
                            kBranchesHeight);
    });
});

}  // namespace
