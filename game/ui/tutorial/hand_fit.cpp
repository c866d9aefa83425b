#include "game/ui/tutorial/hand_fit.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

/// Of the full glove's area, a sliver that the screen's edge may cut: a hand that reaches off the
/// edge by that little still shows where to tap, where one that hides a text does not.
constexpr float kOffScreenAllowance = 0.01f;
constexpr float kOffScreenCost = 0.25f;
/// Beyond the sliver, off screen costs as much as a control covered: a glove whose palm is cut off
/// no longer reads as a hand, and a smaller one whole on the screen does.
constexpr float kFarOffScreenCost = 1;
constexpr float kOwnTextCost = 4;  ///< The target's own caption matters most.
constexpr float kTextCost = 2;     ///< Over a control's face, on top of it.
constexpr float kOwnFaceCost = 0.3f;
constexpr float kEdgeTipInset = 8;  ///< Canvas units inside the target's edge.
constexpr float kMargin = 6;        ///< Canvas units that the body keeps off all else.
/// Of the glove's length round another control, within which the body seems to point at that.
constexpr float kNearbyReach = 0.5f;
constexpr float kNearbyCost = 0.25f;   ///< Of the area there, against that of a control covered.
constexpr float kFarthestText = 2.5f;  ///< Metres: the labels of the things within reach.
constexpr float kFaintestAlpha = 0.05f;
constexpr float kWidestControl = 0.4f;  ///< Of the screen's area; larger ones are the look pad.
constexpr float kMostly = 0.8f;         ///< Of a control's area, for one that is the target.
constexpr int kSamples = 8;  ///< A side, for the area of the turned glove over a rectangle.
/// Of the target's width: a caption as narrow as a key's digit has room round it for a fingertip.
constexpr float kShortCaption = 0.4f;
constexpr float kCaptionGap = 5;  ///< Canvas units between a short caption and the fingertip.
/// The hand's sizes, largest first, and what each step down costs, as a share of the full
/// glove's area: a smaller hand is harder to see.
constexpr float kSizes[] = {1, 0.75f, 0.55f, 0.45f};
constexpr float kShrinkCost = 0.1f;
constexpr float kClearEnough = 0.002f;  ///< Of the full glove's area, covered: as good as none.
constexpr float kRefitDistance = 12;    ///< Pixels that the target moves before a new look.
constexpr float kSettledShare = 0.05f;  ///< Of the glove's area that a new place must save.

float Area(const Rect& rect) { return rect.size.x * rect.size.y; }

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect BoundsOf(std::span<const Vec2> points) {
    Vec2 min{kInfinity}, max{-kInfinity};
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// Of `rect`, what the turned outline covers; roughly, by samples.
float CoveredArea(const Quad& outline, const Rect& outlineBounds, const Rect& rect) {
    const Rect both = Intersection(outlineBounds, rect);
    if (Area(both) <= 0)
        return 0;
    int inside = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j)
            inside +=
                IsInside(outline, both.min + both.size * (Vec2{i, j} + 0.5f) / float(kSamples));
    return Area(both) * float(inside) / float(kSamples * kSamples);
}

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.size + 2 * by}; }

float GloveArea(float scale) { return glove::kSize * glove::kSize * scale * scale; }

/// What a pose costs: what its body covers, and what it lies near.
struct PoseCost {
    float covered = 0;
    /// Of the neighbourhood of other controls: a body just beside a button reads as a hand on
    /// that, though the fingertip is elsewhere. It never makes the hand shrink.
    float nearby = 0;

    float Total() const { return covered + nearby; }
};

PoseCost CostOf(const HandPose& pose, const HandSurroundings& around, const Rect& target,
                const Rect& screen, float scale) {
    const float margin = kMargin * scale;
    const float reach = kNearbyReach * glove::kSize * scale;
    PoseCost result;
    float& cost = result.covered;
    cost = (1 - pose.size) * kShrinkCost * GloveArea(scale);
    float offScreen = 0;
    for (const Quad& part : HandOutline(pose, scale)) {
        const Rect bounds = BoundsOf(part);
        offScreen += Area(bounds) - Area(Intersection(bounds, screen));
        cost += CoveredArea(part, bounds, target) * kOwnFaceCost;
        for (const Rect& rect : around.texts)
            cost += CoveredArea(part, bounds, Grown(rect, margin)) *
                    (target.Contains(rect.Center()) ? kOwnTextCost : kTextCost);
        for (const Rect& rect : around.controls) {
            const float near = CoveredArea(part, bounds, Grown(rect, reach));
            const float over = CoveredArea(part, bounds, Grown(rect, margin));
            cost += over;
            result.nearby += std::max(0.0f, near - over) * kNearbyCost;
        }
    }
    const float allowance = kOffScreenAllowance * GloveArea(scale);
    cost += std::min(offScreen, allowance) * kOffScreenCost +
            std::max(0.0f, offScreen - allowance) * kFarOffScreenCost;
    return result;
}

