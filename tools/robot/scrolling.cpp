#include "tools/robot/scrolling.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"

namespace scrolling {
namespace {

constexpr int kMostDrags = 30;
/// A drag's length, as a share of the window, while the row is still to be found.
constexpr float kSearchShare = 1.0f / 3;
/// How far inside the window's edge a part is brought, as a share of the window.
constexpr float kMarginShare = 0.05f;
/// The shortest drag, as a share of the window: well past the distance at which the list takes
/// the finger from a button that it went down on.
constexpr float kShortestShare = 0.1f;
/// Slow enough that the list coasts on only a little after the finger lets go.
constexpr float kDragSeconds = 0.8f;

struct Span {
    float low;
    float high;
};

/// Along the list's axis, in screen points; growing towards the list's far end.
Span SpanOf(const RectTransform& rect, Axis axis) {
    const auto corners = rect.WorldCorners();  // Bottom left, top left, top right, bottom right.
    if (axis == Axis::Vertical)
        return {-corners[1].y, -corners[0].y};
    return {corners[0].x, corners[3].x};
}

const RectTransform* RectOf(const Node& node) {
    const RectTransform* rect = node.Get<RectTransform>();
    return rect ? rect : node.GetInChildren<RectTransform>();
}

/// How far the part reaches past the window's far end (positive) or before its near end
/// (negative); zero while it lies wholly inside.
float Overhang(const Node& part, const ScrollView& list) {
    const RectTransform* rect = RectOf(part);
    if (!rect)
        FailPlay("{} has no rectangle", part.Path());
    const Span window = SpanOf(list.GetRect(), list.GetAxis());
    const Span span = SpanOf(*rect, list.GetAxis());
    if (span.high > window.high)
        return span.high - window.high;
    if (span.low < window.low)
        return span.low - window.low;
    return 0;
}

}  // namespace

void ScrollUntilWhole(Robot& robot, const ScrollView& list, std::string_view what,
                      const std::function<std::vector<const Node*>()>& parts) {
    const RectTransform& rect = list.GetRect();
    const float window = SpanOf(rect, list.GetAxis()).high - SpanOf(rect, list.GetAxis()).low;
    float towardsEnd = 1;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const std::vector<const Node*> shown = parts();
        float shift = 0;
        for (const Node* part : shown)
            if (const float overhang = part->IsActiveInHierarchy() ? Overhang(*part, list) : 0;
                overhang != 0) {
                shift = overhang + std::copysign(window * kMarginShare, overhang);
                break;
            }
        if (!shown.empty() && shift == 0)
            return;
        if (shown.empty()) {
            // Not yet made: look further on, and turn back at either end.
            if (towardsEnd > 0 ? list.Offset() >= list.MaxOffset() - 1 : list.Offset() <= 1)
                towardsEnd = -towardsEnd;
            shift = towardsEnd * window * kSearchShare;
        }
        shift = std::copysign(
            Clamp(std::abs(shift), window * kShortestShare, window * kSearchShare), shift);
        // The content follows the finger, so a finger moving towards the near end brings on
        // what lies further.
        const Vec2 travel = list.GetAxis() == Axis::Vertical ? Vec2{0, shift} : Vec2{-shift, 0};
        const Vec2 middle = rect.WorldCenter();
        robot.Drag(middle - travel / 2.0f, middle + travel / 2.0f, kDragSeconds);
        robot.Wait(0.5f);
    }
    FailPlay("the list does not show {} whole", what);
}

}  // namespace scrolling
