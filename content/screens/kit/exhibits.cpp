/*
 * Registers ten sample scenes under "Kit/" names, showing the kit's widgets with typical values. A
 * scene has a function that puts nodes under a root, a function that then sets the state of live
 * components or brings up boxes from the object pool, or both. The two share no variables: the
 * second finds what the first made by searching the root for component types, so widgets must be
 * built before their scene is prepared. Small helpers fill the columns, and the sample list serves
 * both the controls and the phone.
 */
#include "content/screens/kit/kit.h"
#include "engine/core/text_format.h"
#include "engine/mesh/shapes.h"
#include "engine/render/exhibit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_particles.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/core/util/util_mesh.h"
#include "game/effects/ornaments.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/bars/gradient_makers.h"
#include "game/ui/kit/layout/layout_helper.h"
#include "game/ui/kit/layout/layouts.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/kit/popups/confirm_dialog.h"
#include "game/ui/kit/popups/pending_circle.h"

namespace {

using namespace kit;
using TabType = KQTabMenuItemType;

// Fills three rows of the column that BuildControls passes in. The rows give a width of 0 because
// that column sets fillBreadth, which leaves the width to the column; their heights do count and
// must fit, as worked out there.
void AddSampleButtons(Node& column) {
    Node& answers = AddEvenRow(column, at::Size({0, 112}));
    AddButton(answers, at::Size({250, 112}), {.title = "YES", .badge = true});
    AddButton(answers, at::Size({250, 112}), {.title = "NO", .tone = tone::kRed});
    // Disabled through the returned reference, since ButtonLook has no field for it; this is what
    // shows the grey look.
    AddButton(answers, at::Size({250, 112}), {.title = "Sold out"}).SetEnabled(false);

    Node& offers = AddEvenRow(column, at::Size({0, 128}));
    AddVideoButton(offers, at::Size({400, 128}), "Free hire");
    AddButton(offers, at::Size({400, 128}),
              {.title = "Upgrade",
               .tone = tone::kOrange,
               .icon = emoji::kMoney,
               .description = "$1,250"});

    Node& small = AddRow(column, at::Size({0, 150}));
    AddRepeatButton(small, at::Size(kIconButtonSize), {.tone = tone::kRed, .icon = Symbol::Minus});
    AddRepeatButton(small, at::Size(kIconButtonSize), {.icon = Symbol::Plus});
    AddButton(small, at::Size(kIconButtonSize),
              {.title = "7", .tone = tone::kCream, .fontSize = 60});
    AddButton(small, at::Size(kIconButtonSize), {.tone = tone::kTeal, .icon = Symbol::Gear});
    AddButton(small, at::Size({150, 150}),
              {.title = "Orders", .tone = tone::kPurple, .icon = "📱", .stacked = true});
    AddSpeedUpButton(small, at::Size(kIconButtonSize));
}

// Adds four more rows to the same column, below the buttons. Values are set straight on the
// returned components, except for the radio group, whose buttons are filled in by PrepareControls.
void AddSampleInputs(Node& column) {
    Node& switches = AddRow(column, at::Size({0, 88}));
    AddSwitch(switches, at::Size(kSwitchSize));
    AddSwitch(switches, at::Size(kSwitchSize)).SetToggleOn(false);
    auto& quality = AddTripleSwitch(switches, at::Size({320, 88}));
    quality.SetToggleNumber(1);
    quality.SetCustomText("Medium");
    // Here the component is put on a plain group first and gets its look from DressToggle
    // afterwards, unlike the switches above, which come complete from one call.
    auto& toggle = AddGroup(switches, "Toggle", at::Size({88, 88})).Add<Toggle>();
    DressToggle(toggle);
    toggle.SetOn(true);

    Node& checks = AddEvenRow(column, at::Size({0, 88}));
    AddCheckBox(checks, at::Size({400, 88}), "Boost my XP").SetChecked(true);
    AddSlider(checks, at::Size({400, 88})).SetValue(0.6f);

    Node& fields = AddEvenRow(column, at::Size({0, 88}));
    AddTextField(fields, at::Size({400, 88}), "Name your truck");
    AddDropdown(fields, at::Size({400, 88})).SetOptions({"Maple Park", "Gull Harbour"});
    AddRadioGroup(column, at::Size({0, 104}), {.buttonSize = {300, 104}, .icons = true});
}

// Three rows of meters for the right column. The star rating and the gauge's gradient and record
// are left to PrepareControls.
void AddSampleMeters(Node& column) {
    Node& counters = AddRow(column, at::Size({0, 88}), {.spacing = 48});
    AddCounter(counters, at::Size(kCounterSize), emoji::kMoney, true).SetMoney(1250);
    AddCounter(counters, at::Size({220, 72}), emoji::kEnergy).SetMoney(120);
    AddTag(counters, at::Size({110, 48}), tone::kPurple, "LV 3");

    Node& bars = AddRow(column, at::Size({0, 110}), {.spacing = 36});
    auto& bar = AddBar(bars, at::Size({300, 44}), {.icon = emoji::kStar});
    bar.SetValue(0.7f, false);
    // The caption is free text and does not follow the value, so the two must be kept in step by
    // hand: 0.7 goes with "70 / 100".
    bar.SetCustomText("70 / 100");
    auto& masked =
        AddMaskBar(bars, at::Size({260, 44}), {.tone = tone::kBlue, .second = tone::kYellow});
    // The second value is the larger one, 0.65 against 0.4, so that the yellow part has a stretch
    // of its own beyond the blue.
    masked.SetValue(0.4f, false);
    masked.SetSecondValue(0.65f, false);
    AddRing(bars, at::Size({110, 110}), {.tone = tone::kOrange, .labels = 0, .icon = "🔥"})
        .SetValue(0.7f, false);

    Node& ratings = AddRow(column, at::Size({0, 80}), {.spacing = 36});
    AddStars(ratings, at::Size({400, 80}));
    AddGauge(ratings, at::Size({330, 44}), 1).SetValue(0.3f);
}

// Builds one list row; AddSampleList passes it on as the template. The texts keep clear of both
// sides: the picture's well ends at 16 + 104 = 120 and they start at 140, while the button takes
// 220 + 16 = 236 from the right and they stop at 260.
void BuildSampleRow(Node& row) {
    Image& card = AddCard(row);
    AddIcon(AddWell(card, at::Left({104, 100}, {16, -2}), 20), at::Fill(10), "🌭");
    AddLabel(card, at::Rows(0.08f, 0.56f, {.left = 140, .right = 260}),
             style::kHeading.Sized(42).Left(), "Classic Hot Dog");
    AddLabel(card, at::Rows(0.54f, 0.9f, {.left = 140, .right = 260}), style::kNote.Left(),
             "Bun, sausage and <#d63a30>ketchup</color>");
    AddButton(card, at::Right({220, 100}, {16, 0}), {.title = "$4.5", .icon = emoji::kMoney});
}

void AddSampleList(Parent parent, const Placement& placement) {
    ListView& list = AddList(AddWell(parent, placement), at::Fill());
    // The template comes before Initialize, because the callback given there takes its rows from
    // the list. It ignores the index, so the 12 rows all look the same.
    AddRowTemplate(list, "Row", 136, BuildSampleRow);
    list.Initialize(12, {list, [](ListView& view, int) { return view.TakeRow(); }});
}

// Puts the panel together from two columns. Insets run left, bottom, right, top, so both columns
// are 900 - 60 = 840 wide and 1000 - 148 = 852 high, starting 32 below the title band of 96.
void BuildControls(Node& root) {
    AddCanvas(root, order::kDialog);
    AddBlocker(root);
    Image& panel = AddPanel(root, at::Center({1800, 1000}));
    AddTitleBand(panel, "Every control", tone::kOrange, 96);
    AddCloseButton(panel);
    // With 14 between items, the left column's seven rows take 758 + 84 = 842 of the 852 units,
    // and the right column's five items take 778 + 56 = 834. A new row or a taller one needs room
    // made for it first.
    const LinearLayout::Settings stack{.spacing = 14, .align = anchor::kTop, .fillBreadth = true};
    Node& left = AddColumn(panel, at::Columns(0, 0.5f, {40, 20, 20, 128}), stack);
    AddSampleButtons(left);
    AddSampleInputs(left);
    Node& right = AddColumn(panel, at::Columns(0.5f, 1, {20, 20, 40, 128}), stack);
    AddSampleMeters(right);
    AddStat(right, at::Size({0, 60}), "Customers served", "😋").SetText("48");
    AddSampleList(right, at::Size({840, 440}));
}

// Sets what BuildControls leaves open. The lookups go by component type and their results are
// dereferenced without a test, so taking one of these widgets out of the build means taking its
// lines out here too.
void PrepareControls(Node& root) {
    root.GetInChildren<KQPfUIBadge>()->ShowBadge(true);
    root.GetInChildren<KQPfUIStarProgress>()->ShowProgress(3.4f, 0);

    auto& radios = *root.GetInChildren<KQPfUIRadioButtonGroup>();
    // The count comes first, because the texts, icons and selection below address buttons by
    // index, here 0 and 1.
    radios.SetTotalRadioButtonCount(2, true);
    radios.SetRadioButtonText(0, "Top Dog");
    radios.SetRadioButtonIcon(0, Icon("🌭"));
    radios.SetRadioButtonText(1, "Taco Loco");
    radios.SetRadioButtonIcon(1, Icon("🌮"));
    radios.SetSelectedButtonIndex(0, false);

    auto& gauge = *root.GetInChildren<KQPfUIProgressBar>();
    // Stops are pairs of a position and a colour: red at the start of the gauge, yellow at 0.7 of
    // it.
    gauge.MakeBackgroundGradient({{{0, tone::kRed.face}, {0.7f, tone::kYellow.face}}});
    // One slot makes index 0 usable for the record below. The mark at 0.85 lies well past the
    // gauge's value of 0.3, so the two can be told apart.
    gauge.SetRecordSlotCount(1);
    gauge.SetRecordValue(0, 0.85f);
}

// Lays out a phone with two levels of tabs: a column at the left of the page picks the section,
// and a row over the rest picks a part of it. PreparePhone sets the states of the tabs.
void BuildPhone(Node& root) {
    AddCanvas(root, order::kPhone);
    AddBlocker(root);
    const PhoneFrame frame = AddPhone(root, tone::kTeal);
    AddLabel(frame.appBar, at::LeftStrip(600, 16), style::kHeading.Sized(60).On(tone::kTeal).Left(),
             "My Business");
    // Offsets count from the right edge of the app bar: the close button covers 0 to 96, the
    // energy counter 140 to 360, and the money counter starts at 400. Widening one means moving
    // those to its left.
    AddCounter(frame.appBar, at::Right(kCounterSize, {400, 0}), emoji::kMoney).SetMoney(300);
    AddCounter(frame.appBar, at::Right({220, 72}, {140, 0}), emoji::kEnergy).SetMoney(120);
    AddCloseButton(frame.appBar, at::Right({96, 102}));

    AddTabBar(frame.page, at::LeftStrip(220),
              {{TabType::Garage_Main_StockUp, "📦"},
               {TabType::Garage_Main_TruckManagement, "🚚"},
               {TabType::Garage_Main_BranchManagement, "🏙️"},
               {TabType::Garage_Main_CrewManagement, "😀"},
               {TabType::Garage_Main_Bank, "🏦"}},
              {.axis = Axis::Vertical, .tone = tone::kTeal});
    // Starts at 244, which leaves 24 beside the tab column of 220. The list below likewise starts
    // 24 under the tab row of 88 and ends 20 above the button of 130.
    Node& page = AddGroup(frame.page, "Page", at::Fill({.left = 244}));
    AddTabBar(page, at::TopStrip(88),
              {{TabType::Garage_Main_TruckManagement_License},
               {TabType::Garage_Main_TruckManagement_MenuPrice},
               {TabType::Garage_Main_TruckManagement_Upgrade}});
    AddSampleList(page, at::Fill({.bottom = 150, .top = 112}));
    AddStartSellingButton(page, at::BottomRight({480, 130}), "Start selling");
}

void PreparePhone(Node& root) {
    // Takes the column and the row alike, so active, badged and locked tabs can be seen in both
    // looks.
    for (KQPfUITabMenuControl* bar : root.GetAllInChildren<KQPfUITabMenuControl>()) {
        bar->SetActiveMenuItem(1, false);
        bar->ShowTabMenuItemBadge(0, true);
        bar->LockTabMenuItem(2, true);
        bar->ShowTabMenuItemUpgradeText(3, true);
    }
    // The button stays hidden without this call, so the phone would show an empty space under the
    // list.
    root.GetInChildren<KQPfUIButtonStartSelling>()->ShowButton();
}

// Draws the whole Symbol enum as a grid. The loop casts numbers from 0 up to Count, so the enum
// has to stay without gaps and keep Count last; a new symbol then turns up here by itself.
void BuildSymbols(Node& root) {
    constexpr int kPerLine = 11;
    AddCanvas(root, order::kHud);
    AddBox(root, at::Fill(), tone::kTeal.lip);
    for (int i = 0; i < static_cast<int>(Symbol::Count); ++i) {
        const Vec2 offset = Vec2(i % kPerLine, i / kPerLine) * 168.0f + 60.0f;
        AddOutlinedIcon(root, at::TopLeft({120, 120}, offset), static_cast<Symbol>(i));
    }
    AddLabel(root, at::BottomStrip(240, 110), style::kHeadline.Sized(190),
             "To AVoid <#ffd23f>$1,250</color> 🎉");
    // Accents, signs, Greek and an emoji at the smallest size the kit names, where a missing or
    // unreadable glyph would show first.
    AddLabel(root, at::BottomStrip(60, 40), style::kHudNote.Sized(kSmallestText),
             "The smallest text: café × 3 → Ωmega ⭐");
}

/// What lies over the world rather than on a panel, and what stands in it.
void BuildOverWorld(Node& root) {
    Node& sign =
        AddWorldCanvas(root, {600, 300}, 2, {.position = {-1.3f, 1.6f, 0}, .rotation = Yaw(-30)});
    AddLabel(AddCard(sign), at::Fill(30), style::kFigure.Wrapped(), "A canvas in the world 🌮");
    auto& text = root.AddChild("Text", {.position = {1.4f, 1.6f, 0}}).Add<Text3D>();
    // This text stands in the world without a canvas, so its size is a small number such as 0.4
    // rather than the tens used for labels.
    ApplyStyle(text, style::kHud.Sized(0.4f));
    text.SetText("3D text");

    // The screen canvas gets a child node to itself, because the root also holds the world canvas
    // and the 3D text, which must not end up inside a screen canvas.
    Node& screen = AddCanvas(root.AddChild("Screen"), order::kControls).GetNode();
    Node& safe = AddSafeArea(screen);
    AddJoystick(safe, at::BottomLeft({460, 460}));
    AddCounter(safe, at::TopRight(kCounterSize, {kMargin, kMargin}), emoji::kMoney).SetMoney(300);
    auto& confetti = AddGroup(safe, "Confetti", at::BottomRight({0, 0}, {300, 100}))
                         .Add<UiParticles>(ParticleSettings{
                             .burst = 60,
                             .spread = 40,
                             .speed = {200, 700},
                             .gravity = {0, -500, 0},
                             .lifetime = {2},
                             .colors = {tone::kRed.face, tone::kYellow.face, tone::kBlue.face},
                             .size = {16, 28},
                             .spin = {-200, 200},
                             .flutter = 2});
    // Nothing in this scene starts the particles by a call, so they have to start by themselves.
    confetti.playOnAwake = true;
}

// Leaves the root unused: two messages are reached through their Instance and the waiting circle
// comes from the pool, so none of them is built by this scene.
void PrepareOverWorld(Node&) {
    KQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(Term("TextPaymentNotEnough"));
    KQPfUIWhatToDo::Instance()->ShowWhatToDo(Term("WhatToDoTapPaymentMethod"));
    Pool()
        .PopupObject<KQPfUIPendingCircle>(PoolId::KQPfUIPendingCircle)
        ->SetDescription("One moment");
}

// The button is added first and the dimming mask after it, with the hole centred on the button so
// that it shows through.
void BuildReverseMask(Node& root) {
    AddCanvas(root, order::kTutorial);
    AddButton(root, at::Center(kButtonSize), {.title = "Tap me"});
    auto& mask = AddGroup(root, "Mask").Add<ReverseMask>();
    mask.SetColor(color::kDim);
    mask.hole = AddIcon(root, at::Center({440, 440}), Symbol::Disc);
    // The disc only lends its shape to the mask. Left enabled, it would be drawn itself, right
    // over the button.
    mask.hole->SetEnabled(false);
}

// The pool supplies the finished box, so the scene needs no build function. Texts go in before
// ShowDialogBox, and nullptr stands where a callback could go, as the sample has no use for the
// answer.
void ShowMessageBox(Node&) {
    auto& box = *Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    box.SetTitle(Term("EmptyDlgTitleDiscardIngredient"));
    box.SetMessage(Term("MessageEmptyGrill"));
    box.ShowDialogBox(true, nullptr);
}

/// A box with nothing to put in its title, as when the branch may not close yet.
void ShowUntitledMessageBox(Node&) {
    auto& box = *Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo);
    box.SetTitle("");
    // The term is a pattern, and 6 and 2 are the values FormatText puts into it.
    box.SetMessage(FormatText(Term("TextCloseBranchCondition"), 6, 2));
    box.SetButtonTextYes(Term("TextOK"));
    box.SetButtonMode(true, false);
    box.ShowDialogBox(true, nullptr);
}