float Cost(const HandPose& pose, const HandSurroundings& around, const Rect& target,
           const Rect& screen, float scale) {
    return CostOf(pose, around, target, screen, scale).Total();
}

std::array<Vec3, 4> WorldCorners(const Node& node, const Rect& local) {
    return {node.TransformPoint({local.min, 0}),
            node.TransformPoint({local.min.x, local.Max().y, 0}),
            node.TransformPoint({local.Max(), 0}),
            node.TransformPoint({local.Max().x, local.min.y, 0})};
}

/// What the canvas groups above a node leave of its alpha.
float FadeOf(const Node& node) {
    float alpha = 1;
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsActiveAndEnabled())
            alpha *= group->Alpha();
    return alpha;
}

/// A control with nothing drawn, such as one that makes a whole card tappable, hides nothing.
bool Draws(const Node& control) {
    return std::ranges::any_of(control.GetAllInChildren<Graphic>(), [](const Graphic* graphic) {
        return graphic->IsActiveAndEnabled() && graphic->Alpha() > kFaintestAlpha;
    });
}

bool IsShowing(const Label& label) {
    return label.IsActiveAndEnabled() && !label.Text().empty() &&
           label.Alpha() * FadeOf(label.GetNode()) > kFaintestAlpha &&
           label.GetNode().WorldScale().x != 0;
}

void AddScreenText(const Label& label, std::vector<Rect>& texts) {
    if (const auto ink = TextInk(label); ink && IsShowing(label)) {
        std::array<Vec2, 4> corners;
        const auto world = WorldCorners(label.GetNode(), *ink);
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = Vec2(world[i]);
        texts.push_back(BoundsOf(corners));
    }
}

void AddWorldText(const Camera& camera, const Label& label, std::vector<Rect>& texts) {
    const auto ink = TextInk(label);
    const Node& node = label.GetNode();
    if (!ink || !IsShowing(label) ||
        Distance(node.Position(), camera.GetNode().Position()) > kFarthestText)
        return;
    std::array<Vec2, 4> corners;
    const auto world = WorldCorners(node, *ink);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 point = camera.WorldToScreenPoint(world[i]);
        if (point.z <= 0)
            return;
        corners[i] = Vec2(point);
    }
    texts.push_back(BoundsOf(corners));
}

}  // namespace

bool HoldsTheScreen(const Canvas& canvas) {
    constexpr float kWhole = 0.95f;
    constexpr float kOpaque = 0.3f;
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const auto covers = [&](const Node& node) {
        const auto* graphic = node.Get<Graphic>();
        const Rect rect = ScreenRectOf(node);
        // Confetti spreads over the whole screen, but what lies under it still shows.
        return graphic && !As<const UiParticles>(graphic) && node.IsActiveInHierarchy() &&
               graphic->IsActiveAndEnabled() && graphic->Alpha() * FadeOf(node) > kOpaque &&
               Area(rect) >= kWhole * screen.x * screen.y;
    };
    for (const Node* child : canvas.GetNode().Children())
        if (covers(*child) || std::ranges::any_of(child->Children(), [&](const Node* grandchild) {
                return covers(*grandchild);
            }))
            return true;
    return false;
}

namespace {

/// The one text on the target, where it is short enough that a fingertip beside it still lies on
/// the target, such as a key's digit.
std::optional<Rect> ShortCaption(const Rect& target, std::span<const Rect> texts) {
    std::optional<Rect> caption;
    for (const Rect& text : texts)
        if (target.Contains(text.Center())) {
            if (caption)
                return std::nullopt;
            caption = text;
        }
    if (!caption || caption->size.x > target.size.x * kShortCaption)
        return std::nullopt;
    return caption;
}

/// From the lower right, where an unflipped hand lies off its target; along a long edge at its
/// quarters too, so that a hand can reach a wide row from its clear end. A square may be a round
/// button, whose corners are off it: its tips lie on the circle within.
void AddTipsRound(const Rect& rect, std::vector<Vec2>& tips) {
    constexpr float kSquare = 0.1f;
    const Vec2 middle = rect.Center(), half = rect.size * 0.5f;
    const bool square = std::abs(rect.size.x - rect.size.y) <= kSquare * rect.size.x;
    const float corner = square ? std::sqrt(0.5f) : 1.0f;
    const Vec2 along[] = {{1, -1}, {0, -1}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {-1, 0}, {0, 1}};
    for (const Vec2& way : along)
        tips.push_back(middle + half * way * (way.x != 0 && way.y != 0 ? corner : 1.0f));
    if (square)
        return;
    for (const float quarter : {-0.5f, 0.5f}) {
        const float x = middle.x + half.x * quarter;
        tips.insert(tips.end(), {{x, rect.min.y}, {x, rect.Max().y}});
    }
}

}  // namespace

