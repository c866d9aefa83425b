/*
 * Builds the controls that lie over the view: the aim in the middle, the action buttons at the
 * right and the walking stick at the left. AddAim and AddActionButtons each instantiate a node
 * with its own canvas and return the component that its builder put on it. The buttons come in two
 * groups, one for things in hand and one for placing furniture, which reuse the same places on the
 * screen. Their icons are drawn from shapes, joined and cut as distance fields and then made into
 * sprites.
 */
#include "content/screens/hud/player_controls.h"

#include "content/screens/kit/kit.h"
#include "engine/ui/draw/distance_field.h"
#include "game/core/tag_name.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"

namespace {

using namespace kit;
using namespace figure;

// The large button lies under the right thumb, and the small ones on an arc around it.
constexpr Vec2 kMainSize{224, 232};
constexpr Vec2 kSideSize{144, 152};
constexpr Placement kMainPlace = at::BottomRight(kMainSize, {84, 72});
// Measured between middles, the three side places are about as far from the main button: 231 for
// this one, 215 for kAslant and 225 for kAbove. Moving or resizing the main button means moving
// these too.
constexpr Placement kBeside = at::BottomRight(kSideSize, {348, 56});
constexpr Placement kAslant = at::BottomRight(kSideSize, {292, 246});
constexpr Placement kAbove = at::BottomRight(kSideSize, {104, 336});
// The stick takes a finger that goes down on its ring, or just beside it, and no farther out: a
// drag begun on the open ground beside it turns the view, as it does anywhere else.
// Its middle stays where the thumb has always found it, 240 by 220 from the corner.
constexpr Placement kStickPlace = at::BottomLeft({320, 320}, {80, 60});

Figure Hand() {
    // A finger starts at -0.1, below the palm's top edge at 0.09, so the two join without a gap.
    // The outer fingers, at -0.35 and 0.64, end flush with the palm's sides.
    const auto finger = [](float x, float top) { return Stroke({{x, -0.1f}, {x, top}}, 0.27f); };
    return RoundedBox({1.26f, 1.02f}, 0.42f, {0.145f, -0.42f}) + finger(-0.35f, 0.66f) +
           finger(-0.02f, 0.82f) + finger(0.31f, 0.72f) + finger(0.64f, 0.46f) +
           Stroke({{-0.3f, -0.64f}, {-0.8f, -0.06f}}, 0.3f);
}

Figure BoxBody() {
    return RoundedBox({1.4f, 1.04f}, 0.14f, {0, -0.38f}) -
           RoundedBox({0.5f, 0.17f}, 0.08f, {0, -0.2f});
}

Figure OpenBox() {
    // Turned before it is moved, so that the lid tilts about its own middle and not about the
    // box's.
    return BoxBody() + RoundedBox({1.6f, 0.3f}, 0.1f).Turned(22).Moved({-0.06f, 0.6f});
}

Figure ShutBox() {
    // The lid ends at 0.26 and the body at 0.14, which leaves a slit between them. Together they
    // reach from -0.9 to 0.62, and the shift of 0.14 centres that at -0.76 to 0.76.
    return (BoxBody() + RoundedBox({1.7f, 0.36f}, 0.1f, {0, 0.44f})).Moved({0, 0.14f});
}

/// `turn` is 1 for clockwise and -1 for anticlockwise.
Figure TurningArrow(float turn) {
    const Figure clockwise = Arc(0.66f, 80, 350, 0.28f) +
                             Polygon({{0.08f, 0.96f}, {0.58f, 0.6f}, {0.04f, 0.3f}}).Grown(0.06f);
    // Mirrors the shape by flipping the sampled point. Only 1 and -1 keep the distances true. The
    // figure is captured by value, as the closure outlives this function.
    return {[=](Vec2 point) { return clockwise.distance({point.x * turn, point.y}); }};
}

KQPfUISimpleContinuousButton& AddRoundButton(Parent parent, const Placement& placement,
                                             const Tone& tone, const Icon& icon,
                                             std::optional<std::string> title = {}) {
    auto& button = AddRepeatButton(parent, placement,
                                   {.title = title,
                                    .tone = tone,
                                    .icon = icon,
                                    .stacked = true,
                                    .fontSize = 26,
                                    .radius = Box::kRound});
    // Lifts the icon to make room for the title below it: 26 free at the bottom and 6 at the top.
    // An empty title would still count as one.
    if (title)
        RectOf(*button._pivot->Find("Face")).Place(at::Fill({24, 26, 24, 6}));
    // A press counts once unless the caller turns repeating on, as it does for picking and
    // rotating.
    button._enableContinuousClick = false;
    return button;
}

void AddHandButtons(KQPfUIInteractableActions& actions) {
    // Made on the first call and shared by later ones.
    static const SpritePtr hand = MakeSprite(Hand());
    static const SpritePtr openBox = MakeSprite(OpenBox());
    static const SpritePtr shutBox = MakeSprite(ShutBox());
    Node& group = AddGroup(actions._pivot, "Hands");
    actions._rootNormalMenu = group;
    actions._btnPick = AddRoundButton(group, kMainPlace, tone::kGreen, hand);
    actions._btnPick->_enableContinuousClick = true;
    actions._btnPick->_btnDisabled->GetNode().Add<CanvasGroup>().SetAlpha(0.7f);
    actions._btnOpenClose = AddRoundButton(group, kBeside, tone::kOrange, openBox, Term("HudBox"));
    // The button starts with the open box; both pictures go to the component so that it can swap
    // them.
    actions._iconBoxOpen = openBox;
    actions._iconBoxClose = shutBox;
    actions._btnDrop =
        AddRoundButton(group, kAbove, tone::kRed, Symbol::ArrowDown, Term("HudDrop"));
}

void AddFurnitureButtons(KQPfUIInteractableActions& actions) {
    static const SpritePtr clockwise = MakeSprite(TurningArrow(1));
    static const SpritePtr anticlockwise = MakeSprite(TurningArrow(-1));
    Node& group = AddGroup(actions._pivot, "Furniture");
    actions._rootInstallFurnitureMenu = group;
    actions._btnFurnitureInstall =
        AddRoundButton(group, kMainPlace, tone::kGreen, Symbol::Check, Term("HudPlace"));
    ApplyStyle(*actions._btnFurnitureInstall->_textMainTitle, style::kHud);
    // Borrows the shut box that AddHandButtons stored, so that function must have run before.
    actions._btnFurnitureCancel =
        AddRoundButton(group, kAbove, tone::kRed, actions._iconBoxClose, Term("HudPutBack"));
    actions._btnFurnitureRotateClockwise = AddRoundButton(group, kAslant, tone::kOrange, clockwise);
    actions._btnFurnitureRotateCounterClockwise =
        AddRoundButton(group, kBeside, tone::kOrange, anticlockwise);
    actions._btnFurnitureRotateClockwise->_enableContinuousClick = true;
    actions._btnFurnitureRotateCounterClockwise->_enableContinuousClick = true;
}

void BuildActionButtons(Node& root) {
    // One above the aim's canvas, so that the buttons lie over it.
    AddCanvas(root, order::kControls + 1);
    auto& actions = root.Add<KQPfUIInteractableActions>();
    actions._pivot = AddSafeArea(root);
    AddHandButtons(actions);
    AddFurnitureButtons(actions);
    actions._parentTutorialHand = AddGroup(actions._pivot, "Hint");
}

void BuildAim(Node& root) {
    AddCanvas(root, order::kControls);
    auto& aim = root.Add<KQPfUIAim>();
    // The windows' panes lie on the layer that taps pass through, to what a customer holds in.
    aim._layerMaskForInteractable =
        Physics::kDefaultRaycastLayers | MaskOf(Physics::kIgnoreRaycastLayer);
    aim._layerMaskForPlaceFurture = MaskOf(TagName::LayerFurnitureInstallable);
    aim._pivot = AddGroup(root, "Pivot", at::Center({120, 120}));

    Image& halo =
        AddBox(aim._pivot, at::Center({44, 44}), color::kWhite.WithAlpha(0.75f), Box::kRound);
    // The stroke makes the halo an outline, with the dot below at its centre.
    halo.box->stroke = 3;
    halo.backings = {{.color = color::kInk.WithAlpha(0.5f), .grow = 1.5f}};
    aim._imgAim = AddBox(aim._pivot, at::Center({12, 12}), color::kWhite, Box::kRound);
    aim._imgAim->backings = {{.color = color::kInk, .grow = 2.5f}};

    aim._progressHolding = AddRing(aim._pivot, at::Fill());
    // Hidden until something is being held.
    aim._progressHolding->ShowObject(false, false);
}

}  // namespace

KQPfUIAim& AddAim(Node& parent) {
    return *Instantiate({"Aim", BuildAim}, &parent).Get<KQPfUIAim>();
}

KQPfUIInteractableActions& AddActionButtons(Node& parent) {
    return *Instantiate({"Actions", BuildActionButtons}, &parent).Get<KQPfUIInteractableActions>();
}

// No node or canvas is made here, so the parent must already have a canvas.
Joystick& AddWalkingStick(Node& parent) { return AddJoystick(parent, kStickPlace); }
