/*
 * Builds the pieces that HUDs share: glass grounds, wallets, the clock, the task panel, offer
 * cards and marks. Each builder hangs its nodes under the given parent, hands a widget the parts
 * it needs through its fields, and returns references to what callers use next. AddFrame sets up
 * the safe area with its groups and calls AddDayAndTime for the clock. The live task panel and its
 * still picture use the same ground and text insets, so a change to those shows in both.
 */
#include "content/screens/hud/widgets.h"

#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/ui/hud/day_and_time.h"

namespace hud {
namespace {

using namespace kit;

constexpr float kGlassAlpha = 0.88f;
constexpr float kTaskRadius = 38;
// Left, bottom, right, top. The disc in AddTaskGround starts at 16 and is 92 wide, so it ends at
// 108 and the text clears it by 14; move the two together.
constexpr Insets kTaskText{122, 8, 22, 6};
constexpr TextStyle kTaskStyle = style::kHud.Sized(38).Left().Wrapped();

/// A sliding widget rests at the origin of its parent, so it gets one that marks its place.
template <class Widget>
Widget& AddSlidingWidget(Parent parent, std::string name, const Placement& placement) {
    // Only the outer group gets the placement; the widget and its pivot just fill it, and the
    // visible parts belong on the pivot.
    auto& widget = AddGroup(AddGroup(parent, std::move(name), placement), "Widget").Add<Widget>();
    widget._pivot = AddGroup(widget, "Pivot");
    return widget;
}

void AddTaskGround(Parent parent) {
    Image& glass = AddGlass(parent, at::Fill(), kTaskRadius);
    Image& rim = AddBox(glass, at::Fill(), color::kGold, kTaskRadius);
    rim.box->stroke = 4;
    Image& disc = AddSlab(glass, at::Left({92, 98}, {16, 0}), tone::kOrange, Box::kRound);
    AddOutlinedIcon(disc, at::Fill(14), "📋");
}

}  // namespace

Node& AddAboveLeaveButton(Parent safeArea) {
    Node& band = AddGroup(safeArea, "AboveLeaveButton", at::Fill({.bottom = kLeaveButtonTop}));
    band.Add<RectMask>();
    return band;
}

Image& AddGlass(Parent parent, const Placement& placement, float radius) {
    Image& plate = AddPlate(parent, placement, radius);
    plate.SetAlpha(kGlassAlpha);
    AddBox(plate, at::Fill(), color::kPanel.WithAlpha(0.3f), radius).box->stroke = 2.5f;
    return plate;
}

KQPfUIMoney& AddWallet(Parent parent, const Placement& placement, const Icon& icon) {
    KQPfUIMoney& counter = AddCounter(parent, placement, icon, true);
    counter.GetNode().Get<Image>()->SetAlpha(kGlassAlpha);
    return counter;
}

Wallets AddWallets(Parent parent, float top, float room) {
    constexpr Vec2 kMoneySize{320, 68};
    constexpr Vec2 kEnergySize{236, 68};
    // Each counter's icon and add button stand out of its ends; this keeps them apart.
    constexpr float kBetween = 40;
    const float moneyInset = kMargin + 8;
    KQPfUIMoney& money =
        AddWallet(parent, at::TopRight(kMoneySize, {moneyInset, top}), emoji::kMoney);
    // Insets count from the right edge, so energy must step over the whole money counter: with
    // `room` at 0 it stands 320 + 40 = 360 further in.
    KQPfUIMoney& energy = AddWallet(
        parent, at::TopRight(kEnergySize, {moneyInset + kMoneySize.x + kBetween + room, top}),
        emoji::kEnergy);
    return {money, energy};
}

Frame AddFrame(Node& root) {
    constexpr Vec2 kCornerButtonSize{96, 102};
    // One step is 96 + 14 = 110. The achievement button therefore spans 110 to 206 past the
    // margin, and the clock starts at 2 * 110 + 6 = 226, which is 20 clear of it.
    constexpr float kStep = kCornerButtonSize.x + 14;
    Node& safe = AddSafeArea(root);
    RectTransform& left = RectOf(AddGroup(safe, "Left"));
    RectTransform& right = RectOf(AddGroup(safe, "Right"));
    RectTransform& top = RectOf(AddGroup(safe, "Top"));
    RectTransform& bottom = RectOf(AddGroup(safe, "Bottom"));
    auto& settings = AddButton(top, at::TopLeft(kCornerButtonSize, {kMargin, kTopRowInset}),
                               {.tone = tone::kCream, .icon = Symbol::Gear, .radius = 28});
    auto& achievement =
        AddButton(top, at::TopLeft(kCornerButtonSize, {kMargin + kStep, kTopRowInset}),
                  {.tone = tone::kCream,
                   .icon = Hub().Sprites->IconButtonAchievement,
                   .badge = true,
                   .radius = 28});
    auto& clock =
        AddDayAndTime(top, at::TopLeft(kDayAndTimeSize, {kMargin + 2 * kStep + 6, kTopRowInset}));
    // Filled by position, so the order must match the fields of Frame. The four groups share a
    // type, as do the two buttons, and a swap among them would still compile.
    return {left, right, top, bottom, settings, achievement, clock};
}

KQPfUIDayAndTime& AddDayAndTime(Parent parent, const Placement& placement) {
    auto& widget = AddSlidingWidget<KQPfUIDayAndTime>(parent, "DayAndTime", placement);
    Image& glass = AddGlass(widget._pivot, at::Fill());

    widget._textDay = AddTag(glass, at::TopLeft({132, 46}, {16, 17}), tone::kOrange);
    // Measured from the right edge, the AM/PM label takes 10 to 58 and the time 62 to 200. On
    // glass 356 wide, that leaves 8 between the time and the day tag.
    widget._textTime =
        AddLabel(glass, at::TopRight({138, 68}, {62, 5}), style::kHud.Sized(54).Right());
    widget._textTimeAmPm = AddLabel(glass, at::TopRight({48, 40}, {10, 26}),
                                    style::kHud.Sized(28).Tinted(color::kGold).Left());

    auto& bar = AddBar(glass, at::Bottom({280, 38}, {16, 18}),
                       {.tone = tone::kTeal, .labels = 0, .icon = emoji::kStar});
    widget._progressCafeLevel = bar;
    widget._textCafeLevel = AddLabel(bar, at::Fill(40, -4), style::kHudNote);
    widget._rootXPBoostIcon = AddOutlinedIcon(bar, at::Right({46, 46}, {-12, 2}), "🚀").GetNode();
    // Under the glass's right end, where even the widened list of orders leaves room.
    widget._textAdditionalXP = AddLabel(glass, at::BottomRight({124, 56}, {6, -58}),
                                        style::kHud.Sized(46).Tinted(color::kGold));
    return widget;
}

KQPfUINextTask& AddNextTask(Parent parent, const Placement& placement,
                            KQPfUINextTask::_KQTaskKind kind) {
    auto& widget = AddSlidingWidget<KQPfUINextTask>(parent, "NextTask", placement);
    widget._taskKind = kind;
    widget._btnTask = AddBareButton(widget._pivot);
    Node& face = *widget._btnTask->_pivot;
    AddTaskGround(face);

    widget._rootNoProgress = AddGroup(face, "Plain", at::Fill(kTaskText));
    widget._textTaskNoProgress = AddLabel(widget._rootNoProgress, at::Fill(), kTaskStyle);

    Node& counted = AddGroup(face, "Counted", at::Fill(kTaskText));
    // Both layouts occupy the same rectangle, so only one may be active at a time; the plain one
    // is the starting state.
    counted.SetActive(false);
    widget._rootWithProgress = counted;
    // The bar is 30 high and stands 10 above the bottom, so it reaches 40; stopping the text at 44
    // keeps them apart.
    widget._textTaskWithProgress = AddLabel(counted, at::Fill({.bottom = 44}), kTaskStyle);
    widget._progress = AddBar(counted, at::BottomStrip(30, 10, 4));

    widget._imgEffect = AddBox(face, at::Fill(), color::kGold.WithAlpha(0), kTaskRadius);
    widget._imgEffectAlphaTo = 0.7f;
    return widget;
}

Node& AddTaskPicture(Parent parent, const Placement& placement, std::string_view task) {
    Node& picture = AddGroup(parent, "Task", placement);
    // The glass lets some of its background through, so an opaque plate goes under it, and the
    // gold glow is hung on that plate.
    AddBox(picture, at::Fill(), color::kPlate.WithAlpha(1), kTaskRadius).backings = {
        {.color = color::kGold.WithAlpha(0.6f), .grow = 6, .softness = 40}};
    AddTaskGround(picture);
    AddLabel(picture, at::Fill(kTaskText), kTaskStyle, task);
    return picture;
}

Image& AddMark(Parent socket, bool isTick) {
    const Tone& tone = isTick ? tone::kGreen : tone::kRed;
    Image& disc = AddBox(socket, at::Fill(), tone.face, Box::kRound);
    disc.backings = {{.color = tone.rim, .grow = 2}};
    // The margin comes from the disc's width, so the socket needs its size before this call. A
    // socket 100 wide gives a margin of 22 and an icon 56 wide.
    AddIcon(disc, at::Fill(disc.GetRect().Size().x * 0.22f),
            isTick ? Symbol::Check : Symbol::Close);
    return disc;
}

OfferCard AddOfferCard(Parent parent, std::string_view title, std::string buttonTitle) {
    Image& panel = AddPanel(parent, at::Fill());
    AddLabel(panel, at::TopStrip(56, 12, 24), style::kText.Sized(38), title);
    Image& well = AddWell(panel, at::TopStrip(116, 72, 20));
    // From the top, the title takes 12 to 68 and the well 72 to 188. At the 316 height of
    // kOfferSize the button takes 202 to 300, so a lower card would make them collide.
    return {
        .icon = AddIcon(well, at::Left({104, 104}, {10, 0})),
        .caption = AddLabel(well, at::Fill({118, 4, 8, 4}), style::kText.Sized(40).Wrapped()),
        .button = AddVideoButton(panel, at::BottomStrip(98, 16, 20), std::move(buttonTitle)),
    };
}

}  // namespace hud
