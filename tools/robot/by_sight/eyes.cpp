#include "tools/robot/by_sight/eyes.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_system.h"
#include "game/effects/outline.h"
#include "game/store/guide_line.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tools/robot/robot.h"

namespace by_sight {
namespace {

/// Metres between the points of the ground line that are looked at.
constexpr float kChevronStep = 0.5f;
/// Metres by which something may stand before a point of the ground line that still shows.
constexpr float kSeeThrough = 0.3f;

std::string Plain(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tag = MarkupTagLength(text);
        if (tag == 0)
            plain += text.front() == '\n' ? ' ' : text.front();
        text.remove_prefix(std::max<size_t>(tag, 1));
    }
    return plain;
}

bool IsOnScreen(Vec2 point, Vec2 screen) { return Rect{{0, 0}, screen}.Contains(point); }

const Canvas* CanvasOf(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    // A canvas inside another is a tree of its own, but is drawn in its parent's layer.
    while (canvas && canvas->GetNode().Parent() &&
           canvas->GetNode().Parent()->GetInParent<Canvas>())
        canvas = canvas->GetNode().Parent()->GetInParent<Canvas>();
    return canvas;
}

/// Whether what catches a finger there is drawn over the node: a dialog, or a panel in front.
bool IsCovered(const Node& node, Vec2 point) {
    const Node* hit = GetUi().Raycast(point);
    if (!hit || hit->IsInside(node) || node.IsInside(*hit))
        return false;
    const Canvas* mine = CanvasOf(node);
    const Canvas* theirs = CanvasOf(*hit);
    return mine && theirs && mine != theirs && theirs->SortOrder() >= mine->SortOrder();
}

std::optional<Vec2> Projected(Vec3 world, Vec2 screen) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    return point.z > 0 && IsOnScreen(point, screen) ? std::optional(Vec2(point)) : std::nullopt;
}

bool IsInPlainView(Vec3 world) {
    const Vec3 eye = Camera::Main()->GetNode().Position();
    const float distance = Distance(eye, world);
    const auto hit = Physics::Raycast({eye, Normalized(world - eye)}, distance);
    return !hit || hit->distance >= distance - kSeeThrough;
}

void ReadTexts(ScreenView& view) {
    for (const sight::VisibleText& text : sight::Texts()) {
        if (!text.node || IsCovered(*text.node, text.point))
            continue;
        if (const auto* banner = sight::Find<KQPfUIWhatToDo>();
            banner && text.node->IsInside(banner->GetNode()))
            view.aimLabel = text.text;
        const auto* rect = text.node->Get<RectTransform>();
        view.texts.push_back({.text = text.text,
                              .point = text.point,
                              .size = rect ? rect->Size() * Canvas::ScaleFactor() : Vec2{0},
                              .tappable = sight::TouchPointOf(*text.node).has_value()});
    }
}

std::string ShownText(const Ref<Label>& label) {
    return label && label->IsActiveAndEnabled() ? Plain(label->Text()) : std::string();
}

void ReadTask(ScreenView& view) {
    const auto* panel = sight::Find<KQPfUINextTask>();
    if (!panel)
        return;
    view.task = ShownText(panel->_textTaskWithProgress);
    if (view.task.empty())
        view.task = ShownText(panel->_textTaskNoProgress);
    else if (panel->_rootWithProgress)
        for (const Label* label : panel->_rootWithProgress->GetAllInChildren<Label>())
            if (label != panel->_textTaskWithProgress.Get() && label->IsActiveAndEnabled())
                view.taskCount = Plain(label->Text());
}

