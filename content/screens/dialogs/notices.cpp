/*
 * Builds the small notices that ask or tell the player one thing: closing a branch, running short
 * of energy, money or a truck, and offers such as a boost, a counter, the tip box or a visitor.
 * AddNotice makes the common frame, and the shared placements put a medallion at the left, words
 * beside it and buttons below. Each builder adds the dialog's component to the root, fills the
 * frame's body and stores in the component the parts that it has to change or listen to. Where a
 * title, reason or button is created empty, its text is not set here.
 */
#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/queries.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/tables/static_data.h"

namespace {

using namespace kit;
using namespace dialog_parts;

// Every notice has a medallion, words beside it, and its buttons below.
constexpr Placement kPicture = at::TopLeft({250, 250}, {8, 16});
// The insets run left, bottom, right, top. The picture ends at 8 + 250 = 258, so 306 leaves a gap
// of 48, and the bottom inset keeps the words above the buttons.
constexpr Placement kWords = at::Fill({306, kFooterHeight + 16, 8, 8});
// For notices with a single button, which is put straight on the body or a group in it, without a
// footer row.
constexpr Placement kLoneButton = at::Bottom({460, kButtonSize.y});
constexpr TextStyle kChalkLines = kChalk.Wrapped();

// An empty title still yields a title label in the frame; notices whose heading varies keep that
// label and fill it later.
DialogFrame AddNotice(DialogBase& dialog, std::string title, const Tone& tone) {
    return AddDialog(
        dialog,
        {.size = {1140, 620}, .title = std::move(title), .tone = tone, .closesOutside = true});
}

// Takes the base type that both closing dialogs share, so the answers end up in the same fields
// for each. Only the wording of the yes button differs.
void AddCloseBranchButtons(CloseBranchQuestion& question, Node& footer, std::string_view yes) {
    question._btnNo = AddButton(footer, at::Size(kButtonSize),
                                {.title = Term("CloseBranchNo"), .tone = tone::kRed});
    question._btnYes = AddButton(footer, at::Size(kButtonSize), {.title = Term(yes)});
}

void BuildCloseBranch(Node& root) {
    auto& query = root.Add<KQPfUIDialogQueryCloseBranch>();
    const DialogFrame frame = AddNotice(query, Term("TextCloseBranchDlgTitle"), tone::kPurple);
    AddMedallion(frame.body, kPicture, "🌙", tone::kPurple);
    AddLabel(frame.body, kWords, style::kParagraph.Sized(52), Term("TextCloseBranchDlgMsg"));
    AddCloseBranchButtons(query, AddFooter(frame.body), "CloseBranchYes");
}

void BuildRefund(Node& root) {
    auto& question = root.Add<KQPfUIDialogConfirmCloseStoreWithRefund>();
    const DialogFrame frame = AddNotice(question, Term("CloseBranchRefundTitle"), tone::kOrange);
    AddMedallion(frame.body, kPicture, "💸", tone::kOrange);
    // The group insets both texts from the slate's frame once, so each can then simply take half
    // of what remains.
    Node& lines = AddGroup(AddSlate(frame.body, kWords), "Lines", at::Fill(24, 20));
    question._textDescription1 = AddLabel(lines, at::Rows(0, 0.5f), kChalkLines);
    question._textDescription2 = AddLabel(lines, at::Rows(0.5f, 1), kChalkLines);
    AddCloseBranchButtons(question, AddFooter(frame.body), "CloseBranchRefundYes");
}

void BuildEnergyGuide(Node& root) {
    auto& guide = root.Add<KQPfUIGuideNotEnoughEnergy>();
    const DialogFrame frame = AddNotice(guide, "", tone::kOrange);
    guide._textTitle = frame.title;
    const TextStyle reason = style::kParagraph.Sized(48);

    // The energy and money groups use the same places for picture and words, so one of them must
    // be hidden while the other shows.
    guide._rootEnergy = AddGroup(frame.body, "Energy");
    AddMedallion(guide._rootEnergy, kPicture, emoji::kEnergy, tone::kBlue);
    Node& words = AddGroup(guide._rootEnergy, "Words", kWords);
    // The field takes a list of labels, here with one entry. This reason has no text yet, while
    // the money reason below is fixed.
    guide._textReason = {AddLabel(words, at::Rows(0, 0.65f), reason)};
    AddLabel(words, at::Rows(0.65f, 1), style::kNote.Sized(36).Wrapped(), Term("GuideFreeEnergy"));

    guide._rootMoney = AddGroup(frame.body, "Money");
    AddMedallion(guide._rootMoney, kPicture, emoji::kMoney, tone::kYellow);
    AddLabel(guide._rootMoney, kWords, reason, Term("GuideFreeMoney"));

    // Added to the body and not to either group, so the same button serves both cases and stays
    // when they are switched.
    guide._btnMoveToBank =
        AddButton(frame.body, kLoneButton, {.title = Term("GuideToBank"), .icon = "🏦"});
}

void BuildTruckGuide(Node& root) {
    auto& guide = root.Add<KQPfUIGuideNotEnoughFoodTruck>();
    const DialogFrame frame = AddNotice(guide, "", tone::kOrange);
    guide._textTitle = frame.title;
    // The picture is fixed when the dialog is built: it is this truck's icon, whatever text the
    // guide shows beside it.
    AddMedallion(frame.body, kPicture,
                 Tables().FoodTruck.IconOf(KQFoodTruckType::FoodTruck_HotDog1), tone::kBlue);
    guide._textReason = AddLabel(frame.body, kWords, style::kParagraph);
    guide._btnMoveTo = AddButton(frame.body, kLoneButton, {.title = ""});
}

void BuildXPBoost(Node& root) {
    auto& query = root.Add<KQPfUIQueryXPBoost>();
    const DialogFrame frame = AddNotice(query, Term("OfferBoostHeading"), tone::kPurple);
    AddMedallion(frame.body, kPicture, emoji::kStar, tone::kPurple);
    Node& lines = AddGroup(AddSlate(frame.body, kWords), "Lines", at::Fill(24, 20));
    // Sized keeps the colour and the wrapping of the shared chalk style, so the two lines differ
    // in size alone.
    query._textMainTitle = AddLabel(lines, at::Rows(0, 0.5f), kChalkLines.Sized(50));
    query._textSimpleDesciptionRV = AddLabel(lines, at::Rows(0.5f, 1), kChalkLines.Sized(36));
    query._btnWatchAD = AddVideoButton(frame.body, kLoneButton, Term("OfferWatch"));
}

void BuildUnlockCounter(Node& root) {
    auto& query = root.Add<KQPfUIQueryUnlockNewCounter>();
    const DialogFrame frame = AddNotice(query, Term("TextUnlockAdditionalCounter"), tone::kTeal);
    // AddMedallion returns the picture on the disc, not the disc, so this point is the node of the
    // picture.
    query._pointCenter = AddMedallion(frame.body, kPicture, "🧾", tone::kTeal).GetNode();
    AddLabel(frame.body, kWords, style::kParagraph.Sized(52), Term("OfferCounterLine"));
    query._btnUnlock = AddButton(frame.body, kLoneButton, {.title = Term("TextUNLOCK")});
}

void BuildTipBox(Node& root) {
    auto& query = root.Add<KQPfUIQueryCollectTipBox>();
    const DialogFrame frame = AddNotice(query, Term("TextTipBox"), tone::kTeal);
    AddMedallion(frame.body, kPicture, SpritePtr(Tables().TipBox.TipBoxIcon), tone::kYellow);
    Node& words = AddGroup(frame.body, "Words", kWords);
    // The slate takes the upper 72% of the words' area, and the fixed line below starts at 80%,
    // which leaves a gap of 8% between them.
    Image& slate = AddSlate(words, at::Rows(0, 0.72f));
    // The fractions count within the slate. The large total gets 60% of its height and side insets
    // of 24, and the small maximum sits below it; their bands overlap by 2%, so enlarge either
    // text with care.
    query._textTotalTips =
        AddLabel(slate, at::Rows(0.06f, 0.66f, {24, 0, 24, 0}), kChalk.Sized(80));
    query._textMaxTips = AddLabel(slate, at::Rows(0.64f, 0.92f), kChalk.Sized(34));
    AddLabel(words, at::Rows(0.8f, 1), style::kText, Term("OfferTipsLine"));
    query._btnCollectByAD = AddVideoButton(frame.body, kLoneButton, Term("OfferCollect"));
}

// Refers to nodes that belong to the dialog's tree, so it is valid as long as they are. It is used
// just to hand the two parts to the builder.
struct VisitorsOffer {
    Node& root;
    KQPfUISimpleButton& accept;
};

VisitorsOffer AddVisitorsOffer(const DialogFrame& frame, KQStaffType visitor, const Tone& tone) {
    // The group covers the whole body, so two offers lie on top of each other. Picture and button
    // are both inside it, and hiding the group therefore hides the offer completely.
    Node& root = AddGroup(frame.body, "Offer");
    AddMedallion(root, kPicture, Tables().StaffInfo.IconOfStaff(visitor), tone);
    return {root, AddVideoButton(root, kLoneButton, Term("OfferWatch"))};
}

void BuildVisitorsOffers(Node& root) {
    auto& query = root.Add<KQPfUIQueryHireADStaff>();
    const DialogFrame frame = AddNotice(query, "", tone::kBlue);
    query._textTitle = frame.title;
    // Title and message lie outside the offer groups and are shared by both visitors, so their
    // text has to be changed along with the visible group.
    query._textActionMessage = {
        AddLabel(AddSlate(frame.body, kWords), at::Fill(32, 20), kChalkLines.Sized(52))};
    const auto promoter = AddVisitorsOffer(frame, KQStaffType::ADStaff_PRStaff, tone::kYellow);
    query._rootADPromoter = promoter.root;
    query._btnHireADPromoter = promoter.accept;
    const auto investor = AddVisitorsOffer(frame, KQStaffType::ADStaff_Investor, tone::kTeal);
    query._rootADInvestor = investor.root;
    query._btnAcceptInvestment = investor.accept;
}

// Each pool id is paired with the builder that adds the component of the same name; a mismatch
// would compile, since all builders have the same signature.
const ContentModule kNotices([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIDialogQueryCloseBranch, BuildCloseBranch);
    AddPooled(resources, PoolId::KQPfUIDialogConfirmCloseStoreWithRefund, BuildRefund);
    AddPooled(resources, PoolId::KQPfUIGuideNotEnoughEnergy, BuildEnergyGuide);
    AddPooled(resources, PoolId::KQPfUIGuideNotEnoughFoodTruck, BuildTruckGuide);
    AddPooled(resources, PoolId::KQPfUIQueryXPBoost, BuildXPBoost);
    AddPooled(resources, PoolId::KQPfUIQueryUnlockNewCounter, BuildUnlockCounter);
    AddPooled(resources, PoolId::KQPfUIQueryCollectTipBox, BuildTipBox);
    AddPooled(resources, PoolId::KQPfUIQueryHireADStaff, BuildVisitorsOffers);
});

}  // namespace
