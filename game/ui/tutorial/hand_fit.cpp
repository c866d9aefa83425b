#include "game/ui/tutorial/hand_fit.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_system.h"

namespace {

/// A hand that reaches off the edge still shows where to tap; one that hides a text does not.
constexpr float kOffScreenCost = 0.25f;
constexpr float kOwnTextCost = 4;   ///< The target's own caption matters most.
constexpr float kTipInset = 0.22f;  ///< Of the target's size, from its edges.
constexpr float kEdgeTipInset = 0.06f;
constexpr float kLargestTipInset = 40;  ///< Canvas units.
constexpr float kFarthestText = 2.5f;   ///< Metres: the labels of the things within reach.
constexpr float kFaintestAlpha = 0.05f;
constexpr int kSamples = 8;  ///< A side, for the area of the turned glove over a rectangle.
/// Of the target's width: a caption as narrow as a key's digit has room round it for a fingertip.
constexpr float kShortCaption = 0.4f;
constexpr float kCaptionGap = 5;        ///< Canvas units between a short caption and the fingertip.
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

float Cost(const HandPose& pose, std::span<const Rect> keepClear, const Rect& target,
           const Rect& screen, float scale) {
    float cost = 0;
    for (const Quad& part : HandOutline(pose, scale)) {
        const Rect bounds = BoundsOf(part);
        cost += (Area(bounds) - Area(Intersection(bounds, screen))) * kOffScreenCost;
        for (const Rect& rect : keepClear)
            cost += CoveredArea(part, bounds, rect) *
                    (target.Contains(rect.Center()) ? kOwnTextCost : 1);
    }
    return cost;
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

/// Whether a dim over the whole screen, behind a dialog, hides the canvases beneath.
bool HasBackdrop(const Canvas& canvas) {
    constexpr float kWhole = 0.95f;
    constexpr float kOpaque = 0.3f;
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const auto covers = [&](const Node& node) {
        const auto* graphic = node.Get<Graphic>();
        const Rect rect = ScreenRectOf(node);
        return graphic && node.IsActiveInHierarchy() && graphic->IsActiveAndEnabled() &&
               graphic->Alpha() * FadeOf(node) > kOpaque &&
               Area(rect) >= kWhole * screen.x * screen.y;
    };
    for (const Node* child : canvas.GetNode().Children())
        if (covers(*child) || std::ranges::any_of(child->Children(), [&](const Node* grandchild) {
                return covers(*grandchild);
            }))
            return true;
    return false;
}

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

/// From the lower right, where an unflipped hand lies off its target.
void AddTipsRound(const Rect& rect, bool withMiddle, std::vector<Vec2>& tips) {
    const Vec2 min = rect.min, max = rect.Max(), middle = rect.Center();
    tips.insert(tips.end(), {{max.x, min.y}, {middle.x, min.y}, {max.x, middle.y}});
    if (withMiddle)
        tips.push_back(middle);
    tips.insert(
        tips.end(),
        {{min.x, min.y}, {max.x, max.y}, {min.x, max.y}, {min.x, middle.y}, {middle.x, max.y}});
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
    const float tilt = glove::kTilt * kDegToRad;
    const Vec2 axisX{std::cos(tilt), std::sin(tilt)};
    const Vec2 axisY{-axisX.y, axisX.x};
    const auto place = [&](const Rect& local) {
        const Vec2 corners[] = {
            local.min, {local.min.x, local.Max().y}, local.Max(), {local.Max().x, local.min.y}};
        Quad quad;
        for (size_t i = 0; i < quad.size(); ++i)
            quad[i] =
                pose.fingertip + (axisX * corners[i].x + axisY * corners[i].y) * mirror * scale;
        return quad;
    };
    return {place(glove::kFinger), place(glove::kPalm)};
}

HandPose FitHand(const Rect& target, std::span<const Rect> keepClear, const Rect& screen,
                 float scale, bool preferFlipX) {
    std::vector<Vec2> tips;
    // A fingertip that touches a short caption's corner plainly points at it, where one beside it
    // on a key among keys could mean the next one.
    if (const auto caption = ShortCaption(target, keepClear)) {
        const Vec2 gap{kCaptionGap * scale};
        AddTipsRound({caption->min - gap, caption->size + 2.0f * gap}, false, tips);
    }
    // Well inside, then at the very edges, where the body may clear a caption that fills the
    // control.
    for (const float share : {kTipInset, kEdgeTipInset}) {
        const Vec2 inset = glm::min(target.size * share, Vec2{kLargestTipInset * scale});
        AddTipsRound({target.min + inset, target.size - 2.0f * inset}, true, tips);
    }
    HandPose best{.fingertip = target.Center(), .flipX = preferFlipX};
    float bestCost = kInfinity;
    for (const Vec2& tip : tips)
        for (const bool flipY : {false, true})
            for (const bool flipX : {preferFlipX, !preferFlipX}) {
                const HandPose pose{.fingertip = tip, .flipX = flipX, .flipY = flipY};
                const float cost = Cost(pose, keepClear, target, screen, scale);
                if (cost < bestCost) {
                    best = pose;
                    bestCost = cost;
                }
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
        if (HasBackdrop(*canvas)) {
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
    const bool moved = Distance(target.Center(), _target.Center()) > kRefitDistance ||
                       Distance(target.size, _target.size) > kRefitDistance;
    if (_pose)
        _pose->fingertip += target.Center() - _target.Center();
    _target = target;
    if (!_pose || moved || _sinceFit >= kRefitSeconds) {
        // A hand that hops between two places as good as each other would only distract.
        const std::vector<Rect> texts = TextsOnScreen(inWorld);
        const Rect screen{{0, 0}, Vec2(GetPlatform().ScreenSize())};
        const float scale = Canvas::ScaleFactor();
        const HandPose best = FitHand(target, texts, screen, scale, preferFlipX);
        const float now = _pose && !moved ? Cost(*_pose, texts, target, screen, scale) : kInfinity;
        const float better = Cost(best, texts, target, screen, scale);
        const bool first = !_pose;
        if (now - better >
            std::min(kSettledShare * glove::kSize * glove::kSize * scale * scale, now / 2))
            _pose = best;
        // The texts that appear in the hand's first frame are laid out only after it: look again
        // in the next.
        _sinceFit = first ? kRefitSeconds : 0;
    }
    return *_pose;
}
