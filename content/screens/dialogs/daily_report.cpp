/*
 * Builds the pooled report shown at the end of a day. The upper band has the overall stars and a
 * reviewer's speech bubble, below it comes a row of branch buttons with truck icons, and the lower
 * band has a ledger next to the rating factors. Each Add function fills one area that
 * BuildDailyReport cuts out for it and stores the parts that change in the report's fields. The
 * button for the next day hangs from the foot of the panel.
 */
#include "game/dialogs/daily_report.h"

#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"
#include "game/tables/static_data.h"

namespace {

using namespace kit;
using namespace dialog_parts;
using Factor = KQStoreRatingFactorType;

/// With the button that hangs from its foot, it fits between the HUD and the bottom of a wide
/// screen.
constexpr Vec2 kPanelSize{1640, 724};
constexpr float kVerdictHeight = 150;
constexpr float kBranchesHeight = 86;
constexpr float kBranchHeight = 280;
constexpr float kGap = 6;
constexpr Color kNight = Color::Hex(0x372a6b);
constexpr int kTruckSlots = 3;

struct FactorLook {
    Factor factor;
    const char* icon;
};

// AddFactors makes one row for each entry, in this order. The rows share the height of one card,
// so a further entry makes them all lower.
constexpr FactorLook kFactors[] = {{Factor::TotalCustomer, "👫"},
                                   {Factor::TotalSales, emoji::kMoney},
                                   {Factor::MenuVariety, "🌭"},
                                   {Factor::TableCountInBranch, "🪑"}};

/// So that a star that is nearly full is not taken for a full one.
KQPfUIStarProgress& AddStarsInSockets(Parent parent, const Placement& placement, Color socket) {
    KQPfUIStarProgress& stars = AddStars(parent, placement);
    // The images are the stars themselves. The socket is the parent node of each, so this relies
    // on AddStars giving every star a parent that has an Image.
    for (const Image* star : stars._images)
        star->GetNode().Parent()->Get<Image>()->SetColor(socket);
    return stars;
}

void AddOverallStars(KQPfUIDailyReport& report, Node& area) {
    Image& ground = AddBox(area, at::Fill(), Color::Hex(0x5b4a9e), 36);
    ground.bottomTint = {1.0f, 0.78f, 0.82f};
    ground.backings = {{.color = kNight, .offset = {0, -6}}};
    // The rays are 760 high in a band of 150, so the mask trims them. It stands in 14 from the
    // sides to keep them off the rounded corners.
    const auto& window = AddGroup(ground, "Window", at::Fill(14, 0)).Add<RectMask>();
    AddRays(window, at::Center({760, 760}, {0, 20}), color::kGold.WithAlpha(0.3f));
    report._progressFinalRating = AddStarsInSockets(ground, at::Top({560, 108}, {0, 4}), kNight);
    report._textStarEnergy =
        AddLabel(ground, at::BottomStrip(36, 4, 20), kChalk.Sized(28), Term("ReportEnergyNote"));
}

void AddReviewer(KQPfUIDailyReport& report, Node& area) {
    constexpr float kFace = 146;
    AddMedallion(area, at::Right(Vec2{kFace}, {8, 0}),
                 Tables().StaffInfo.IconOfStaff(KQStaffType::ADStaff_Investor), tone::kTeal);

    // It grows out of its tail.
    const Vec2 size{RectOf(area).Size().x - kFace - 52, 136};
    Image& bubble = AddCard(area, at::Pinned(anchor::kRight, size, {kFace + 52, 0}), color::kWhite);
    Image& tail = AddBox(bubble, at::Right({44, 44}, {-18, 0}), color::kWhite, 6);
    tail.GetNode().SetLocalEulerAngles({0, 0, 45});
    tail.backings = {{.color = color::kLine, .grow = 2}};
    // Hides the inner part of the tail and its outline, so that bubble and tail look like one
    // shape. It has to come after the tail to lie over it, and before the text so as not to cover
    // that.
    AddBox(bubble, at::Right({40, 80}), color::kWhite);
    report._imageCharacterChatDialog = bubble;
    report._textCharacterChat = AddLabel(bubble, at::Fill(26, 8), style::kText.Sized(38).Wrapped());
}

void AddBranches(KQPfUIDailyReport& report, Node& line) {
    report._radioBranches = AddRadioGroup(
        line, at::Columns(0, 0.7f),
        {.buttonSize = {330, kBranchesHeight}, .icons = true, .align = anchor::kLeft});
    for (int i = 0; i < kTruckSlots; ++i) {
        // Slots count from the right edge inwards, so the first is the rightmost. They are 124
        // wide and 136 apart, which leaves gaps of 12.
        Image& slot = AddIcon(line, at::Right({124, 104}, {136.0f * float(i), 0}));
        report._imgAssignedFoodTruck.emplace_back(slot);
    }
}

struct LedgerLine {
    Label& caption;
    Label& amount;
};

LedgerLine AddLedgerLine(Parent parent, const Placement& placement, std::string_view caption,
                         float size) {
    Node& line = AddGroup(parent, "Line", placement);
    // The columns overlap by a tenth of the line, so that a long caption or a long amount can use
    // the middle. They are aligned to opposite sides and meet when both are long.
    return {AddLabel(line, at::Columns(0, 0.55f),
                     kChalk.Sized(size * 0.92f).Tinted(color::kPanel).Left(), caption),
            AddLabel(line, at::Columns(0.45f, 1), kChalk.Sized(size).Right())};
}

void AddLedger(KQPfUIDailyReport& report, Node& area) {
    constexpr float kLine = 44;
    constexpr float kInset = 36;
    Image& slate = AddSlate(area, at::Fill(7));
    const auto addLine = [&](int index, std::string_view caption) {
        // Four lines of 44 starting at 6 end at 182. The slate is 280 - 14 = 266 high and the top
        // of the rule is 84 above its foot, also at 182, so a fifth line would run into the rule
        // and the profit.
        return AddLedgerLine(slate, at::TopStrip(kLine, 6 + kLine * float(index), kInset), caption,
                             36);
    };
    report._textTotalCustomer = addLine(0, Term("TextTotalCustomer")).amount;
    report._textTotalIncome = addLine(1, Term("TextTotalSales")).amount;
    report._textTotalExpense = addLine(2, Term("ReportIngredients")).amount;
    // Its caption is empty too, and both labels go to the report, so the whole line can stay blank
    // or be filled later.
    const LedgerLine overpaid = addLine(3, "");
    report._textChangeOverpaidTitle = overpaid.caption;
    report._textChangeOverpaid = overpaid.amount;

    AddBox(slate, at::BottomStrip(4, 80, kInset), color::kPanel.WithAlpha(0.4f), Box::kRound);
    report._textProfit =
        AddLedgerLine(slate, at::BottomStrip(70, 8, kInset), Term("ReportProfit"), 56).amount;
}

void AddFactors(KQPfUIDailyReport& report, Node& area) {
    Node& rows = AddEvenColumn(AddCard(area), at::Fill(28, 14), 0);
    for (const FactorLook& look : kFactors) {
        // Size zero, since the column sets the size of its rows.
        auto& row = AddGroup(rows, "Factor", at::Size({0, 0})).Add<KQPfUIDailyReportReviewItem>();
        row._storeRatingFactorType = look.factor;
        AddIcon(row, at::Left({58, 58}), look.icon);
        row._textRatingFactorName =
            AddLabel(row, at::Fill({.left = 78, .right = 330}), style::kText.Sized(38).Left());
        row._progressStar = AddStarsInSockets(row, at::Right({320, 64}), color::kCard);
        report._reviewItems.emplace_back(row);
    }
}

void BuildDailyReport(Node& root) {
    auto& report = root.Add<KQPfUIDailyReport>();
    const DialogFrame frame =
        AddDialog(report, {.size = kPanelSize, .title = Term("ReportTitle"), .closable = false});
    KeepBelowHud(frame);

    Node& verdict = AddGroup(frame.body, "Verdict", at::TopStrip(kVerdictHeight, -8));
    AddOverallStars(report, AddGroup(verdict, "Stars", at::Columns(0, 0.5f, {.right = 16})));
    AddReviewer(report, AddGroup(verdict, "Reviewer", at::Columns(0.5f, 1, {.left = 16})));
    // The verdict starts 8 above the body and ends at 142, so the branches start at 148, one gap
    // of 6 below it.
    AddBranches(report, AddGroup(frame.body, "Branches",
                                 at::TopStrip(kBranchesHeight, kVerdictHeight - 8 + kGap)));

    Node& branch = AddGroup(frame.body, "Branch", at::BottomStrip(kBranchHeight, 16));
    AddLedger(report, AddGroup(branch, "Ledger", at::Columns(0, 0.5f, {.right = 16})));
    AddFactors(report, AddGroup(branch, "Factors", at::Columns(0.5f, 1, {.left = 16})));

    // A child of the panel and not of the body: 72 of its 120 units hang below the panel's foot.
    report._btnStartNextDay =
        AddButton(frame.panel, at::Bottom({480, 120}, {0, -72}),
                  {.title = Term("ReportNextDay"), .icon = "☀️", .fontSize = 54, .radius = 40});
    // A hand that points at its middle would hang off the screen.
    report._btnStartNextDay->_posCenter =
        RectOf(AddGroup(report._btnStartNextDay->_pivot, "Point", at::TopRight({0, 0}, {44, 24})));
}

const ContentModule kDailyReport([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIDailyReport, BuildDailyReport);
});

}  // namespace