// The callback is bound to the root and does nothing with the answer, since the sample only has to
// show the box.
void ShowConfirmDialog(Node& root) {
    Pool()
        .PopupObject<KQPfUIConfirmDialogBox>(PoolId::KQPfUIConfirmDialogBox)
        ->ShowDialogBox("Well done!", "Your first truck is ready for the road.",
                        KQPfUIConfirmDialogBox::KQButtonStyle::Button_OK, true, true,
                        {root, [](auto) {}});
}

/// Candy stripes that tile, for the scrolling grounds.
TexturePtr StripeTexture(Color light, Color dark) {
    // The fraction of u + v picks the colour: (0.2, 0.1) gives 0.3 and is light, (0.4, 0.3) gives
    // 0.7 and is dark. Adding 1 to u or v leaves the fraction as it was, which is why the edges
    // meet when the texture repeats.
    const auto paint = [=](Vec2 uv) { return std::fmod(uv.x + uv.y, 1.0f) < 0.5f ? light : dark; };
    // The painter is captured by value, colours included, because a lazy texture can be painted
    // after this function has returned.
    return Texture::MakeLazy({64, 64}, [paint] { return Bitmap::Paint({64, 64}, paint); },
                             {.repeats = true});
}

RawImage& AddScroll(Parent parent, const Placement& placement, TexturePtr texture) {
    Image& frame = AddWell(parent, placement, 20);
    auto& image = AddGroup(frame, "Ground", at::Fill(8)).Add<RawImage>();
    image.texture = std::move(texture);
    // Shows the texture four times across and once down, which works only with one that repeats,
    // as StripeTexture makes them. The image is returned so that the caller can put a scrolling
    // component on its node.
    image.uvRect.size = {4, 1};
    return image;
}

