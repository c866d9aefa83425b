// Hints and bubbles that no screen of the game shows: hands that drag, pages of how-to, a frame of
// explanation and the bubble of possible rewards.
#include "content/screens/kit/kit.h"
#include "content/templates/effects/bubble.h"
#include "content/templates/effects/staging.h"
#include "content/templates/tutorial/hands.h"
#include "game/effects/reward_popups.h"
#include "game/level_mode/reward_data.h"
#include "game/ui/kit/layout/layouts.h"
#include "game/ui/tutorial/gesture_hands.h"
#include "game/ui/tutorial/overlays.h"

using namespace kit;

namespace {

using namespace staging;

/// One end of a drag in the exhibit: a point of the world.
class DragEnd : public Component, public IDragPosition {
public:
    // Read from the node at every call and not stored, so an end that moves during the hint
    // reports its new place.
    Vec3 GetCenterPosition() const override { return GetNode().Position(); }
};

// The builder leaves the hand hidden, as there is nothing to point at until StartTutorial is given
// the two ends of the drag.
void BuildDragAndDrop(Node& root) {
    AddCanvas(root, order::kTutorial);
    auto& hint = root.Add<KQPfUITutorialDragAndDrop>();
    // Anchored to the bottom left corner with no size, so that its position is simply a distance
    // from that corner of the canvas.
    hint._pivotMove = AddGroup(root, "Hand", at::BottomLeft({0, 0}));
    hint._pivotMove->SetActive(false);
    AddHand(hint._pivotMove);
}

void BuildMultiplePointHand(Node& root) {
    AddCanvas(root, order::kTutorial);
    auto& hint = root.Add<KQPfUITutorialMoveHandMultiplePoint>();
    // The pivot and the hand are separate nodes: the strokes move the inner one, while the outer
    // one stays in place as the parent of the whole hint.
    hint._pivot = AddGroup(root, "Pivot");
    hint._moveRoot = AddGroup(hint._pivot, "Hand", at::BottomLeft({0, 0}));
    AddHand(hint._moveRoot);
    // Two strokes that turn the view: left, then down.
    hint._movement = {{{0.7f, 0.5f}, {0.3f, 0.5f}}, {{0.5f, 0.65f}, {0.5f, 0.35f}}};
}

/// A hand that pushes the joystick up, right and down, from its middle each time.
void BuildJoystickHand(Node& root) {
    // How far each push goes from the middle of the stick, in canvas units.
    constexpr float kReach = 130;
    AddCanvas(root, order::kTutorial);
    // Pivot and path are both children of the stick, so the hand's points are measured from its
    // middle and go along if the joystick is placed elsewhere.
    Node& stick = AddJoystick(root, at::BottomLeft({460, 460}, {60, 60})).GetNode();
    auto& hint = root.Add<PfUITutorialMoveJoystick>();
    hint._pivot = AddGroup(stick, "Pivot");
    hint._handRoot = AddGroup(hint._pivot, "Hand", at::Center({0, 0}));
    AddHand(hint._handRoot);
    // The path is a list of empty nodes, and their order is the order of the strokes. The middle
    // comes back between pushes; without it the hand would cut the corner from (0, 130) straight
    // to (130, 0). The last point is the lowest, (0, -130).
    hint._pathRoot = AddGroup(stick, "Path", at::Center({0, 0}));
    for (const Vec2& point : {Vec2{0, 0}, {0, kReach}, {0, 0}, {kReach, 0}, {0, 0}, {0, -kReach}})
        AddGroup(hint._pathRoot, "Point", at::Center({0, 0}, point));
}

void BuildDescription(Node& root) {
    AddCanvas(root, order::kTutorial);
    auto& description = root.Add<KQPfUITutorialDescription>();
    // Dark, because the explanations mark their key words in bright colours.
    Image& frame = AddPlate(root, at::Center({1100, 190}));
    // Icon and text are children of this frame, so shifting its rect, as a new height ratio does,
    // carries both along.
    description._posFrame = frame.GetRect();
    // The icon ends at 36 + 120 = 156, and the text starts at 180. Widen the icon and the left
    // margin of the label must grow too.
    AddIcon(frame, at::Left({120, 120}, {36, 0}), "💡");
    description._textDescription = AddLabel(frame, at::Fill({.left = 180, .right = 40}),
                                            style::kHud.Sized(52).Wrapped().Left());
}

/// One page: a picture and a line under it.
void AddHowToPage(KQPfUITutorialHowTo& howTo, Parent panel, const char* picture,
                  std::string_view key) {
    // All pages fill the same area between title band and footer, one on top of the other. They
    // only make sense when one is shown at a time, and this function hides none of them.
    Node& page = AddGroup(panel, "Page", at::Fill({.bottom = kFooterHeight, .top = 120}));
    AddIcon(AddWell(page, at::Top({300, 300}, {0, 20}), Box::kRound), at::Fill(50), picture);
    AddLabel(page, at::BottomStrip(150, 10), style::kParagraph, Term(key));
    // The order of the calls is the order of the steps.
    howTo._rootStep.emplace_back(page);
}

void BuildHowTo(Node& root) {
    AddCanvas(root, order::kTutorial);
    // Added before the panel, so that it lies behind the panel and covers only what is underneath
    // the dialog.
    AddBlocker(root);
    auto& howTo = root.Add<KQPfUITutorialHowTo>();
    Image& panel = AddPanel(root, at::Center({1000, 760}));
    AddTitleBand(panel, Term("TextHowToPlay"), tone::kTeal);
    AddHowToPage(howTo, panel, "👆", "TextHowToTapToWork");
    AddHowToPage(howTo, panel, "🕹️", "TextHowToWalk");
    AddHowToPage(howTo, panel, "💵", "TextHowToTakePayments");
    AddButton(AddFooter(panel), at::Size(kButtonSize), {.title = Term("TextNext")});
}

// The root's size repeats the grid's _sizeOfItem in BuildRewardBubble; change both together or the
// rows will not fit their cells. The well of 130 and the label of 48 add up to 178 in a height of
// 170, so the number laps 8 units over the foot of the well.
void BuildRewardRow(Node& root) {
    root.Add<RectTransform>().SetSizeDelta({150, 170});
    auto& row = root.Add<KQPfUIDialogRewardInfoItem>();
    Image& well = AddWell(root, at::Top({130, 130}), Box::kRound);
    row._imgIcon = AddIcon(well, at::Fill(22));
    row._textValue = AddLabel(root, at::Bottom({150, 48}), style::kHud.Sized(38));
}

void BuildRewardBubble(Node& root) {
    AddCanvas(root, order::kEffects);
    auto& bubble = root.Add<KQPfUIDialogRewardInfo>();
    Image& frame = AddBubbleFrame(bubble, root);
    // The grid starts with no size. ShowRewards fills it and then fits the frame to what the
    // layout measured.
    auto& grid = AddGroup(frame, "Grid", at::Center({0, 0})).Add<KQUILayoutGrid>();
    grid._verticalAlignment = KQUILayoutGrid::_KQLayoutVerticalAlign::Center;
    // The three sample rewards fill exactly one line; a fourth would begin a second one.
    grid._countPerLine = 3;
    grid._sizeOfItem = {150, 170};
    bubble._layout = grid;
}

// The steps build on each other: the data goes to the bubble, a row is made for each reward, the
// layout is refreshed and the frame is sized last. The bubble has to come from BuildRewardBubble
// or something like it, with _layout already set.
void ShowRewards(KQPfUIDialogRewardInfo& bubble) {
    using enum KQRewardItemType;
    // One sample for each way a reward can read: a fixed amount with equal minimum and maximum, a
    // range from 5 to 10, and a chance. The percentage is a fraction, so 1 is certain and 0.125 is
    // one in eight.
    const KQDialogRewardDataInfo rewards[] = {
        {.RewardType = Money, .RewardMinCount = 250, .RewardMaxCount = 250, .RewardPercentage = 1},
        {.RewardType = Energy, .RewardMinCount = 5, .RewardMaxCount = 10, .RewardPercentage = 1},
        {.RewardType = Gem, .RewardMinCount = 1, .RewardPercentage = 0.125f}};
    bubble.SetRewardInfo(rewards);
    for (const KQDialogRewardDataInfo& reward : rewards) {
        // Made directly under the grid's node, because the layout arranges its own children.
        auto& row = *Instantiate("Spare/RewardRow", &bubble._layout->GetNode())
                         ->Get<KQPfUIDialogRewardInfoItem>();
        row.SetRewardInfo(reward);
        bubble._rewardItems.emplace_back(row);
    }
    // Whoever adds the rows fits the bubble around them.
    bubble._layout->RefreshLayout();
    // The layout's size is only right after the refresh above, since it depends on the rows just
    // added.
    bubble._imageChatFrame->GetRect().SetSize(bubble._layout->GetLayoutSize() + bubble._padding);
}

// Turns a point of the view, from 0 to 1 on each axis, into a node in the world at a depth of 1.6.
// The added DragEnd gives the node the IDragPosition interface that the hint asks for.
Node& DragEndAt(Vec2 viewport) {
    Node& end = PointAt(InView(viewport, 1.6f));
    end.Add<DragEnd>();
    return end;
}

const ContentModule kSpareHints([](Resources& resources) {
    resources.AddTemplate("Spare/DragAndDropHand", BuildDragAndDrop);
    resources.AddTemplate("Spare/MultiplePointHand", BuildMultiplePointHand);
    resources.AddTemplate("Spare/JoystickHand", BuildJoystickHand);
    resources.AddTemplate("Spare/Description", BuildDescription);
    resources.AddTemplate("Spare/HowTo", BuildHowTo);
    resources.AddTemplate("Spare/RewardRow", BuildRewardRow);
    resources.AddTemplate("Spare/RewardBubble", BuildRewardBubble);

    AddAction(resources, "Spare/DragAndDropHand", kStation, 1.2f, [] {
        // The two ends are made afresh for each run, as nodes apart from the hint itself.
        auto& hint = *Instantiate("Spare/DragAndDropHand")->Get<KQPfUITutorialDragAndDrop>();
        hint.StartTutorial(DragEndAt({0.3f, 0.3f}).Get<DragEnd>(),
                           DragEndAt({0.6f, 0.45f}).Get<DragEnd>(), 0);
    });
    AddAction(resources, "Spare/MultiplePointHand", kSquare, 0.6f, [] {
        Instantiate("Spare/MultiplePointHand")
            ->Get<KQPfUITutorialMoveHandMultiplePoint>()
            ->StartTutorial(0);
    });
    AddAction(resources, "Spare/JoystickHand", kSquare, 1.3f, [] {
        Instantiate("Spare/JoystickHand")->Get<PfUITutorialMoveJoystick>()->StartTutorial(0);
    });
    AddAction(resources, "Spare/Description", kStation, 0.4f, [] {
        // Text and height are set before the effect that shows the frame, so it does not appear
        // empty or jump to its place.
        auto& description = *Instantiate("Spare/Description")->Get<KQPfUITutorialDescription>();
        description.SetDescription(Term("TextHotDogTapBunFirst"));
        description.SetYPosRatio(0.8f);
        description.ShowShowupEffect();
    });
    AddAction(resources, "Spare/HowTo", kSquare, 0.1f, [] {
        auto& howTo = *Instantiate("Spare/HowTo")->Get<KQPfUITutorialHowTo>();
        // Stepping on once after the start takes the view past the first page, to the one about
        // walking.
        howTo.StartTutorial();
        howTo.GoToNextStep();
    });
    AddAction(resources, "Spare/RewardBubble", kSquare, 0.5f, [] {
        auto& bubble = *Instantiate("Spare/RewardBubble")->Get<KQPfUIDialogRewardInfo>();
        // The rows go in first, so the bubble already has its final size when it is placed and its
        // effect starts.
        ShowRewards(bubble);
        bubble.SetPositionInUGUI(OnScreen({0.5f, 0.35f}));
        bubble.StartEffect(0, {});
    });
});

}  // namespace
