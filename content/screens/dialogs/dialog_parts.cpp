#include "content/screens/dialogs/dialog_parts.h"

#include "content/screens/hud/widgets.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

using namespace kit;

namespace dialog_parts {
namespace {

/// Between the HUD and a dialog under it.
constexpr float kBelowHud = 16;
/// How high the canvas is on the squarest screen the game is laid out for, 4:3.
constexpr float kTallestCanvas = Canvas::kReferenceSize.x * 3 / 4;
/// What a close button on its panel's corner stands out to the right.
constexpr float kCloseOutwards = 26;

SpritePtr RaysSprite() {
    constexpr float kRays = 14;
    static const SpritePtr sprite =
        Sprite::Make(Texture::Make(Bitmap::Paint({384, 384}, [](Vec2 uv) {
            const Vec2 point = uv * 2.0f - 1.0f;
            const float radius = glm::length(point);
            const float wave = std::sin(std::atan2(point.y, point.x) * kRays);
            const float ray = Clamp01(0.5f + wave * radius * 8);
            return color::kWhite.WithAlpha(ray * Clamp01((1 - radius) * 1.8f));
        })));
    return sprite;
}

/// Lowers the panel, if it must, until what reaches `reach` above its centre ends `hudEnd` below
/// the top of the lowest canvas, and a little more.
void LowerBelow(RectTransform& rect, float reach, float hudEnd) {
    const float shift = Canvas::kReferenceSize.y / 2 - reach - hudEnd - kBelowHud;
    if (shift >= 0)
        return;
    // The shift that the lowest canvas needs fades out towards the tallest one, on which the panel
    // has room to stand in the middle: the centre is anchored part of the way up.
    const float rise = kTallestCanvas - Canvas::kReferenceSize.y;
    const float anchor = 0.5f - shift / rise;
    rect.SetAnchors({0.5f, anchor}, {0.5f, anchor});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, shift * kTallestCanvas / rise});
}

}  // namespace

void KeepBelowHud(const DialogFrame& frame) {
    RectTransform& rect = RectOf(frame.panel);
    const Vec2 reach =
        rect.Size() / 2.0f + (frame.close ? Vec2{kCloseOutwards, kCloseOverhang} : Vec2{0});
    const bool underButtons = reach.x > Canvas::kReferenceSize.x / 2 - hud::kAppButtonsWidth;
    LowerBelow(rect, reach.y, underButtons ? hud::kAppButtonsEnd : hud::kTopRowEnd);
}

void KeepCloseOffCounters(const DialogFrame& frame) {
    RectTransform& rect = RectOf(frame.panel);
    if (frame.close)
        LowerBelow(rect, rect.Size().y / 2 + kCloseOverhang, hud::kWalletsEnd);
}

Image& AddSlate(Parent parent, const Placement& placement) {
    Image& slate = AddBox(parent, placement, Color::Hex(0x1f2a33), 24);
    slate.backings = {{Color::Hex(0x8a5a33), {0, -5}, 7}, {Color::Hex(0xc98d52), {0, 0}, 7}};
    return slate;
}

Image& AddRays(Parent parent, const Placement& placement, Color color) {
    constexpr float kSecondsPerTurn = 40;
    Image& rays = AddIcon(parent, placement, RaysSprite(), color);
    Node& node = rays.GetNode();
    tween::Number(node, 0, -360, kSecondsPerTurn,
                  [&node](float angle) { node.SetLocalEulerAngles({0, 0, angle}); })
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever)
        .SetUnscaled();
    return rays;
}

Image& AddMedallion(Parent parent, const Placement& placement, const Icon& icon, const Tone& tone) {
    Image& disc = AddBox(parent, placement, Lerp(tone.face, color::kWhite, 0.35f), Box::kRound);
    disc.backings = {{tone.lip, {0, -6}, 6}, {color::kWhite, {0, 0}, 6}};
    AddRays(disc, at::Fill(), color::kWhite.WithAlpha(0.55f));
    return AddIcon(disc, at::Fill(disc.GetRect().Size().y * 0.15f), icon);
}

EnergyButton AddEnergyButton(Parent parent, const Placement& placement, std::string title) {
    constexpr float kPillWidth = 140;
    auto& button = AddButton(parent, placement, {});
    AddLabel(button._pivot, at::Fill({14, 16, kPillWidth + 22, 7}), style::kHud, title);
    Image& pill = AddBox(button._pivot, at::Right({kPillWidth, 56}, {16, 4}),
                         tone::kGreen.rim.WithAlpha(0.75f), Box::kRound);
    AddIcon(pill, at::Left({44, 44}, {8, 0}), emoji::kEnergy);
    return {button, AddLabel(pill, at::Fill({.left = 48, .right = 14}), kChalk.Sized(40), "0")};
}

}  // namespace dialog_parts