bool IsInside(const Quad& corners, Vec2 point) {
    float sign = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % 4] - corners[i];
        const Vec2 to = point - corners[i];
        const float cross = edge.x * to.y - edge.y * to.x;
        if (cross * sign < 0)
            return false;
        if (cross != 0)
            sign = cross;
    }
    return true;
}

std::array<Quad, 2> HandOutline(const HandPose& pose, float scale) {
    const Vec2 mirror{pose.flipX ? -1 : 1, pose.flipY ? -1 : 1};
    const float tilt = (glove::kTilt - (pose.sideways ? 90 : 0)) * kDegToRad;
    const Vec2 axisX{std::cos(tilt), std::sin(tilt)};
    const Vec2 axisY{-axisX.y, axisX.x};
    const auto place = [&](const Rect& local) {
        const Vec2 corners[] = {
            local.min, {local.min.x, local.Max().y}, local.Max(), {local.Max().x, local.min.y}};
        Quad quad;
        for (size_t i = 0; i < quad.size(); ++i)
            quad[i] = pose.fingertip +
                      (axisX * corners[i].x + axisY * corners[i].y) * mirror * scale * pose.size;
        return quad;
    };
    return {place(glove::kFinger), place(glove::kPalm)};
}

std::array<Quad, 2> OutlineOfGlove(const Node& glove) {
    const Vec2 tip = Vec2(glove.Position());
    const float pulse =
        glove.Parent() ? glove.Parent()->WorldScale().x / Canvas::ScaleFactor() : 1.0f;
    std::array<Quad, 2> parts;
    for (size_t part = 0; part < parts.size(); ++part) {
        const auto world = WorldCorners(glove, part == 0 ? glove::kFinger : glove::kPalm);
        for (size_t i = 0; i < world.size(); ++i) {
            const Vec2 corner = Vec2(world[i]);
            parts[part][i] = pulse > 0 && pulse < 1 ? tip + (corner - tip) / pulse : corner;
        }
    }
    return parts;
}

HandPose FitHand(const Rect& target, const HandSurroundings& around, const Rect& screen,
                 float scale, bool preferFlipX) {
    std::vector<Vec2> tips;
    // A fingertip that touches a short caption's corner plainly points at it, where one beside it
    // on a key among keys could mean the next one.
    if (const auto caption = ShortCaption(target, around.texts)) {
        const Vec2 gap{kCaptionGap * scale};
        AddTipsRound({caption->min - gap, caption->size + 2.0f * gap}, tips);
    }
    const Vec2 inset = glm::min(Vec2{kEdgeTipInset * scale}, target.size * 0.25f);
    AddTipsRound({target.min + inset, target.size - 2.0f * inset}, tips);
    // Lying near another control only tells apart poses that cover as little as each other: a
    // hand among keys close together would rather lie beside one than over one.
    const float asGoodAsNone = kClearEnough * GloveArea(scale);
    const auto better = [&](const PoseCost& a, const PoseCost& b) {
        return a.covered < b.covered - asGoodAsNone ||
               (a.covered <= b.covered + asGoodAsNone && a.Total() < b.Total());
    };
    HandPose best{.fingertip = target.Center(), .flipX = preferFlipX};
    PoseCost bestCost{kInfinity, 0};
    for (const float size : kSizes) {
        for (const Vec2& tip : tips)
            for (const bool flipY : {false, true})
                for (const bool flipX : {preferFlipX, !preferFlipX})
                    for (const bool sideways : {false, true}) {
                        const HandPose pose{.fingertip = tip,
                                            .flipX = flipX,
                                            .flipY = flipY,
                                            .sideways = sideways,
                                            .size = size};
                        const PoseCost cost = CostOf(pose, around, target, screen, scale);
                        if (better(cost, bestCost)) {
                            best = pose;
                            bestCost = cost;
                        }
                    }
        // Only a hand that finds no room shrinks.
        if (bestCost.covered - (1 - best.size) * kShrinkCost * GloveArea(scale) <= asGoodAsNone)
            break;
    }
    return best;
}