/// A cup painted with a strip of colours from its foot to its rim.
void AddPaintedCup(Node& root) {
    // A copy, because ToMesh hands out a pointer to a constant mesh and the next step writes
    // texture coordinates. That has to happen before the mesh is moved into the renderer, where it
    // is constant again.
    Mesh mesh = *ToMesh(shapes::Cylinder(0.32f, 1, color::kWhite, 24));
    UtilMesh::_UVMapCreateUV9(mesh);
    Node& cup = root.AddChild("Cup", {{1.45f, 0.55f, 0.6f}});
    auto& painter = cup.Add<KQTextureGradientMakerMesh>();
    // The painter is told which renderer to colour here; PrepareExtras later finds the painter by
    // type and applies the gradient.
    painter._renderer = cup.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)));
    // The block is 0.55 high, the same as the cup's height above the ground, so change both
    // together to keep the cup on the table.
    const Mesh table = *ToMesh(shapes::Block({1.2f, 0.55f, 1}, Color::Hex(0xbb8350), 0.03f));
    root.AddChild("Table", {{1.45f, 0, 0.6f}})
        .Add<MeshRenderer>(std::make_shared<const Mesh>(table));
}

/// The slider bar, two grounds that scroll, a gradient on an image and another on a mesh.
void BuildExtras(Node& root) {
    AddPaintedCup(root);
    AddCanvas(root.AddChild("Screen"), order::kHud);
    Image& panel = AddPanel(*root.Find("Screen"), at::Left({900, 760}, {120, 0}));
    AddTitleBand(panel, "Bars and grounds", tone::kPurple, 96);
    const LinearLayout::Settings stack{.spacing = 24, .align = anchor::kTop, .fillBreadth = true};
    Node& column = AddColumn(panel, at::Fill({40, 40, 40, 136}), stack);

    // This bar is wired by hand: its slider, pivot and text are assigned one by one. The slider
    // stops 200 short of the right edge and the text is 180 wide, which leaves 20 between them.
    auto& bar = AddGroup(column, "SliderBar", at::Size({0, 88})).Add<KQPfUIProgressBarExSlider>();
    bar._slider = AddSlider(bar, at::Fill({.right = 200}), tone::kGreen);
    bar._pivot = bar._slider->GetNode();
    bar._textCustom = AddLabel(bar, at::Right({180, 88}), style::kHeading.Right());
    bar._showCustomText = true;

    // The two grounds show two ways to scroll: this one through KQEffectRawImage, the next through
    // KQUIImageEffectTiling. Their speeds have opposite signs.
    auto& scroll =
        AddScroll(column, at::Size({0, 150}), StripeTexture(tone::kYellow.face, tone::kOrange.face))
            .GetNode()
            .Add<KQEffectRawImage>();
    scroll._offsetSpeed = {-0.5f, 0};
    AddScroll(column, at::Size({0, 150}), StripeTexture(tone::kTeal.face, tone::kBlue.face))
        .GetNode()
        .Add<KQUIImageEffectTiling>()
        ._tilingSpeed = {0.4f, 0};

    Node& stars = AddRow(column, at::Size({0, 110}));
    for (int i = 0; i < 5; ++i) {
        Image& star = AddIcon(stars, at::Size({110, 110}), emoji::kStar);
        // Each star has a painter of its own that points at its own image, so PrepareExtras has to
        // go through all five.
        star.GetNode().Add<KQTextureGradientMakerUIImage>()._image = star;
    }
}

