#include "game/ui/tutorial/marker_band.h"

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/target_indicators.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace marker_band {
namespace {

constexpr float kStep = 8;               ///< Pixels round the band between two tries.
constexpr float kWidestControl = 0.4f;   ///< Of the screen's area; the look pad is larger.
constexpr double kRefreshSeconds = 0.2;  ///< The HUD changes seldom.
constexpr float kFaintestAlpha = 0.05f;
constexpr float kClearance = 16;     ///< Canvas units.
constexpr float kStickiness = 0.3f;  ///< Of the screen's shorter side.

float Area(const Rect& rect) { return rect.size.x * rect.size.y; }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

bool IsFaded(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>();
            group && group->Alpha() <= kFaintestAlpha)
            return true;
    return node.WorldScale().x == 0;
}

void AddObstaclesOf(const Canvas& canvas, std::vector<Rect>& obstacles,
                    std::vector<Rect>& controls) {
    const float screen = Area({{0, 0}, Vec2(GetPlatform().ScreenSize())});
    for (const Control* control : canvas.GetNode().GetAllInChildren<Control>()) {
        const Rect rect = ScreenRectOf(control->GetNode());
        if (control->IsActiveAndEnabled() && Area(rect) < kWidestControl * screen &&
            !IsFaded(control->GetNode())) {
            obstacles.push_back(rect);
            controls.push_back(rect);
        }
    }
    for (const Label* label : canvas.GetNode().GetAllInChildren<Label>())
        if (label->IsActiveAndEnabled() && !label->Text().empty() &&
            label->Alpha() > kFaintestAlpha && !IsFaded(label->GetNode()))
            obstacles.push_back(ScreenRectOf(label->GetNode()));
}

/// Markers and hands share the banners' canvas order, but come and go: nothing dodges them.
bool IsHint(const Node& canvas) {
    return canvas.Get<KQPfUITargetIndicator>() || canvas.Get<KQPfUIHandClick>() ||
           canvas.Get<KQPfUITutorialTap>();
}

/// What the canvases beneath the marker's, and the banners beside it, show; looked at again now
/// and then.
struct Obstacles {
    std::vector<Rect> rects;
    std::vector<Rect> controls;  ///< Of those, the controls'.
    double takenAt = -kInfinity;
    const Canvas* above = nullptr;
};

const Obstacles& ObstaclesBeneath(const Canvas& markerCanvas) {
    Obstacles& cache = PerEngine<Obstacles>();
    if (Time::UnscaledNow() - cache.takenAt < kRefreshSeconds && cache.above == &markerCanvas)
        return cache;
    cache.rects.clear();
    cache.controls.clear();
    cache.takenAt = Time::UnscaledNow();
    cache.above = &markerCanvas;
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen))
        if (canvas->SortOrder() <= markerCanvas.SortOrder() && !IsHint(canvas->GetNode()))
            AddObstaclesOf(*canvas, cache.rects, cache.controls);
    return cache;
}

/// The stretches of the edge that a player reads apart: round to the left or to the right, and up
/// or down.
enum class Zone : int32_t { Left, Right, Top, Bottom };

Zone ZoneOf(Vec2 point, Vec2 screen) {
    constexpr float kSide = 0.25f;  ///< Of the screen's width.
    if (point.x < kSide * screen.x)
        return Zone::Left;
    if (point.x > (1 - kSide) * screen.x)
        return Zone::Right;
    return point.y > screen.y / 2 ? Zone::Top : Zone::Bottom;
}

/// `clearance` in canvas units: a margin, as the marker still turns and glides towards its place.
bool IsClear(Vec2 point, const Rect& footprint, const std::vector<Rect>& obstacles,
             float clearance = kClearance) {
    const Vec2 margin{clearance * Canvas::ScaleFactor()};
    const Rect marker{point + footprint.min - margin, footprint.size + 2.0f * margin};
    return std::ranges::none_of(obstacles,
                                [&](const Rect& rect) { return Overlaps(marker, rect); });
}

}  // namespace

