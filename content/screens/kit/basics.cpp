/*
 * Supplies the basic builders of the kit: canvases, groups, rows and columns, labels, icons, and
 * the boxes that panels, cards and slabs are made of. Nearly everything passes through AddGroup,
 * which makes a named rectangle, and the builder then adds one component to it and styles that.
 * Richer pieces are a plain box with other backings, and those are listed from the rearmost
 * forward. Some builders read a rectangle's size while building, so parents have to be sized
 * before their children are added.
 */
#include "content/screens/kit/basics.h"

#include "engine/core/localization.h"
#include "game/ui/kit/layout/safe_area.h"
#include "game/ui/kit/title_band.h"

namespace kit {
namespace {

constexpr float kPanelRadius = 48;
constexpr float kOutlineWidth = 0.085f;  // In font sizes, as is its drop.
constexpr float kOutlineDrop = 0.055f;

Node& AddLine(Parent parent, const Placement& placement, LinearLayout::Settings layout, Axis axis) {
    Node& line = AddGroup(parent, axis == Axis::Horizontal ? "Row" : "Column", placement);
    // Overwrites whatever axis the caller's settings carry, so AddRow and AddColumn alone decide
    // the direction.
    layout.axis = axis;
    line.Add<LinearLayout>(layout);
    return line;
}

LinearLayout::Settings Even(float spacing) {
    return {.spacing = spacing, .shareLength = true, .fillBreadth = true};
}

/// Puts an icon at the left end of `line`, as high as that is. Returns where the text may start.
float AddLeadingIcon(Node& line, const Icon& icon, Color tint) {
    const float side = RectOf(line).Size().y;
    const bool isSymbol = icon.sprite && icon.sprite->texture->GetSampling().distanceField;
    AddIcon(line, at::LeftStrip(side, 0, side * (isSymbol ? 0.16f : 0.06f)), icon,
            isSymbol ? tint : color::kWhite);
    return side + 8;
}

}  // namespace

std::string Term(std::string_view key) { return std::string(GetLocalization().Translate(key)); }

Canvas& AddCanvas(Node& root, int sortOrder) {
    auto& canvas = root.Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

Node& AddWorldCanvas(Parent parent, Vec2 size, float width, const Pose& pose) {
    // One uniform scale turns units into metres, and it applies inside `pose`. A size of 800 by
    // 400 with a width of 2 gives a scale of 0.0025, so the canvas is 1 metre high. `size.x` must
    // not be zero.
    Node& node = parent.node.AddChild("Canvas", pose * Pose{.scale = Vec3{width / size.x}});
    node.Add<Canvas>(Canvas::Space::World).GetRect().SetSize(size);
    return node;
}

Node& AddGroup(Parent parent, std::string name, const Placement& placement) {
    return AddRect(parent.node, std::move(name), placement).GetNode();
}

Node& AddSafeArea(Parent parent) {
    return AddGroup(parent, "SafeArea").Add<KQUISafeArea>().GetNode();
}

Node& AddRow(Parent parent, const Placement& placement, LinearLayout::Settings layout) {
    return AddLine(parent, placement, layout, Axis::Horizontal);
}

Node& AddColumn(Parent parent, const Placement& placement, LinearLayout::Settings layout) {
    return AddLine(parent, placement, layout, Axis::Vertical);
}

Node& AddEvenRow(Parent parent, const Placement& placement, float spacing) {
    return AddRow(parent, placement, Even(spacing));
}

Node& AddEvenColumn(Parent parent, const Placement& placement, float spacing) {
    return AddColumn(parent, placement, Even(spacing));
}

Label& AddLabel(Parent parent, const Placement& placement, const TextStyle& style,
                std::string_view text) {
    auto& label = AddGroup(parent, "Label", placement).Add<Label>();
    ApplyStyle(label, style);
    label.SetText(text);
    return label;
}

void ApplyStyle(Label& label, const TextStyle& style) {
    // Replaces the whole format, so anything set on the label's format earlier is lost. The
    // smallest size is capped at the style's own, which keeps the minimum from exceeding the
    // maximum for very small text.
    label.format = {.fontSize = style.size,
                    .minFontSize = std::min(style.size, kSmallestText),
                    .align = style.align,
                    .verticalAlign = style.verticalAlign,
                    .wrap = style.wraps};
    label.SetColor(style.color);
    // Cleared first, so that restyling a label with a style that has no outline removes the old
    // one.
    label.backings.clear();
    // Two copies of the outline, one lowered and one centred, make it heavier underneath. At size
    // 40 each is 3.4 wide and the lower one drops by 2.2.
    if (style.outline.a > 0)
        label.backings = {{style.outline, {0, -kOutlineDrop}, kOutlineWidth},
                          {style.outline, {0, 0}, kOutlineWidth}};
}

Image& AddIcon(Parent parent, const Placement& placement, const Icon& icon, Color tint) {
    auto& image = AddGroup(parent, "Icon", placement).Add<Image>();
    image.SetSprite(icon);
    image.SetColor(tint);
    return image;
}

Image& AddOutlinedIcon(Parent parent, const Placement& placement, const Icon& icon, Color outline) {
    Image& image = AddIcon(parent, placement, icon);
    const Vec2 size = image.GetRect().Size();
    // The outline grows with the icon's shorter side but stays between 2.5 and 7. A 46 by 46 icon
    // gets 3.22, one of 20 is raised to 2.5, and one of 120 is held at 7.
    const float width = Clamp(std::min(size.x, size.y) * 0.07f, 2.5f, 7);
    image.backings = {{outline, {0, -width * 0.6f}, width}, {outline, {0, 0}, width}};
    return image;
}

Image& AddBox(Parent parent, const Placement& placement, Color color, float radius) {
    auto& image = AddGroup(parent, "Box", placement).Add<Image>();
    image.box = {.radius = radius};
    image.SetColor(color);
    return image;
}

Image& AddPanel(Parent parent, const Placement& placement) {
    Image& panel = AddBox(parent, placement, color::kPanel, kPanelRadius);
    panel.GetNode().SetName("Panel");
    panel.catchesTouches = true;
    panel.backings = {{.color = color::kShadow, .offset = {0, -26}, .grow = 4, .softness = 64},
                      {.color = color::kLine, .offset = {0, -14}}};
    return panel;
}

Label& AddTitleBand(Parent panel, std::string_view title, const Tone& tone, float height) {
    // Reaches 1 past the panel's edges so that no cream line shows around the band. The box set
    // below then takes the panel's radius at the top and square corners at the bottom.
    Image& band = AddBox(panel, at::TopStrip(height, -1, -1), tone.face);
    band.GetNode().Add<TitleBand>();
    band.box = {.radius = kPanelRadius, .bottomRadius = 0};
    band.bottomTint = {1, 0.94f, 0.9f};
    AddBox(band, at::BottomStrip(8, -7, 0.5f), tone.lip);
    const float margin = height * 0.6f;
    return AddLabel(band, at::Fill(margin, 0), style::kText.Sized(height / 2).On(tone), title);
}

Image& AddCard(Parent parent, const Placement& placement, Color color) {
    Image& card = AddBox(parent, placement, color, 26);
    card.backings = {{.color = color::kLine, .offset = {0, -5}, .grow = 2},
                     {.color = color::kLine, .grow = 2}};
    return card;
}

Image& AddWell(Parent parent, const Placement& placement, float radius) {
    Image& well = AddBox(parent, placement, color::kWell, radius);
    // The line is shifted up, where a card's is shifted down, and that makes the well look sunk
    // instead of raised.
    well.backings = {{.color = color::kLine, .offset = {0, 4}}};
    return well;
}

Image& AddPlate(Parent parent, const Placement& placement, float radius) {
    return AddBox(parent, placement, color::kPlate, radius);
}

Image& AddSlab(Parent parent, const Placement& placement, const Tone& tone, float radius) {
    constexpr float kRim = 3;
    constexpr float kLip = 9;
    Node& whole = AddGroup(parent, "Slab", placement);
    // The rim and lip are backings drawn outside the face, so the face is inset to keep them
    // within the placement: 3 on three sides and 12 at the bottom. A slab 100 high has a face 85
    // high. Callers get this face, not the outer group, so their content is centred on the visible
    // surface.
    Image& face = AddBox(whole, at::Fill({kRim, kRim + kLip, kRim, kRim}), tone.face, radius);
    face.bottomTint = Color::White().Shaded(tone.isPale ? 0.98f : 0.93f);
    face.backings = {{color::kShadow.WithAlpha(0.22f), {0, -kLip - 5}, kRim, 10},
                     {tone.rim, {0, -kLip}, kRim},
                     {tone.rim, {0, 0}, kRim},
                     {tone.lip, {0, -kLip}}};
    if (!tone.isPale) {
        // White at the top that fades to nothing at the bottom. The radius shrinks by the same 5
        // as the inset, which keeps the corners parallel to the face's.
        Image& gloss = AddBox(face, at::Fill(5), color::kWhite.WithAlpha(0.24f), radius - 5);
        gloss.bottomTint = color::kWhite.WithAlpha(0);
    }
    return face;
}

Image& AddBlocker(Parent parent, Color color) {
    Image& blocker = AddBox(parent, at::Fill(), color);
    blocker.GetNode().SetName("Blocker");
    blocker.catchesTouches = true;
    return blocker;
}

Label& AddTag(Parent parent, const Placement& placement, const Tone& tone, std::string_view text) {
    Image& pill = AddBox(parent, placement, tone.face, Box::kRound);
    pill.backings = {{.color = tone.rim, .grow = 2.5f}};
    return AddLabel(pill, at::Fill(8, 0), style::kNote.On(tone), text);
}

Label& AddStat(Parent parent, const Placement& placement, std::string_view caption,
               const Icon& icon) {
    Node& line = AddGroup(parent, "Stat", placement);
    const float start = icon.sprite ? AddLeadingIcon(line, icon, color::kSoftInk) : 0;
    AddLabel(line, at::Columns(0, 0.66f, {.left = start}),
             style::kText.Tinted(color::kSoftInk).Left(), caption);
    return AddLabel(line, at::Columns(0.66f, 1), style::kText.Sized(40).Right());
}

Label& AddAmount(Parent parent, const Placement& placement, const Icon& icon,
                 const TextStyle& style, std::string_view text) {
    Node& pair = AddGroup(parent, "Amount", placement);
    // Unlike AddStat, this reserves the icon's width even when the icon has no sprite. A symbol
    // takes the text's colour.
    const float start = AddLeadingIcon(pair, icon, style.color);
    return AddLabel(pair, at::Fill({.left = start}), style.Left(), text);
}

// Adds a RectTransform if the node has none, so a call can change the node as well as read it.
RectTransform& RectOf(Parent node) { return node.node.GetOrAdd<RectTransform>(); }

}  // namespace kit