void ReadGuidance(ScreenView& view) {
    if (const auto* arrow = sight::Find<KQPfTargetIndicator>([](const KQPfTargetIndicator& one) {
            return one._pivot && one._pivot->IsActiveInHierarchy();
        }))
        view.taskArrow = Projected(arrow->_pivot->Position(), view.screen);
    if (const auto* marker =
            sight::Find<KQPfUITargetIndicator>([](const KQPfUITargetIndicator& one) {
                return one._arrowImage && one._arrowImage->GetNode().IsActiveInHierarchy();
            })) {
        const Node& arrow = marker->_arrowImage->GetNode();
        const Vec3 pointing = arrow.Rotation() * axis::kRight;
        view.marker = EdgeMarker{Vec2(marker->_arrowImage->WorldCenter()),
                                 Normalized(Vec2{pointing.x, pointing.y})};
    }
    for (const auto* line : GetScenes().FindAll<KQPfGuideLineToTarget>()) {
        const LineRenderer* renderer = line->_lineForeground.Get();
        if (!renderer || !renderer->IsActiveAndEnabled())
            continue;
        const std::vector<Vec3>& points = renderer->points;
        for (size_t i = 1; i < points.size(); ++i) {
            const float length = Distance(points[i - 1], points[i]);
            for (float along = 0; along < length; along += kChevronStep) {
                const Vec3 point = Lerp(points[i - 1], points[i], along / length);
                if (const auto shown = Projected(point, view.screen); shown && IsInPlainView(point))
                    view.chevrons.push_back(*shown);
            }
        }
    }
    for (const auto* hand : GetScenes().FindAll<KQPfUIHandClick>())
        if (hand->_imageHand && hand->_imageHand->IsActiveAndEnabled() && hand->_pivot)
            if (const Vec2 tip = hand->_pivot->Position(); IsOnScreen(tip, view.screen))
                view.hints.push_back(tip);
}

void ReadOutline(ScreenView& view) {
    for (const auto* outline : GetScenes().FindAll<KQOutlineBase>()) {
        if (!outline->IsEnabled())
            continue;
        Vec2 low{kInfinity};
        Vec2 high{-kInfinity};
        for (const Renderer* renderer : outline->GetNode().GetAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 share{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
                const Vec3 point =
                    Camera::Main()->WorldToScreenPoint(bounds.Center() + bounds.Extents() * share);
                if (point.z <= 0)
                    continue;
                low = glm::min(low, Vec2(point));
                high = glm::max(high, Vec2(point));
            }
        }
        low = glm::max(low, Vec2{0});
        high = glm::min(high, view.screen);
        if (low.x < high.x && low.y < high.y)
            view.outline = Rect::FromCorners(low, high);
        return;
    }
}

void ReadReticle(ScreenView& view) {
    const auto* actions = sight::Find<KQPfUIInteractableActions>();
    if (!actions || !actions->_btnPick || !actions->_btnPick->IsVisible())
        return;
    const KQPfUISimpleContinuousButton& pick = *actions->_btnPick;
    if (const auto* rect = pick._pivot->Get<RectTransform>())
        view.hand = HandButton{Vec2(rect->WorldCenter()), pick.GetEnabled()};
}

}  // namespace

ScreenView Eyes::Look() {
    ScreenView view;
    view.screen = Vec2(_robot.Device().ScreenSize());
    view.seconds = _robot.SecondsPlayed();
    if (const auto stick = _robot.Device().stick)
        view.stick = Joystick{stick->center, stick->radius};
    ReadTask(view);
    ReadTexts(view);
    if (!Camera::Main())
        return view;
    ReadGuidance(view);
    ReadOutline(view);
    ReadReticle(view);
    return view;
}

void Eyes::Wait(float seconds) { _robot.Wait(seconds); }

void Eyes::Tap(Vec2 point) { _robot.Tap(point); }

void Eyes::Drag(Vec2 from, Vec2 to, float seconds) { _robot.Drag(from, to, seconds); }

void Eyes::Thumb(std::optional<Vec2> push) {
    constexpr int kThumb = 1;
    const auto stick = _robot.Device().stick;
    if (!push || !stick) {
        if (const auto up = std::exchange(_thumb, std::nullopt))
            _robot.Hands().Release(kThumb, *up);
        return;
    }
    const Vec2 at = stick->center + glm::clamp(*push, -1.0f, 1.0f) * stick->radius;
    if (!_thumb) {
        // The stick takes its centre from where the thumb lands.
        _robot.Hands().Press(kThumb, stick->center);
        _robot.RunFrame();
    }
    _robot.Hands().Move(kThumb, at);
    _thumb = at;
}

void Eyes::Picture(std::string_view name) { _robot.Shot(name); }

}  // namespace by_sight