float Around(const Rect& band, Vec2 point) {
    const Vec2 p = glm::clamp(point, band.min, band.Max()) - band.min;
    const Vec2 size = band.size;
    const float toBottom = p.y, toRight = size.x - p.x, toTop = size.y - p.y, toLeft = p.x;
    const float nearest = std::min({toBottom, toRight, toTop, toLeft});
    if (nearest == toBottom)
        return p.x;
    if (nearest == toRight)
        return size.x + p.y;
    if (nearest == toTop)
        return size.x + size.y + (size.x - p.x);
    return 2 * size.x + size.y + (size.y - p.y);
}

Vec2 At(const Rect& band, float around) {
    const Vec2 size = band.size;
    const float perimeter = 2 * (size.x + size.y);
    float t = std::fmod(around, perimeter);
    if (t < 0)
        t += perimeter;
    if (t < size.x)
        return band.min + Vec2{t, 0};
    if ((t -= size.x) < size.y)
        return band.min + Vec2{size.x, t};
    if ((t -= size.y) < size.x)
        return band.min + Vec2{size.x - t, size.y};
    return band.min + Vec2{0, size.y - (t - size.x)};
}

namespace {

/// Where the whole stretch of the edge is taken, as the top is by the HUD, a marker stands in
/// from the edge instead, below or beside what covers it; in a corner that the HUD fills both
/// ways, as the top right, from the other edge too.
Vec2 Inward(Vec2 point, const Rect& footprint, const std::vector<Rect>& obstacles, const Rect& band,
            Zone zone) {
    constexpr float kFarthest = 0.4f;  ///< Of the screen's size.
    const Vec2 toward = zone == Zone::Left    ? Vec2{1, 0}
                        : zone == Zone::Right ? Vec2{-1, 0}
                        : zone == Zone::Top   ? Vec2{0, -1}
                                              : Vec2{0, 1};
    const Vec2 middle = band.Center();
    const Vec2 across = toward.x != 0 ? Vec2{0, point.y > middle.y ? -1.0f : 1.0f}
                                      : Vec2{point.x > middle.x ? -1.0f : 1.0f, 0};
    for (const Vec2& way : {toward, across}) {
        const float farthest = kFarthest * glm::dot(glm::abs(way), band.size);
        for (float step = kStep; step < farthest; step += kStep)
            if (const Vec2 place = point + way * step; IsClear(place, footprint, obstacles))
                return place;
    }
    // Else the nearest clear place on rings round it, on the inward side, as far as it takes: a
    // corner that the HUD fills both ways leaves room for a marker only well inside, and one that
    // lies over the HUD hides what a player came for.
    constexpr int kFewestDirections = 16;
    constexpr float kArcStep = 4 * kStep;  ///< Pixels along a ring between two tries.
    const float farthest = glm::length(band.size);
    for (float step = kStep; step < farthest; step += kStep) {
        const int directions = std::max(kFewestDirections, int(2 * kPi * step / kArcStep));
        for (int i = 0; i < directions; ++i) {
            const float turn = float(i) * 2 * kPi / float(directions);
            const Vec2 way{std::cos(turn), std::sin(turn)};
            if (glm::dot(way, toward) < 0)
                continue;
            if (const Vec2 place = point + way * step;
                band.Contains(place) && IsClear(place, footprint, obstacles))
                return place;
        }
    }
    return point;
}

}  // namespace

bool IsUnderAControl(Vec2 point, const Canvas& markerCanvas) {
    return std::ranges::any_of(ObstaclesBeneath(markerCanvas).controls,
                               [&](const Rect& rect) { return rect.Contains(point); });
}

bool IsClearWay(Vec2 from, Vec2 to, const Rect& footprint, const Canvas& markerCanvas) {
    const std::vector<Rect>& obstacles = ObstaclesBeneath(markerCanvas).rects;
    const float length = Distance(from, to);
    for (float along = kStep; along < length; along += kStep)
        if (!IsClear(Lerp(from, to, along / length), footprint, obstacles, 0))
            return false;
    return true;
}

