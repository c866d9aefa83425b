/*
 * Assembles the kit's input controls. An Add function typically makes a node at the given
 * placement, adds the control's component to it, builds the pictures and labels beneath, and hands
 * them to the component's fields. Dropdown options, radio buttons and list rows are not built at
 * once but stored as functions that each dress one root node. Some code here measures the
 * rectangles it has just placed, so a parent needs its size beforehand.
 */
#include "content/screens/kit/inputs.h"

#include "content/screens/kit/buttons.h"

namespace kit {
namespace {

constexpr float kListPadding = 18;

Image& AddKnob(Parent parent, const Placement& placement, Color rim) {
    Image& knob = AddBox(parent, placement, color::kWhite, Box::kRound);
    knob.bottomTint = color::kPanel;
    // Two backings in the rim colour, the first 4 lower, make the edge thicker at the bottom: 7
    // units there against 3 at the top.
    knob.backings = {{rim, {0, -4}, 3}, {rim, {0, 0}, 3}};
    return knob;
}

Image& AddGroove(Parent parent, const Placement& placement, const Tone& tone) {
    Image& groove = AddBox(parent, placement, tone.face, Box::kRound);
    groove.backings = {{.color = tone.rim, .grow = 3}};
    return groove;
}

void BuildOption(Node& root) {
    // The width stays 0 here, as the popup list's layout is set to fill its breadth with the
    // options.
    RectOf(root).SetSize({0, 88});
    root.Add<Button>();
    AddLabel(root, at::Fill(28, 0), style::kText.Left());
}

KQPfUIRadioButtonGroupButton& AddRadioButton(Node& root, Vec2 size, const ButtonLook& look) {
    RectOf(root).SetSize(size);
    auto& radio = root.Add<KQPfUIRadioButtonGroupButton>();
    radio._mainButton = AddButton(root, at::Fill(), look);
    return radio;
}

void BuildRadioButton(Node& root, const RadioLook& look) {
    ButtonLook face{.tone = tone::kCream, .stacked = look.stacked, .fontSize = 36, .radius = 24};
    if (look.titles)
        face.title = "";
    if (look.icons)
        face.icon = Icon{};
    auto& radio = AddRadioButton(root, look.buttonSize, face);
    // Paler than a button of that tone, so that ink reads on it.
    const Tone lit{Lerp(look.tone.face, color::kWhite, 0.45f), look.tone.face, look.tone.rim};
    radio._rootChecked = AddGroup(radio._mainButton->_btnNormal, "Checked");
    AddSlab(radio._rootChecked, at::Fill(), lit, face.radius);
    // A point 12 below the button. The group's mark is 10 high, so centred there it covers 7 to 17
    // below, within the 20 units that callers keep free.
    radio._indicatorOnSelectionPoint = AddGroup(root, "Mark", at::Bottom({0, 0}, {0, -12}));
}

template <class View>
View& AddScrolling(Parent parent, const Placement& placement, Axis axis) {
    auto& view = AddGroup(parent, "Scroll", placement).Add<View>(axis);
    const Placement edge =
        axis == Axis::Vertical ? at::RightStrip(8, 4, 22) : at::BottomStrip(8, 3, 22);
    Node& rail = AddGroup(view, "Rail", edge);
    view._thumb = AddBox(rail, at::Fill(), color::kSoftInk.WithAlpha(0.55f), Box::kRound).GetRect();
    return view;
}

}  // namespace

Slider& AddSlider(Parent parent, const Placement& placement, const Tone& tone) {
    constexpr float kKnob = 64;
    auto& slider = AddGroup(parent, "Slider", placement).Add<Slider>();
    // The groove is one knob narrower than the slider, 32 at each end, so a knob centred on either
    // end of it stays inside: a width of 400 gives a groove of 336, from 32 to 368.
    const Placement track{anchor::kLeft, anchor::kRight, anchor::kCenter, {0, 0}, {-kKnob, 26}};
    Image& groove = AddGroove(slider, track, {.face = color::kWell, .rim = tone::kCream.rim});
    slider._fill = AddGroove(groove, at::Fill(), tone).GetRect();
    Image& knob = AddKnob(groove, at::Center(Vec2{kKnob}), tone.rim);
    AddBox(knob, at::Fill(18), tone.face, Box::kRound);
    slider._handle = knob.GetRect();
    return slider;
}

KQUISimpleToggle& AddSwitch(Parent parent, const Placement& placement) {
    Node& root = AddGroup(parent, "Switch", placement);
    root.Add<Button>();
    auto& toggle = root.Add<KQUISimpleToggle>();
    Image& ground = AddBox(root, at::Fill(6, 8), color::kWell, Box::kRound);
    // Measured from the ground, so the switch needs its height when it is built. At kSwitchSize
    // the ground is 156 by 72 and the knob 56.
    const Vec2 knob{ground.GetRect().Size().y - 16};
    toggle._imageBackground = ground;
    toggle._imageFrameOff = AddGroove(ground, at::Fill(), tone::kGrey);
    toggle._imageFrameOn = AddGroove(ground, at::Fill(), tone::kGreen);
    toggle._imageHandleOff = AddKnob(ground, at::Left(knob, {9, 2}), tone::kGrey.rim);
    toggle._imageHandleOn = AddKnob(ground, at::Right(knob, {9, 2}), tone::kGreen.rim);
    AddIcon(toggle._imageFrameOn, at::Left(knob * 0.7f, {22, 0}), Symbol::Check);
    // Comes last, when the frames and handles are all assigned; a new switch starts on.
    toggle.SetToggleOn(true);
    return toggle;
}

KQUISimpleTrippleToggle& AddTripleSwitch(Parent parent, const Placement& placement) {
    Node& root = AddGroup(parent, "TripleSwitch", placement);
    root.Add<Button>();
    auto& toggle = root.Add<KQUISimpleTrippleToggle>();
    Image& ground = AddBox(root, at::Fill(6, 8), color::kWell, Box::kRound);
    toggle._imageBackground = ground;
    toggle._imageFrame = AddGroove(ground, at::Fill(), tone::kGrey);
    // All three start at the left, so they are one, two and three thirds of the same bar rather
    // than three separate cells.
    toggle._imageHandle1 = AddGroove(ground, at::Columns(0, 1.0f / 3), tone::kGreen);
    toggle._imageHandle2 = AddGroove(ground, at::Columns(0, 2.0f / 3), tone::kGreen);
    toggle._imageHandle3 = AddGroove(ground, at::Fill(), tone::kGreen);
    toggle._textCustom = AddLabel(ground, at::Fill(20, 0), style::kHud.Sized(38));
    return toggle;
}

TextField& AddTextField(Parent parent, const Placement& placement, std::string_view placeholder) {
    auto& field = AddCard(parent, placement).GetNode().Add<TextField>();
    // The mask cuts text that is longer than the field, 24 in from its sides. Label and
    // placeholder share the same place in it.
    const auto& window = AddGroup(field, "Window", at::Fill(24, 0)).Add<RectMask>();
    field._label = AddLabel(window, at::Fill(), style::kText.Left());
    field._placeholder =
        AddLabel(window, at::Fill(), style::kText.Left().Tinted(tone::kCream.rim), placeholder)
            .GetNode();
    return field;
}

Dropdown& AddDropdown(Parent parent, const Placement& placement) {
    auto& dropdown = AddCard(parent, placement).GetNode().Add<Dropdown>();
    // The arrow takes 24 to 64 from the right, so 76 leaves a gap of 12 between it and a long
    // caption.
    dropdown._caption =
        AddLabel(dropdown, at::Fill({.left = 28, .right = 76}), style::kText.Left());
    AddIcon(dropdown, at::Right({40, 40}, {24, 0}), Symbol::Down, color::kSoftInk);

    Node& popup = dropdown.GetNode().AddChild("Popup");
    popup.SetActive(false);
    AddCanvas(popup, order::kTutorial);
    dropdown._popup = popup.Add<Button>();
    // Pinned puts the pivot at the top, so the list grows downwards as its layout fits the length
    // to the options; its size starts at zero.
    Image& list = AddCard(popup, at::Pinned(anchor::kTop, {0, 0}));
    list.GetNode().Add<LinearLayout>(
        LinearLayout::Settings{.axis = Axis::Vertical, .fillBreadth = true, .fitLength = true});
    dropdown._list = list.GetRect();
    dropdown._optionTemplate = {"Option", BuildOption};
    return dropdown;
}

void DressToggle(Toggle& toggle) {
    const Image& face = AddSlab(toggle, at::Fill(8), tone::kCream, 16);
    // Only the check mark is handed over as the toggle's graphic; the slab under it is not.
    toggle._graphic = AddIcon(face, at::Fill(8), Symbol::Check, color::kGain);
}

KQPfUIRadioButtonGroup& AddRadioGroup(Parent parent, const Placement& placement,
                                      const RadioLook& look) {
    auto& group = AddGroup(parent, "RadioGroup", placement).Add<KQPfUIRadioButtonGroup>();
    group._rootPool = AddGroup(group, "Spare");
    group._rootRadioButton = AddRow(group, at::Fill(), {.spacing = 12, .align = look.align});
    group._indicatorOnSelected =
        AddBox(group, at::Center({72, 10}), look.tone.lip, Box::kRound).GetNode();
    // The look is captured by value, as the stored function can run after this call, when a look
    // passed as a temporary is gone.
    group._prefabRadioButton = {"Radio", [look](Node& root) { BuildRadioButton(root, look); }};
    group._prefabPlusButton = {"Plus", [height = look.buttonSize.y](Node& root) {
                                   AddRadioButton(root, {kIconButtonSize.x, height},
                                                  {.icon = Symbol::Plus, .radius = 24});
                               }};
    return group;
}

constexpr float kIdleStickAlpha = 0.45f;

Joystick& AddJoystick(Parent parent, const Placement& placement) {
    auto& stick = AddGroup(parent, "Joystick", placement).Add<Joystick>();
    // Faint until touched, so that the till's screen or a box on the floor shows through it.
    stick._look = stick.GetNode().Add<CanvasGroup>();
    stick._idleAlpha = kIdleStickAlpha;
    Image& ring = AddBox(stick, at::Center({290, 290}), color::kPlate.WithAlpha(0.3f), Box::kRound);
    const Color faint = color::kWhite.WithAlpha(0.65f);
    AddBox(ring, at::Fill(), faint, Box::kRound).box->stroke = 6;
    // A side less the centre is half a unit, so times 218 puts each arrow 109 from the middle,
    // between the knob's radius of 62 and the ring's of 145. For the top, (0.5, 1) less (0.5, 0.5)
    // gives (0, 109).
    for (const auto& [side, symbol] : {std::pair{anchor::kTop, Symbol::Up},
                                       {anchor::kBottom, Symbol::Down},
                                       {anchor::kLeft, Symbol::Left},
                                       {anchor::kRight, Symbol::Right}})
        AddIcon(ring, at::Center({36, 36}, (side - anchor::kCenter) * 218.0f), symbol, faint);
    stick._ring = ring.GetRect();
    stick._handle = AddKnob(ring, at::Center({124, 124}), color::kInk.WithAlpha(0.6f)).GetRect();
    return stick;
}

ScrollView& AddScrollView(Parent parent, const Placement& placement, Axis axis) {
    return AddScrolling<ScrollView>(parent, placement, axis);
}

ListView& AddList(Parent parent, const Placement& placement, Axis axis) {
    auto& list = AddScrolling<ListView>(parent, placement, axis);
    list._spacing = kListPadding;
    // Set before any AddRowTemplate call, which subtracts this padding from the breadth of the
    // rows.
    list._padding = Insets::All(kListPadding);
    return list;
}

void AddRowTemplate(ListView& list, std::string name, float length,
                    std::function<void(Node& row)> build) {
    // At its real size from the start, as some builders measure their place.
    Vec2 size = list.GetRect().Size() - list._padding.Total();
    // Only the entry along the axis is replaced. A vertical list of 600 by 900 with padding of 18
    // leaves 564 by 864, and a length of 120 makes rows of 564 by 120.
    size[IndexOf(list.GetAxis())] = length;
    // The size is worked out now and stored with the function, so the list must have its final
    // breadth by this call.
    list._rowTemplates.push_back({std::move(name), [size, build = std::move(build)](Node& row) {
                                      RectOf(row).SetSize(size);
                                      build(row);
                                  }});
}

}  // namespace kit
