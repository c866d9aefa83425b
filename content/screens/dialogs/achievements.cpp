/*
 * Builds the pooled achievements dialog: a framed panel with a scrolling list, whose rows are made
 * from the template that BuildRow describes. The builders lay out the nodes and store them in the
 * fields of the dialog and row components. Descriptions and reward counts are left without text
 * here.
 */
#include "game/dialogs/achievements.h"

#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/achievements_item.h"

namespace {

using namespace kit;
using namespace dialog_parts;

// BuildRow makes this many stars before the row's achievement is known, so one with more steps
// would have no star built for the rest.
constexpr int kMostSteps = 8;
constexpr float kRewardWidth = 440;

KQPfUIAchievementsItemStarCount& AddStepStar(Parent row) {
    auto& star = AddGroup(row, "Step", at::Size({32, 32})).Add<KQPfUIAchievementsItemStarCount>();
    star._starOff = AddIcon(star, at::Fill(), Symbol::Star, color::kLine);
    star._starOn = AddOutlinedIcon(star, at::Fill(), Symbol::Star, tone::kYellow.rim);
    star._starOn->SetColor(color::kGold);
    return star;
}

void AddReward(KQPfUIAchievementsItem& item, Parent card) {
    // Both groups take this same strip, and both are active when built, so the item has to show
    // one at a time.
    const Placement place = at::RightStrip(kRewardWidth, 20);
    Node& open = AddGroup(card, "Open", place);
    item._rootNotCompleted = open;
    item._imgRewardIcon = AddIcon(open, at::Left({72, 72}, {16, 0}), emoji::kEnergy);
    item._textRewardCount = AddLabel(open, at::Left({116, 72}, {88, 0}), style::kHeading.Left());
    item._buttonCollectReward =
        AddButton(open, at::Right({224, 100}), {.title = Term("TextClaim")});

    Node& done = AddGroup(card, "Done", place);
    item._rootAllCompleted = done;
    AddIcon(done, at::Left({64, 64}, {100, 0}), Symbol::Check, color::kGain);
    AddLabel(done, at::Fill({.left = 180}), style::kHeading.Tinted(color::kGain).Left(),
             Term("AchievementsAllDone"));
}

void BuildRow(Node& row) {
    auto& item = row.Add<KQPfUIAchievementsItem>();
    Image& card = AddCard(row);
    AddIcon(card, at::Left({88, 88}, {24, 0}), "🏆");
    Node& goal = AddGroup(card, "Goal", at::Fill({136, 0, kRewardWidth + 40, 0}));
    item._textAchievementDescription =
        AddLabel(goal, at::TopStrip(60, 10), style::kText.Sized(40).Left());
    item._progressBar = AddMaskBar(goal, at::BottomLeft({400, 40}, {3, 20}));
    // Eight stars of 32 with seven gaps of 6 take 298 of the 300 units; a ninth would need 336.
    // The row starts at 424, clear of the bar, which ends at 403.
    Node& steps =
        AddRow(goal, at::BottomLeft({300, 40}, {424, 20}), {.spacing = 6, .align = anchor::kLeft});
    for (int i = 0; i < kMostSteps; ++i)
        item._stars.emplace_back(AddStepStar(steps));
    AddReward(item, card);
}

void BuildAchievements(Node& root) {
    auto& dialog = root.Add<KQPfUIAchievements>();
    const DialogFrame frame = AddDialog(dialog, {.size = {1500, 760},
                                                 .title = Term("AchievementsTitle"),
                                                 .tone = tone::kPurple,
                                                 .closesOutside = true});
    // Needs the finished frame, since it reads the panel's size and whether there is a close
    // button.
    KeepBelowHud(frame);
    dialog._listScrollView = AddList(AddWell(frame.body, at::Fill()), at::Fill());
    // It moves by itself to the next claim, which may be the last row.
    dialog._listScrollView->_endsOnAWholeRow = true;
    AddRowTemplate(*dialog._listScrollView, dialog._listScrollViewPrefabName, 136, BuildRow);
}

const ContentModule kAchievements([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIAchievements, BuildAchievements);
});

}  // namespace