bool IsCard(const Image& image) {
    constexpr float kSmallest = 24;  ///< Canvas units: smaller, as the aim's dot, it holds no word.
    if (!image.box || image.box->stroke > 0 || !image.IsActiveAndEnabled() ||
        image.Alpha() <= kFaintestAlpha || image.GetNode().GetInParent<Control>())
        return false;
    const Vec2 size = ScreenRectOf(image.GetNode()).size;
    return std::min(size.x, size.y) >= kSmallest * Canvas::ScaleFactor();
}

namespace {

/// The screen's shown controls and cards, but hints', whose rectangles on the screen `keep` takes:
/// looked at once a frame, in a list of each `List`'s own. Or only the cards.
template <class List>
const std::vector<Rect>& ControlsThat(bool (*keep)(const Rect&, Vec2 screen),
                                      bool withControls = true) {
    struct Cache {
        std::vector<Rect> controls;
        int64_t frame = -1;
    };
    Cache& cache = PerEngine<Cache>();
    if (cache.frame == Time::Frame())
        return cache.controls;
    cache.frame = Time::Frame();
    cache.controls.clear();
    const Vec2 screen(GetPlatform().ScreenSize());
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen)) {
        if (IsHint(canvas->GetNode()))
            continue;
        const auto add = [&](const Node& node) {
            if (const Rect rect = ScreenRectOf(node); keep(rect, screen) && !IsFaded(node))
                cache.controls.push_back(rect);
        };
        for (const Control* control : canvas->GetNode().GetAllInChildren<Control>())
            if (withControls && control->IsActiveAndEnabled())
                add(control->GetNode());
        for (const Image* image : canvas->GetNode().GetAllInChildren<Image>())
            if (IsCard(*image))
                add(image->GetNode());
    }
    return cache.controls;
}

struct TopBand;
struct Sides;
struct Anywhere;

}  // namespace

const std::vector<Rect>& TopBandControls() {
    return ControlsThat<TopBand>([](const Rect& rect, Vec2 screen) {
        // A control reaching below this share of the screen's height is a panel, not the band.
        constexpr float kBand = 0.3f;
        return rect.Max().y > (1 - kBand) * screen.y && rect.size.y < kBand * screen.y;
    });
}

bool IsCoveredByTheHud(const Rect& rect) {
    constexpr float kSliver = 3;  ///< Canvas units.
    const float sliver = kSliver * Canvas::ScaleFactor();
    const auto covers = [&](const Rect& control) {
        const Vec2 min = glm::max(rect.min, control.min);
        const Vec2 max = glm::min(rect.Max(), control.Max());
        return max.x - min.x > sliver && max.y - min.y > sliver;
    };
    return std::ranges::any_of(SideControls(), covers) ||
           std::ranges::any_of(TopBandControls(), covers) || std::ranges::any_of(Cards(), covers);
}

const std::vector<Rect>& SideControls() {
    return ControlsThat<Sides>([](const Rect& rect, Vec2 screen) {
        // Within this share of the screen's width from a side; one taller than the other share is
        // a panel.
        constexpr float kSide = 0.25f;
        constexpr float kTallest = 0.5f;
        const bool atASide = rect.Max().x < kSide * screen.x || rect.min.x > (1 - kSide) * screen.x;
        return atASide && rect.size.y < kTallest * screen.y;
    });
}

const std::vector<Rect>& Cards() {
    // A larger one is a backdrop, as a dialog's dim.
    return ControlsThat<Anywhere>(
        [](const Rect& rect, Vec2 screen) {
            return Area(rect) < kWidestControl * screen.x * screen.y;
        },
        false);
}