std::optional<Rect> TextInk(const Label& label) {
    const TextLayout& layout = label.Layout();
    Vec2 min{kInfinity}, max{-kInfinity};
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect bounds = placed.glyph->GetPicture().bounds;
        if (bounds.size.x <= 0)
            continue;
        const Vec2 at = label.GetRect().LocalRect().min + placed.pen + bounds.min * layout.fontSize;
        min = glm::min(min, at);
        max = glm::max(max, at + bounds.size * layout.fontSize);
    }
    return min.x < max.x ? std::optional(Rect::FromCorners(min, max)) : std::nullopt;
}

std::vector<Rect> TextsOnScreen(bool withWorld) {
    std::vector<Rect> texts;
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen)) {
        if (HoldsTheScreen(*canvas)) {
            texts.clear();
            withWorld = false;
        }
        for (const Label* label : canvas->GetNode().GetAllInChildren<Label>())
            AddScreenText(*label, texts);
    }
    if (const Camera* camera = Camera::Main(); camera && withWorld)
        for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::World))
            for (const Label* label : canvas->GetNode().GetAllInChildren<Label>())
                AddWorldText(*camera, *label, texts);
    return texts;
}

bool IsCoveredFromAbove(const Node* node) {
    const Canvas* own = node ? node->GetInParent<Canvas>() : nullptr;
    const int below = own && own->IsOnScreen() ? own->SortOrder() : std::numeric_limits<int>::min();
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen))
        if (canvas != own && canvas->SortOrder() > below && canvas->IsActiveAndEnabled() &&
            HoldsTheScreen(*canvas))
            return true;
    return false;
}

std::vector<Rect> ControlsOnScreen(const Rect& target, bool evenUnderDims) {
    const Rect screen{{0, 0}, Vec2(GetPlatform().ScreenSize())};
    std::vector<Rect> controls;
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen)) {
        if (!evenUnderDims && HoldsTheScreen(*canvas))
            controls.clear();
        for (const Control* control : canvas->GetNode().GetAllInChildren<Control>()) {
            const Node& node = control->GetNode();
            const Rect rect = ScreenRectOf(node);
            const float both = Area(Intersection(rect, target));
            const bool isTarget =
                both >= kMostly * Area(rect) ||
                (Area(target) > 0 ? both >= kMostly * Area(target) : rect.Contains(target.min));
            if (control->IsActiveAndEnabled() && !isTarget && Draws(node) &&
                FadeOf(node) > kFaintestAlpha && Area(rect) < kWidestControl * Area(screen))
                controls.push_back(rect);
        }
    }
    return controls;
}

Rect ScreenRectOf(const Node& node) {
    const auto* rect = node.Get<RectTransform>();
    if (!rect)
        return {Vec2(node.Position()), {0, 0}};
    const auto world = WorldCorners(node, rect->LocalRect());
    const Vec2 corners[] = {Vec2(world[0]), Vec2(world[1]), Vec2(world[2]), Vec2(world[3])};
    return BoundsOf(corners);
}

Rect TouchRectOf(const Node& point) {
    for (const Node* node = &point; node; node = node->Parent())
        if (const auto* rect = node->Get<RectTransform>(); rect && Area({{}, rect->Size()}) > 1)
            return ScreenRectOf(*node);
    return ScreenRectOf(point);
}

HandPose HandFitter::Follow(const Rect& target, float seconds, bool inWorld, bool preferFlipX) {
    _sinceFit += seconds;
    // Since the last look: a target that glides, as while the view turns to a station, brings other
    // things under the hand a little at a time.
    const bool moved = Distance(target.Center(), _fitted.Center()) > kRefitDistance ||
                       Distance(target.size, _fitted.size) > kRefitDistance;
    if (_pose)
        _pose->fingertip += target.Center() - _target.Center();
    _target = target;
    if (!_pose || moved || _sinceFit >= kRefitSeconds) {
        _fitted = target;
        // A hand that hops between two places as good as each other would only distract.
        HandSurroundings around{TextsOnScreen(inWorld), ControlsOnScreen(target)};
        std::ranges::copy(marker_band::MarkersOnScreen(), std::back_inserter(around.controls));
        const Rect screen{{0, 0}, Vec2(GetPlatform().ScreenSize())};
        const float scale = Canvas::ScaleFactor();
        const HandPose best = FitHand(target, around, screen, scale, preferFlipX);
        const float now = _pose && !moved ? Cost(*_pose, around, target, screen, scale) : kInfinity;
        const float better = Cost(best, around, target, screen, scale);
        const bool first = !_pose;
        if (now - better > std::min(kSettledShare * GloveArea(scale), now / 2))
            _pose = best;
        // The texts that appear in the hand's first frame are laid out only after it: look again
        // in the next.
        _sinceFit = first ? kRefitSeconds : 0;
    }
    return *_pose;
}
