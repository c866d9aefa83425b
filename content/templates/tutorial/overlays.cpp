/*
 * Builds the tutorial overlays that explain something or ask something: a full-screen hint for a
 * menu button, a payment bubble with a line to its target, two lessons on looking and walking, and
 * two panels with a single button in the corner. Each builder adds a canvas, attaches the game
 * component and stores in its fields the nodes that it will drive. Later siblings are drawn over
 * earlier ones, so the order of the calls is also the order of the layers. The two lessons share
 * one card, and the two panels share one button layout.
 */
#include "game/ui/tutorial/overlays.h"

#include "content/screens/hud/widgets.h"
#include "content/screens/kit/kit.h"
#include "content/templates/tutorial/hands.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "game/ui/tutorial/tutorial_dialogs.h"

namespace {

using namespace kit;

void BuildMenuButtonHint(Node& root) {
    AddCanvas(root, order::kLessonCards);
    auto& hint = root.Add<KQPfUITutorialMenuButton>();
    // Added before the texts and the icon, so that it catches touches on the whole screen yet lies
    // beneath them.
    AddBlocker(root);
    hint._textDescription =
        AddLabel(root, at::Center({1240, 220}, {0, -130}), style::kHud.Sized(58).Wrapped());
    hint._textTapToContinue = AddLabel(root, at::Center({600, 60}, {0, -340}),
                                       style::kHud.Tinted(color::kWell), Term("HintTapToContinue"));
    AddBob(hint._textTapToContinue->GetNode(), 12, 1.2f);

    // Shared by disc and icon, so that they stay concentric. The disc is added first to lie under
    // the icon.
    constexpr Vec2 kIconPlace{0, 170};
    AddBox(root, at::Center({330, 330}, kIconPlace), color::kPanel, Box::kRound).backings = {
        {.color = color::kGold.WithAlpha(0.7f), .grow = 30, .softness = 90},
        {.color = color::kGold, .grow = 10}};
    hint._icon = AddIcon(root, at::Center({88, 88}, kIconPlace), Hub().Sprites->IconButtonOrderApp);
    // Scaled up from 88 to about 229 units, which still fits inside the disc of 330.
    hint._icon->GetNode().SetLocalScale(2.6f);
}

void BuildCheckoutBubble(Node& root) {
    AddCanvas(root, order::kHints);
    auto& bubble = root.Add<KQPfUITutorialCheckoutChatDialog>();
    bubble._pivot = AddSafeArea(root);
    // Line, end circle and panel hang on this one group, so moving the bubble is a change to this
    // placement.
    Node& place = AddGroup(bubble._pivot, "Bubble", at::Center({520, 240}, {-440, 176}));

    // A point without size, 30 units in from the bubble's bottom right corner. The panel is added
    // later and covers it, so the line seems to come out from behind the bubble.
    bubble._lineParent = RectOf(AddGroup(place, "LineStart", at::BottomRight({0, 0}, {30, 30})));
    // Pinned by its left end and without size as yet, so that the line can grow towards the target
    // while its start stays put.
    bubble._imageLine =
        AddBox(bubble._lineParent, at::Pinned(anchor::kLeft, {0, 0}), color::kGold, Box::kRound);
    bubble._imageLineWidth = 7;
    bubble._imageEndCircle = AddBox(place, at::Center({26, 26}), color::kGold, Box::kRound);
    bubble._imageLine->backings =
        bubble._imageEndCircle->backings = {{.color = color::kInk, .grow = 3}};

    Image& panel = AddPanel(place, at::Fill());
    // The bubble explains while play goes on, so touches must pass through it.
    panel.catchesTouches = false;
    bubble._iconPaymentType = AddIcon(panel, at::TopLeft({104, 104}, {28, 24}));
    // The left inset of 150 clears the payment icon, which ends at 28 + 104 = 132.
    bubble._textDescription =
        AddLabel(panel, at::Fill({150, 110, 24, 16}), style::kParagraph.Sized(38).Left());
    bubble._textPrice = AddLabel(AddWell(panel, at::BottomStrip(80, 22, 26)), at::Fill(16, 0),
                                 style::kHeading.Tinted(color::kGain));
}

/// A plate with a caption. Returns the space above the caption, for the picture.
Node& AddLesson(KQPfUITutorialDialogBase& dialog, const Placement& placement,
                std::string_view caption) {
    AddCanvas(dialog.GetNode(), order::kHints);
    Image& plate = AddPlate(AddSafeArea(dialog), placement, 44);
    plate.SetAlpha(0.84f);
    // The plate is the dialog's pivot, so caption and picture go with it when the dialog moves or
    // hides the pivot.
    dialog._pivot = plate.GetNode();
    AddLabel(plate, at::BottomStrip(70, 22, 24), style::kHud.Sized(48), caption);
    // The caption strip is 70 tall and raised by a little over 20, so a bottom inset of 96 keeps
    // the picture clear of it.
    return AddGroup(plate, "Picture", at::Fill({.bottom = 96, .top = 20}));
}

void BuildLookLesson(Node& root) {
    // The length of the hand's path. The rail, the start of the track and the bob are derived from
    // it; the arrows at 205 are not and need moving by hand.
    constexpr float kSwipe = 240;
    // Above the hint banner and below the reticle, over the street before the truck, and clear of
    // the customers at its order window.
    Node& picture = AddLesson(root.Add<KQPfUITutorialInputControlRotate>(),
                              at::Bottom({560, 360}, {0, 136}), Term("HintLookAround"));
    // The rail is 300 long, from -150 to 150, so the fingertip turns 30 short of either end. The
    // arrows begin at 205 - 38 = 167, just outside.
    AddBox(picture, at::Center({kSwipe + 60, 22}, {0, 66}), color::kGold.WithAlpha(0.45f),
           Box::kRound);
    AddIcon(picture, at::Center({76, 76}, {-205, 66}), Symbol::Left, color::kGold);
    AddIcon(picture, at::Center({76, 76}, {205, 66}), Symbol::Right, color::kGold);

    // A bob runs along y, so the track lies on its side and the hand is turned back.
    Node& track = AddGroup(picture, "Track", at::Center({0, 0}, {-kSwipe / 2, 66}));
    // After this turn the track's y points along the picture's x. The track starts at x = -120, so
    // a bob of 240 takes the hand to 120 and back.
    track.SetLocalEulerAngles({0, 0, -90});
    Node& hand = AddHand(track);
    // Cancels the turn of the track, -90 + 90 = 0, so the hand stands upright.
    hand.SetLocalEulerAngles({0, 0, 90});
    AddBob(hand, kSwipe, 2.2f);
}

void BuildWalkLesson(Node& root) {
    // Above the hint banner, which names what the reticle is on, and below the reticle.
    Node& picture = AddLesson(root.Add<KQPfUITutorialInputControlMove>(),
                              at::BottomLeft({600, 360}, {440, 136}), Term("HintWalk"));
    Image& base = AddBox(picture, at::Center({200, 200}, {-130, 0}), color::kWhite.WithAlpha(0.2f),
                         Box::kRound);
    AddIcon(base, at::Top({44, 44}, {0, -44}), Symbol::Up, color::kGold);
    Image& knob = AddBox(base, at::Center({92, 92}), color::kGold, Box::kRound);
    // A child of the knob with its fingertip on the knob's centre, so the bob below carries both,
    // as if the finger pushed the stick.
    AddHand(knob).SetLocalScale(0.85f);
    // At the top the knob reaches 52 + 46 = 98, just within the base's radius of 100.
    AddBob(knob.GetNode(), 52, 1.6f);

    // Cells count from the S key, with y upwards.
    constexpr std::pair<const char*, Vec2> kKeys[] = {
        {"W", {0, 1}}, {"A", {-1, 0}}, {"S", {0, 0}}, {"D", {1, 0}}};
    for (const auto& [letter, cell] : kKeys) {
        // W comes to {150, 68} and A to {76, -10}. Keys of 68 by 72 on a pitch of 74 by 78 leave
        // gaps of 6.
        const Placement place = at::Center({68, 72}, Vec2{150, -10} + cell * Vec2{74, 78});
        AddLabel(AddSlab(picture, place, tone::kCream, 14), at::Fill(), style::kText, letter);
    }
    AddLabel(picture, at::Center({260, 44}, {150, -80}), style::kHudNote, Term("HintWalkKeys"));
}

KQPfUISimpleButton& AddSlidingButton(SlideInButtonPanel& panel, const ButtonLook& look) {
    // Five above the ordinary panel order, so the button is drawn over panels at that order.
    AddCanvas(panel.GetNode(), order::kPanels + 5);
    panel._pivot = AddSafeArea(panel);
    // Built inactive, so taking the panel from its pool does not by itself put the button on the
    // screen.
    panel._pivot->SetActive(false);
    return AddButton(panel._pivot, at::BottomRight(hud::kLeaveButtonSize, {kMargin, kMargin}),
                     look);
}

void BuildExitFacilityPanel(Node& root) {
    auto& panel = root.Add<KQPfUIQueryExitFacility>();
    panel._btnExitFacility = AddSlidingButton(
        panel, {.title = Term("ButtonLeaveFacility"), .tone = tone::kRed, .icon = Symbol::Exit});
}

void BuildCloseStorePanel(Node& root) {
    auto& panel = root.Add<KQPfUIQueryCloseStore>();
    panel._btnCloseStore = AddSlidingButton(
        panel, {.title = Term("ButtonCloseStorePanel"), .tone = tone::kPurple, .icon = "🌙"});
}

// Ties the pool ids to their builders. The component that a builder adds has to be the one that
// users of that id expect.
const ContentModule kOverlays([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUITutorialMenuButton, BuildMenuButtonHint);
    AddPooled(resources, PoolId::KQPfUITutorialCheckoutChatDialog, BuildCheckoutBubble);
    AddPooled(resources, PoolId::KQPfUITutorialInputControlRotate, BuildLookLesson);
    AddPooled(resources, PoolId::KQPfUITutorialInputControlMove, BuildWalkLesson);
    AddPooled(resources, PoolId::KQPfUIQueryExitFacility, BuildExitFacilityPanel);
    AddPooled(resources, PoolId::KQPfUIQueryCloseStore, BuildCloseStorePanel);
});

}  // namespace