std::vector<Rect> MarkersOnScreen() {
    std::vector<Rect> markers;
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen)) {
        const auto* indicator = canvas->GetNode().Get<KQPfUITargetIndicator>();
        if (!indicator || !indicator->IsActiveAndEnabled() || !indicator->_arrowImage ||
            !indicator->_arrowImage->GetNode().IsActiveInHierarchy())
            continue;
        const Node& arrow = indicator->_arrowImage->GetNode();
        const Rect footprint = FootprintOf(arrow, arrow.EulerAngles().z);
        markers.push_back({Vec2(arrow.Position()) + footprint.min, footprint.size});
    }
    return markers;
}

float ShareUnderAControl(const Rect& rect, const Canvas& markerCanvas) {
    if (Area(rect) <= 0)
        return 0;
    float most = 0;
    for (const Rect& control : ObstaclesBeneath(markerCanvas).controls) {
        const Vec2 min = glm::max(rect.min, control.min);
        const Vec2 size = glm::max(glm::min(rect.Max(), control.Max()) - min, Vec2{0});
        most = std::max(most, Area({min, size}) / Area(rect));
    }
    return most;
}

Rect FootprintOf(const Node& arrow, float degrees) {
    const float turn = degrees * kDegToRad;
    const Vec2 axisX{std::cos(turn), std::sin(turn)};
    const Vec2 axisY{-axisX.y, axisX.x};
    const float scale = Canvas::ScaleFactor();
    Vec2 min{0}, max{0};
    for (const RectTransform* rect : arrow.GetAllInChildren<RectTransform>()) {
        const Rect local = rect->LocalRect();
        for (const Vec2& corner : {local.min, local.Max(), Vec2{local.min.x, local.Max().y},
                                   Vec2{local.Max().x, local.min.y}}) {
            const Vec2 at =
                Vec2(arrow.InverseTransformPoint(rect->GetNode().TransformPoint({corner, 0})));
            const Vec2 turned = (axisX * at.x + axisY * at.y) * scale;
            min = glm::min(min, turned);
            max = glm::max(max, turned);
        }
    }
    return Rect::FromCorners(min, max);
}

Vec2 ClearPlace(Vec2 point, const Rect& footprint, float gap, const Canvas& markerCanvas,
                std::optional<Vec2> now) {
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    const Vec2 inset = glm::min(Vec2(gap), screen / 2.0f);
    const Rect band{inset, screen - 2.0f * inset};
    const std::vector<Rect>& obstacles = ObstaclesBeneath(markerCanvas).rects;
    const float perimeter = 2 * (band.size.x + band.size.y);
    const float start = Around(band, point);
    // How far round the band the first clear place lies, one way or the other.
    // Where along the edge a marker is says where to look: it never leaves its stretch for that.
    const Zone zone = ZoneOf(point, screen);
    const auto firstClear = [&](float way) -> std::optional<float> {
        for (float step = 0; step < perimeter; step += kStep) {
            const Vec2 place = At(band, start + way * step);
            if (ZoneOf(place, screen) != zone)
                return std::nullopt;
            if (IsClear(place, footprint, obstacles))
                return step;
        }
        return std::nullopt;
    };
    const std::optional<float> ahead = firstClear(1), behind = firstClear(-1);
    if (!ahead && !behind)
        return Inward(point, footprint, obstacles, band, zone);
    if (!ahead || !behind)
        return ahead ? At(band, start + *ahead) : At(band, start - *behind);
    // A marker stays on the side where it is rather than cross the screen's controls to a place on
    // the other side that is barely nearer.
    bool goAhead = *ahead <= *behind;
    if (now) {
        const float stick = kStickiness * std::min(screen.x, screen.y);
        float apart = std::fmod(Around(band, *now) - start + perimeter * 1.5f, perimeter);
        apart -= perimeter / 2;
        goAhead = apart >= 0 ? *ahead <= *behind + stick : *ahead + stick < *behind;
    }
    return At(band, goAhead ? start + *ahead : start - *behind);
}

}  // namespace marker_band
