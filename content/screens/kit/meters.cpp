/*
 * Builds counters, bars, rings, gauges and stars. A bar or ring is a component on a group, with a
 * dark track as its pivot, and the fills, icon and labels are children of that track. Later
 * children lie over earlier ones, so a second value's fill is added before the main one and the
 * labels after both. Many sizes derive from the measured height of the placement, so a parent must
 * have its size when these are called.
 */
#include "content/screens/kit/meters.h"

#include "content/screens/kit/buttons.h"
#include "engine/ui/draw/distance_field.h"

namespace kit {
namespace {

constexpr Color kTrack = Color::Hex(0x6b4a35);
constexpr float kTrackRim = 3;

template <class Bar>
Bar& AddTrack(Parent parent, const Placement& placement) {
    auto& bar = AddGroup(parent, "Bar", placement).Add<Bar>();
    Image& track = AddBox(bar, at::Fill(), kTrack, Box::kRound);
    track.backings = {{.color = color::kInk, .grow = kTrackRim}};
    bar._pivot = track.GetNode();
    return bar;
}

Image& AddFill(Parent track, const Tone& tone, float amount) {
    Image& fill = AddBox(track, at::Fill(), tone.face, Box::kRound);
    fill.bottomTint = Color::White().Shaded(0.82f);
    fill.SetFillAmount(amount);
    return fill;
}

KQPfUIProgressBarMaskFill::_KQMaskFillData AddMaskedFill(Parent track, const Tone& tone) {
    auto& mask = AddGroup(track, "Mask").Add<RectMask>();
    // An inset of the whole width hides the fill at the start: 300 of 300 leaves nothing to see.
    // The fill itself is full from the outset, so what shows depends on the mask and not on the
    // fill amount.
    mask.insets.right = RectOf(mask).Size().x;
    return {mask, AddFill(mask, tone, 1)};
}

void AddLabels(GlidingBarBase& bar, int count) {
    const TextStyle style = style::kHudNote;
    const Placement line = at::Fill(18, -4);
    bar._textCustom = AddLabel(bar._pivot, line, style);
    bar._textCustom2 = AddLabel(bar._pivot, line, style.Left());
    bar._textCustom3 = AddLabel(bar._pivot, line, style.Right());
    // All three labels exist whatever the count, which only decides the ones that show.
    bar._showCustomText1 = count >= 1;
    bar._showCustomText2 = count >= 2;
    bar._showCustomText3 = count >= 3;
}

void Decorate(GlidingBarBase& bar, const BarLook& look) {
    AddLabels(bar, look.labels);
    // An offset of minus half its side centres the icon on the bar's left end: a bar 40 high gets
    // one of 68, from -34 to 34.
    const float side = RectOf(bar).Size().y * 1.7f;
    if (look.icon)
        bar._customIcon =
            AddOutlinedIcon(bar._pivot, at::Left(Vec2{side}, {-side / 2, 0}), *look.icon);
}

Image& AddRingImage(Parent parent, Color color, float width) {
    Image& ring = AddBox(parent, at::Fill(), color, Box::kRound);
    ring.box->stroke = width;
    ring.fill = Fill::Clockwise;
    return ring;
}

/// In plain pixels, for a painter to colour.
SpritePtr RoundedSprite() {
    static const SpritePtr sprite =
        Sprite::Make(Texture::Make(Bitmap::Paint(
                         {128, 128},
                         [](Vec2 uv) {
                             // Distance in pixels from the rounded edge, negative inside. The
                             // alpha goes from 1 at half a pixel inside, through 0.5 on the edge,
                             // to 0 at half a pixel outside, which smooths the corners.
                             const float outside =
                                 figure::RoundedBox({128, 128}, 6).distance((uv - 0.5f) * 128.0f);
                             return color::kWhite.WithAlpha(Clamp01(0.5f - outside));
                         })),
                     Vec4{7});
    return sprite;
}

}  // namespace

KQPfUIMoney& AddCounter(Parent parent, const Placement& placement, const Icon& icon,
                        bool withAddButton) {
    Image& plate = AddPlate(parent, placement, Box::kRound);
    plate.GetNode().SetName("Counter");
    auto& counter = plate.GetNode().Add<KQPfUIMoney>();
    constexpr Vec2 kAddButtonSize{88, 92};
    constexpr float kOverhang = 10;  ///< Of the icon and the add button, past the plate's ends.
    constexpr float kFigureGap = 6;  ///< Between the figure and the button.
    const float height = plate.GetRect().Size().y;
    const float iconSize = height * 1.2f;
    // At kCounterSize the height is 72: the icon is 86.4 wide and ends at 76.4, just before the
    // figure at 79.2. On the right the button covers 88 - 10 = 78 of the plate, and the gap of 6
    // makes it 84; without a button the margin is 25.2.
    const Insets ends{
        .left = height * 1.1f,
        .right = withAddButton ? kAddButtonSize.x - kOverhang + kFigureGap : height * 0.35f};
    counter._textMoney = AddLabel(plate, at::Fill(ends), style::kHud.Sized(height * 0.62f), "0");
    counter._imgMoneyIcon = AddOutlinedIcon(plate, at::Left(Vec2{iconSize}, {-kOverhang, 0}), icon);
    if (withAddButton)
        counter._buttonAdd = AddButton(plate, at::Right(kAddButtonSize, {-kOverhang, -3}),
                                       {.icon = Symbol::Plus, .radius = Box::kRound});
    return counter;
}

KQPfUIProgressBarEx& AddBar(Parent parent, const Placement& placement, const BarLook& look) {
    auto& bar = AddTrack<KQPfUIProgressBarEx>(parent, placement);
    if (look.second)
        bar._imageFillSecond = AddFill(bar._pivot, *look.second, 0);
    bar._imageFill = AddFill(bar._pivot, look.tone, 0);
    Decorate(bar, look);
    return bar;
}

KQPfUIProgressBarMaskFill& AddMaskBar(Parent parent, const Placement& placement,
                                      const BarLook& look) {
    auto& bar = AddTrack<KQPfUIProgressBarMaskFill>(parent, placement);
    if (look.second)
        bar._maskFillSecond = AddMaskedFill(bar._pivot, *look.second);
    bar._maskFill = AddMaskedFill(bar._pivot, look.tone);
    Decorate(bar, look);
    return bar;
}

KQPfUIProgressBarEx& AddRing(Parent parent, const Placement& placement, const BarLook& look) {
    auto& ring = AddGroup(parent, "Ring", placement).Add<KQPfUIProgressBarEx>();
    // A ring 200 high is 28 thick, and its icon keeps 44.8 from each side, clear of the band.
    const float width = RectOf(ring).Size().y * 0.14f;
    Image& track = AddRingImage(ring, kTrack, width);
    track.backings = {{.color = color::kInk, .grow = kTrackRim}};
    ring._pivot = track.GetNode();
    if (look.second)
        ring._imageFillSecond = AddRingImage(track, look.second->face, width);
    ring._imageFill = AddRingImage(track, look.tone.face, width);
    // AddRingImage leaves the fill amount alone, so the ring is emptied here, once its fills are
    // assigned.
    ring.SetValue(0, false);
    if (look.icon)
        ring._customIcon = AddOutlinedIcon(track, at::Fill(width * 1.6f), *look.icon);
    AddLabels(ring, look.labels);
    return ring;
}

KQPfUIProgressBar& AddGauge(Parent parent, const Placement& placement, int records) {
    auto& bar = AddGroup(parent, "Gauge", placement).Add<KQPfUIProgressBar>();
    const Vec2 size = RectOf(bar).Size();
    // A square counts as horizontal.
    const bool upright = size.y > size.x;
    bar._barType =
        upright ? KQPfUIProgressBar::BarType::Vertical : KQPfUIProgressBar::BarType::Horizontal;
    bar._imgBackgroundOutline = AddBox(bar, at::Center(size), color::kInk, 10);
    bar._imgBackgroundInside =
        AddIcon(bar._imgBackgroundOutline, at::Fill(4), RoundedSprite(), kTrack);
    bar._gradientMaker = bar.GetNode().Add<KQTextureGradientMakerUIImage>();
    bar._gradientMaker->_image = bar._imgBackgroundInside;
    // These lie under the main gauge, and their marks, added in a second loop, over it. Both lists
    // are filled in the same order, so an index stands for one record in each.
    for (int i = 0; i < records; ++i)
        bar._imgRecordGuage.emplace_back(
            AddBox(bar, at::Center(size), color::kWhite.WithAlpha(0.3f), 10));
    bar._imgGuage = AddBox(bar, at::Center(size), tone::kGreen.face, 6);
    // 8 thick along the gauge and 8 past it on either side: an upright one of 40 by 300 gets marks
    // of 56 by 8.
    const Vec2 mark = upright ? Vec2{size.x + 16, 8} : Vec2{8, size.y + 16};
    for (int i = 0; i < records; ++i)
        bar._imgRecordIndicator.emplace_back(AddBox(bar, at::Center(mark), tone::kYellow.lip, 4));
    bar._textCustom = AddLabel(bar, at::Fill(), style::kHudNote);
    return bar;
}

KQPfUIStarProgress& AddStars(Parent parent, const Placement& placement, int count) {
    auto& stars = AddGroup(parent, "Stars", placement).Add<KQPfUIStarProgress>();
    const float share = 1 / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float from = share * static_cast<float>(i);
        // Five stars in 500 by 100 get columns of 100 with margins of 9, so each is 82 square.
        const Placement place =
            at::Columns(from, from + share, Insets::All(RectOf(stars).Size().y * 0.09f));
        Image& socket = AddOutlinedIcon(stars, place, Symbol::Star, tone::kYellow.rim);
        socket.SetColor(color::kLine);
        // The star covers its socket exactly, so whatever part of it is not filled shows the
        // socket beneath.
        Image& star = AddIcon(socket, at::Fill(), Symbol::Star, Color::Hex(0xffe14d));
        star.bottomTint = {1, 0.78f, 0.4f};
        star.SetFillAmount(0);
        stars._images.emplace_back(star);
    }
    return stars;
}

}  // namespace kit
