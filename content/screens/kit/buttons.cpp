/*
 * Builds the kit's buttons on one skeleton: a pivot that holds a normal and a disabled clickable.
 * Dress then adds a slab to each, lays one set of icon and texts over both, and adds a badge if
 * asked. Since that content belongs to the pivot, it is shared by both states and needs setting
 * only once. The check box, the selling button and the speed-up button are assembled from these
 * pieces, with their parts wired into the fields of their components.
 */
#include "content/screens/kit/buttons.h"

#include "game/effects/click_effects.h"

namespace kit {
namespace {

/// What a slab's rim and lip leave of it, less a little air.
constexpr Insets kFace{14, 16, 14, 7};

/// The pivot and the two clickable children, with no look yet.
template <class GameButton, class Clickable>
GameButton& AddSkeleton(Parent parent, const Placement& placement) {
    // `Clickable` is the type of the normal child only, which is how AddRepeatButton gets its
    // continuous press; the disabled child is a plain Button in both cases.
    auto& button = AddGroup(parent, "Button", placement).Add<GameButton>();
    Node& pivot = AddGroup(button, "Pivot");
    button._pivot = pivot;
    button._btnNormal = AddGroup(pivot, "Normal").Add<Clickable>();
    button._btnDisabled = AddGroup(pivot, "Disabled").Add<Button>();
    return button;
}

void AddTexts(SimpleButtonBase& button, Node& area, const ButtonLook& look) {
    // Ink serves as the outline on every tone, and so also on the grey of a disabled button.
    const Tone ground{.rim = color::kInk, .isPale = look.tone.isPale};
    const TextStyle title = style::kText.Sized(look.fontSize).On(ground).Wrapped();
    const bool twoLines = look.title && look.description;
    // The share of the height that the title takes: half beside a description, all of it when
    // alone, and none when there is only a description, which then gets the full area.
    const float split = twoLines ? 0.5f : look.title ? 1.0f : 0.0f;
    if (look.title) {
        button._textMainTitle = AddLabel(area, at::Rows(0, split), title);
        button.SetMainTitle(*look.title);
    }
    // A second description counts only beside a first one; given alone, it is dropped here.
    if (!look.description)
        return;
    Node& line = AddGroup(area, "Descriptions", at::Rows(split, 1));
    // The pale yellow sets the description apart from a title above it. On a pale tone, or with no
    // title, it keeps the title's style.
    const TextStyle note = twoLines && !ground.isPale ? title.Tinted(Color::Hex(0xfff0a8)) : title;
    button._textDescription1 = AddLabel(line, at::Columns(0, look.description2 ? 0.5f : 1), note);
    button.SetDescription1(*look.description);
    if (look.description2) {
        button._textDescription2 = AddLabel(line, at::Columns(0.5f, 1), note);
        button.SetDescription2(*look.description2);
    }
}

void AddFaceIcon(SimpleButtonBase& button, Node& face, const Placement& placement,
                 const ButtonLook& look) {
    const SpritePtr& sprite = look.icon->sprite;
    const bool isSymbol = sprite && sprite->texture->GetSampling().distanceField;
    Node& place = AddGroup(face, "IconPlace", placement);
    // The extra group exists to be measured, as the margin depends on the space the icon really
    // gets. In a place of 100 by 60 a symbol's margin is 9 and a picture's 1.8.
    const Vec2 size = RectOf(place).Size();
    const Placement inside = at::Fill(std::min(size.x, size.y) * (isSymbol ? 0.15f : 0.03f));
    button._icon = look.tone.isPale
                       ? AddIcon(place, inside, sprite, isSymbol ? color::kInk : color::kWhite)
                       : AddOutlinedIcon(place, inside, sprite);
}

void AddContent(SimpleButtonBase& button, const ButtonLook& look) {
    Node& face = AddGroup(button._pivot, "Face", at::Fill(kFace));
    const bool hasText = look.title || look.description;
    Placement texts = at::Fill();
    if (look.icon && !hasText) {
        AddFaceIcon(button, face, at::Fill(), look);
    } else if (look.icon && look.stacked) {
        const float split = look.title && look.description ? 0.5f : 0.66f;
        AddFaceIcon(button, face, at::Rows(0, split, {.top = 6}), look);
        texts = at::Rows(split, 1);
    } else if (look.icon) {
        // The icon's square is as high as the face, up to 96. A button 124 high has a face of 124
        // - 16 - 7 = 101, so the icon takes 4 to 100 and the text starts at 100.
        const float side = std::min(RectOf(face).Size().y, 96.0f);
        AddFaceIcon(button, face, at::LeftStrip(side, 4), look);
        texts = at::Fill({.left = side + 4, .right = 8});
    }
    if (hasText)
        AddTexts(button, AddGroup(face, "Texts", texts), look);
}

void Dress(SimpleButtonBase& button, const ButtonLook& look) {
    button.GetNode().Add<KQFXScaleUpDown>();
    // Pressing the normal child has to act on the whole pivot, or the slab would respond without
    // the icon and texts that lie beside it in the tree.
    button._btnNormal->_pressedPart = button._pivot;
    AddSlab(button._btnNormal, at::Fill(), look.tone, look.radius);
    AddSlab(button._btnDisabled, at::Fill(), tone::kGrey, look.radius);
    // Has to follow the slabs: the face is a later sibling of both clickables and so lies over
    // whichever is shown.
    AddContent(button, look);
    if (look.badge)
        button._badge = AddBadge(button._pivot);
}

}  // namespace

KQPfUISimpleButton& AddButton(Parent parent, const Placement& placement, const ButtonLook& look) {
    KQPfUISimpleButton& button = AddBareButton(parent, placement);
    Dress(button, look);
    return button;
}

KQPfUISimpleContinuousButton& AddRepeatButton(Parent parent, const Placement& placement,
                                              const ButtonLook& look) {
    auto& button = AddSkeleton<KQPfUISimpleContinuousButton, KQContinuousButton>(parent, placement);
    Dress(button, look);
    return button;
}

KQPfUISimpleButton& AddVideoButton(Parent parent, const Placement& placement, std::string title) {
    return AddButton(parent, placement,
                     {.title = std::move(title), .tone = tone::kBlue, .icon = Symbol::Video});
}

KQPfUISimpleButton& AddCloseButton(Parent parent, const Placement& placement) {
    return AddButton(parent, placement,
                     {.tone = tone::kRed, .icon = Symbol::Close, .radius = Box::kRound});
}

KQPfUISimpleButton& AddBareButton(Parent parent, const Placement& placement) {
    // No slabs, pressed part or scale effect are set, so a caller such as AddCheckBox has to
    // supply the look itself.
    return AddSkeleton<KQPfUISimpleButton, Button>(parent, placement);
}

KQPfUIBadge& AddBadge(Parent parent) {
    auto& badge = AddGroup(parent, "Badge", at::TopRight({48, 48}, {-12, -12})).Add<KQPfUIBadge>();
    Image& disc = AddBox(badge, at::Fill(), tone::kRed.face, Box::kRound);
    // The white backing covers the inner 4 of the red one's 6, which leaves a white ring with a
    // red edge 2 wide around the disc.
    disc.backings = {{.color = tone::kRed.rim, .grow = 6}, {.color = color::kWhite, .grow = 4}};
    badge._pivot = disc.GetNode();
    badge._textBadgeCount = AddLabel(disc, at::Fill(2), style::kText.Tinted(color::kWhite), "!");
    return badge;
}

KQPfUICheckButton& AddCheckBox(Parent parent, const Placement& placement,
                               std::string_view caption) {
    auto& check = AddGroup(parent, "CheckBox", placement).Add<KQPfUICheckButton>();
    KQPfUISimpleButton& button = AddBareButton(check);
    const float side = RectOf(check).Size().y;
    // The box is 16 less than the control's height and stands 8 in from the left. At a height of
    // 80 it spans 8 to 72, and the caption starts at 90.
    const Placement square = at::Left(Vec2{side - 16}, {8, 0});
    AddSlab(button._btnNormal, square, tone::kCream, 16);
    AddSlab(button._btnDisabled, square, tone::kGrey, 16);
    button._textMainTitle =
        AddLabel(button._pivot, at::Fill({.left = side + 10}), style::kText.Left().Wrapped());
    button.SetMainTitle(caption);

    check._mainButton = button;
    // Holds nothing, because the slab beneath already serves as the empty box; the checked group
    // covers that slab with a green one and a tick.
    check._rootNotChecked = AddGroup(button._pivot, "NotChecked", square);
    check._rootChecked = AddGroup(button._pivot, "Checked", square);
    check._centerPoint = check._rootChecked;
    const Image& face = AddSlab(check._rootChecked, at::Fill(), tone::kGreen, 16);
    AddOutlinedIcon(face, at::Fill(9), Symbol::Check, tone::kGreen.rim);
    return check;
}

KQPfUIButtonStartSelling& AddStartSellingButton(Parent parent, const Placement& placement,
                                                std::string title, Vec2 hideOffset) {
    auto& selling = AddGroup(parent, "StartSelling", placement).Add<KQPfUIButtonStartSelling>();
    // Position and scale get a node each, with the button inside both, so that sliding by the hide
    // offset and scaling do not disturb each other.
    selling._pivot = AddGroup(selling, "Pivot");
    selling._rootScale = AddGroup(selling._pivot, "Scale");
    selling._button =
        AddButton(selling._rootScale, at::Fill(),
                  {.title = std::move(title), .icon = Symbol::Play, .fontSize = 54, .radius = 40});
    selling._posButtonHideOffset = {hideOffset, 0};
    return selling;
}

KQPfUIButtonSpeedUp& AddSpeedUpButton(Parent parent, const Placement& placement) {
    auto& speed = AddGroup(parent, "SpeedUp", placement).Add<KQPfUIButtonSpeedUp>();
    Node& pivot = AddGroup(speed, "Pivot");
    speed._pivot = pivot;
    speed._spriteSpeed1X = Icon(Symbol::Play);
    speed._spriteSpeed2X = Icon(Symbol::FastForward);
    speed._textTitle = AddLabel(pivot, at::TopStrip(40, -84, -40), style::kHudNote);
    speed._textValue1 = AddLabel(pivot, at::TopStrip(40, -44, -40), style::kHudNote);

    // Stands 8 above the button, stretched to its width plus 20. The height fits the two choices
    // exactly: 12 + 100 + 8 + 100 + 12 = 232, so a change to either button's height or inset needs
    // a change here.
    Image& choices =
        AddPlate(pivot, {anchor::kTopLeft, anchor::kTopRight, anchor::kBottom, {0, 8}, {20, 232}});
    // The plate takes touches itself, so a tap in the gap between the two choices does not reach
    // what lies behind.
    choices.catchesTouches = true;
    speed._rootSpeedButton = choices.GetNode();
    // A title is given so that AddTexts makes a title label on each choice; without one there
    // would be no label to write the speed into.
    const ButtonLook choice{.title = "", .tone = tone::kCream};
    speed._btnSpeedUpX2 = AddButton(choices, at::TopStrip(100, 12, 10), choice);
    speed._btnSpeedUpX1 = AddButton(choices, at::BottomStrip(100, 12, 10), choice);
    speed._btnSelf = AddButton(pivot, at::Fill(), {.tone = tone::kOrange, .icon = Symbol::Play});
    return speed;
}

}  // namespace kit
