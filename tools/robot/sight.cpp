/*
 * Answers what is visible on the screen and where a finger could reach it, by reading the scene
 * and casting rays. Texts are gathered by visibility alone, so a covered label is still listed;
 * whether it can be touched is a separate question, put to TouchPointOf. For UI a ray must hit the
 * piece or its control, and for a collider the UI must be missed first and the collider hit before
 * any other.
 */
#include "tools/robot/sight.h"

#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_system.h"

namespace sight {
namespace {

constexpr float kFaintestAlpha = 0.05f;

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, GetPlatform().ScreenSize()}.Contains(point); }

bool IsShowing(const Label& label) {
    const Node& node = label.GetNode();
    const Canvas* canvas = node.GetInParent<Canvas>();
    if (!label.IsActiveAndEnabled() || !canvas || !canvas->IsOnScreen() || node.WorldScale().x == 0)
        return false;
    // The groups' alphas multiply all the way up to the root, so a label can be hidden by a
    // distant ancestor: 0.5 under a group of 0.08 gives 0.04, which is below the limit.
    float alpha = label.Alpha();
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha > kFaintestAlpha && IsOnScreen(label.GetRect().WorldCenter());
}

Node* FindNodeIn(Node& node, std::string_view name) {
    // An inactive node or one with a canvas ends the search of its whole branch, which keeps
    // screens out of a search of the world.
    if (!node.IsActiveSelf() || node.Get<Canvas>())
        return nullptr;
    // The cheap test of the name spares building most paths. The added slashes make the match
    // cover whole path parts: "Truck/Counter" fits "Shop/Truck/Counter" but not
    // "BigTruck/Counter".
    if (name.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + std::string(name)))
        return &node;
    for (Node* child : node.Children())
        if (Node* found = FindNodeIn(*child, name))
            return found;
    return nullptr;
}

}  // namespace

Node* FindNode(std::string_view name) {
    for (Node* root : GetScenes().Roots())
        if (Node* found = FindNodeIn(*root, name))
            return found;
    return nullptr;
}

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    for (const Label* label : GetScenes().FindAll<Label>())
        if (!label->Text().empty() && IsShowing(*label))
            texts.push_back(
                {PlainText(label->Text()), label->GetRect().WorldCenter(), label->GetNode()});
    // Points grow upwards from the bottom, so the greatest y comes first. The sort is stable, so
    // labels at the same height keep the order in which they were found.
    std::ranges::stable_sort(texts, std::greater{},
                             [](const VisibleText& text) { return text.point.y; });
    return texts;
}

std::optional<VisibleText> FindText(std::string_view text) {
    std::optional<VisibleText> covered;
    for (const VisibleText& candidate : Texts()) {
        if (candidate.text != text)
            continue;
        if (TouchPointOf(*candidate.node))
            return candidate;
        // Kept only as a fallback, each covered match replacing the one before. A caller that gets
        // a text back must still ask for its touch point before tapping.
        covered = candidate;
    }
    return covered;
}

std::optional<Vec2> TouchPointOf(const Node& ui) {
    const RectTransform* rect = ui.GetInChildren<RectTransform>();
    if (!rect || !ui.IsActiveInHierarchy())
        return std::nullopt;
    const Vec2 point = rect->WorldCenter();
    const Node* hit = IsOnScreen(point) ? GetUi().Raycast(point) : nullptr;
    if (!hit)
        return std::nullopt;
    // A button's caption may lie beside its clickable face, under the same parent.
    const Node* button = hit->Get<Control>() && hit->Parent() ? hit->Parent() : hit;
    // A hit counts if it lies inside the piece, if the piece lies inside what was hit, or if both
    // share the control's parent. A parent that is a canvas is excluded, since everything on that
    // screen would then pass as part of the button.
    const bool isPart = ui.IsInside(*hit) || (ui.IsInside(*button) && !button->Get<Canvas>());
    return hit->IsInside(ui) || isPart ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> TouchPointOf(const Collider& collider) {
    const Camera& camera = *Camera::Main();
    for (const Vec3& inside : PointsIn(collider)) {
        const Vec3 point = camera.WorldToScreenPoint(inside);
        // Points behind the camera, off the screen or under UI are passed over before the physics
        // ray is cast. Needs a main camera.
        if (point.z <= 0 || !IsOnScreen(point) || GetUi().Raycast(point))
            continue;
        const auto hit = Physics::Raycast(camera.ScreenPointToRay(point));
        if (hit && hit->collider == &collider)
            return point;
    }
    return std::nullopt;
}

std::optional<Vec2> FreeScreenPoint() {
    for (const Vec2& share : {Vec2{0.5f, 0.5f}, {0.6f, 0.6f}, {0.4f, 0.6f}, {0.5f, 0.3f}}) {
        const Vec2 point = share * Vec2(GetPlatform().ScreenSize());
        if (!GetUi().Raycast(point))
            return point;
    }
    return std::nullopt;
}

Vec2 ScreenCenter() { return Vec2(GetPlatform().ScreenSize()) / 2.0f; }

std::vector<Vec3> PointsIn(const Collider& collider) {
    // Gives 27 points, beginning with the centre of the bounds because 0 comes first. The 0.7
    // keeps the others off the edges of the box, though a rounded collider may not fill its
    // corners: TouchPointOf therefore checks each one with a ray.
    constexpr float kShares[] = {0, 0.7f, -0.7f};
    const Bounds bounds = collider.WorldBounds();
    std::vector<Vec3> points;
    for (const float x : kShares)
        for (const float z : kShares)
            for (const float y : kShares)
                points.push_back(bounds.Center() + bounds.Extents() * Vec3{x, y, z});
    return points;
}

}  // namespace sight