// Gives the bar its value and caption and applies the gradients. The painters were only linked to
// their targets in the build and get their colours here.
void PrepareExtras(Node& root) {
    auto& bar = *root.GetInChildren<KQPfUIProgressBarExSlider>();
    bar.SetValue(0.65f, true);
    bar.SetCustomText("65%");
    using Kind = KQTextureGradientMakerBase::KQShaderKind;
    const KQGradientColorItem candy[] = {
        {0, tone::kRed.face}, {0.4f, tone::kYellow.face}, {0.75f, tone::kGreen.face}};
    // The images are painted with the sprite kind of shader and the mesh below with the toon kind;
    // the kind has to suit what the painter is linked to.
    for (auto* painter : root.GetAllInChildren<KQTextureGradientMakerUIImage>())
        painter->ApplyGradient(candy, Kind::ShaderSprite, true);
    const KQGradientColorItem drink[] = {
        {0, tone::kOrange.face}, {0.45f, tone::kYellow.face}, {0.85f, color::kWhite}};
    root.GetInChildren<KQTextureGradientMakerMesh>()->ApplyGradient(drink, Kind::ShaderToon, true);
}

/// Props set out on the ground by the helper: a ring of stools round a grid of crates.
void AddGroundLayouts(Node& root) {
    // Makes a group of equal props that share one mesh, and returns the helper that will arrange
    // them. Until PrepareLayouts calls DoLayout, the props all sit on the group's own position.
    const auto addProps = [&](std::string name, Vec3 place, int count, const Shape& shape) {
        Node& group = root.AddChild(std::move(name), {place});
        const MeshPtr mesh = ToMesh(shape);
        for (int i = 0; i < count; ++i)
            group.AddChild("Prop").Add<MeshRenderer>(mesh);
        return &group.Add<KQUtilLayoutHelper>();
    };
    // The mat is 0.02 thick and placed 0.02 down, so its top is level with the ground the props
    // stand on.
    root.AddChild("Mat", {{1.5f, -0.02f, 1.5f}})
        .Add<MeshRenderer>(ToMesh(shapes::Cylinder(1.3f, 0.02f, Color::Hex(0x86c257), 32)));
    auto& ring = *addProps("Ring", {1.5f, 0, 1.5f}, 8,
                           shapes::Cylinder(0.12f, 0.35f, tone::kRed.face, 12, 0.02f));
    ring._layoutMethod = KQUtilLayoutHelper::KQLayoutMethod::Layout_SpreadCircle;
    ring._circleSpreadRadius = 0.9f;
    auto& grid = *addProps("Grid", {1.5f, 0, 1.5f}, 4,
                           shapes::Block(Vec3{0.3f}, Color::Hex(0xd3a56d), 0.02f));
    // Two by two gives places for exactly the four crates asked for above. With a spacing of 0.45,
    // crates of 0.3 keep apart.
    grid._rectangleCountX = grid._rectangleCountY = 2;
    grid._rectangleWidth = grid._rectangleDepth = 0.45f;
}

/// A row shared out 1 : 2 : 1, and a column of tags.
void BuildLayouts(Node& root) {
    AddGroundLayouts(root);
    Node& screen = root.AddChild("Screen");
    AddCanvas(screen, order::kHud);
    Image& panel = AddPanel(screen, at::Left({900, 700}, {120, 0}));
    AddTitleBand(panel, "Layouts", tone::kBlue, 96);
    // The shares are relative: of the 820 units, two gaps of 20 leave 780, and 1 : 2 : 1 makes
    // that 195, 390 and 195.
    auto& row = AddGroup(panel, "Row", at::Top({820, 200}, {0, 140})).Add<KQUILayoutFit>();
    row._gap = 20;
    for (const float share : {1.0f, 2.0f, 1.0f}) {
        // The 10 by 10 is just a starting size, as the layout sizes the card through the rectangle
        // handed over below.
        Image& card = AddCard(row, at::Center({10, 10}));
        AddLabel(card, at::Fill(), style::kHeading, fmt::format("{}", share));
        row._layoutOptions.push_back({.OccupyValue = share,
                                      .RatioOfTheOtherDirection = 1,
                                      .ChildRectTransform = card.GetRect()});
    }
    auto& column =
        AddGroup(panel, "Column", at::Bottom({0, 0}, {0, 200})).Add<KQUILayoutVertical>();
    column._heightGap = 20;
    for (const char* word : {"NEW", "LV 3", "SALE"})
        AddTag(column, at::Center({220, 64}), tone::kPurple, word);
}

// Runs the layouts that are started by a call: both prop groups and the column of tags, which was
// built with no size of its own.
void PrepareLayouts(Node& root) {
    for (auto* helper : root.GetAllInChildren<KQUtilLayoutHelper>())
        helper->DoLayout();
    root.GetInChildren<KQUILayoutVertical>()->RefreshLayout();
}

// Constructing this constant hands over the function that registers the scenes, so nothing else in
// here has to be called by name.
const ContentModule kExhibits([](Resources& resources) {
    // Takes the build function first and the prepare function second. Both have the same type, so
    // swapping them would still compile.
    const auto add = [&](const char* name, void (*build)(Node&), void (*prepare)(Node&)) {
        // A null build is replaced by a function that does nothing, while a null prepare is passed
        // on as it is. One viewpoint serves all the scenes, so things in the world have to be
        // placed to suit it.
        AddExhibit(resources, fmt::format("Kit/{}", name),
                   {.build = build ? build : [](Node&) {},
                    .prepare = prepare,
                    .view = Viewpoint{{0, 1.55f, -4}, {0, 1.3f, 0}},
                    .seconds = 0.8f,
                    .needsGame = true});
    };
    add("Controls", BuildControls, PrepareControls);
    add("Phone", BuildPhone, PreparePhone);
    add("Symbols", BuildSymbols, nullptr);
    add("OverWorld", BuildOverWorld, PrepareOverWorld);
    add("ReverseMask", BuildReverseMask, nullptr);
    add("MessageBox", nullptr, ShowMessageBox);
    add("MessageBoxUntitled", nullptr, ShowUntitledMessageBox);
    add("ConfirmDialog", nullptr, ShowConfirmDialog);
    add("Extras", BuildExtras, PrepareExtras);
    add("Layouts", BuildLayouts, PrepareLayouts);
});

}  // namespace
