/*
 * Walks the node trees of the enabled canvases to hit-test, lay out and draw them. Hit-testing and
 * drawing visit parents before children, so a later hit lies in front of an earlier one; layout
 * visits children first. Touch routing and layout run in engine phases that the constructor
 * subscribes to, while drawing waits for a call to DrawCanvas(). A child with a canvas of its own
 * is skipped, as it belongs to that canvas's walk.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/engine.h"
#include "engine/ui/draw/ui_painter.h"

namespace {

/// By index, as `visit` may add elements.
void ForEachElement(const Node& node, auto visit) {
    const auto* rect = node.Get<RectTransform>();
    for (size_t i = 0; rect && i < rect->Elements().size(); ++i)
        if (UiElement* element = rect->Elements()[i]; element && element->IsEnabled())
            visit(*element);
}

/// The active children that belong to the same canvas.
void ForEachChild(const Node& node, auto visit) {
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node& child = node.Child(i); child.IsActiveSelf() && !child.Get<Canvas>())
            visit(child);
}

// One element that does not admit the point shuts out the node and its whole subtree, even if
// another element on the node catches it.
void CollectHits(Node& node, Vec2 point, std::vector<Node*>& hits) {
    bool admitted = true;
    bool caught = false;
    ForEachElement(node, [&](const UiElement& element) {
        admitted = admitted && element.Admits(point);
        caught = caught || element.Catches(point);
    });
    if (!admitted)
        return;
    if (caught)
        hits.push_back(&node);
    ForEachChild(node, [&](Node& child) { CollectHits(child, point, hits); });
}

void DrawTree(const Node& node, UiPainter& painter) {
    // Ends after the children are drawn, so a clip or alpha set by an element here covers the
    // subtree but not the siblings.
    const UiPainter::Scope scope(painter);
    painter.SetTransform(node.WorldMatrix());
    ForEachElement(node, [&](UiElement& element) { element.Draw(painter); });
    ForEachChild(node, [&](const Node& child) { DrawTree(child, painter); });
}

}  // namespace

UiSystem::UiSystem() {
    Engine::Current().On(Phase::Touches).Add(this, &UiSystem::_RouteTouches);
    Engine::Current().On(Phase::UiLayout).Add(this, &UiSystem::_LayOut);
}

std::vector<Canvas*> UiSystem::Canvases(Canvas::Space space) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _canvases)
        if (canvas->_space == space)
            canvases.push_back(canvas);
    // Stable, so equal orders keep the order of enabling: A, B and C with orders 0, 1 and 0 come
    // out as A, C, B.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    return canvases;
}

void UiSystem::Raycast(Vec2 screenPoint, std::vector<Node*>& hits) const {
    hits.clear();
    for (const Canvas* canvas : Canvases(Canvas::Space::Screen))
        CollectHits(canvas->GetNode(), screenPoint, hits);
    std::ranges::reverse(hits);
}

Node* UiSystem::Raycast(Vec2 screenPoint) const {
    std::vector<Node*> hits;
    Raycast(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

void UiSystem::_RouteTouches() {
    // Iterates over a copy, so that a change to the list during a call cannot invalidate the loop.
    for (Canvas* canvas : std::vector(_canvases))
        if (canvas)
            canvas->_FitScreen();
    _touches.Route();
}

void UiSystem::_LayOut() {
    for (Canvas* canvas : std::vector(_canvases))
        if (canvas)
            RebuildLayoutNow(canvas->GetNode());
}

UiSystem& GetUi() { return PerEngine<UiSystem>(); }

// Children are arranged before their parent, so a parent's Arrange() can build on what theirs has
// set.
void RebuildLayoutNow(Node& root) {
    ForEachChild(root, RebuildLayoutNow);
    ForEachElement(root, [](UiElement& element) { element.Arrange(); });
}

void DrawCanvas(const Canvas& canvas, UiPainter& painter) {
    painter.SetOnScreen(canvas.IsOnScreen());
    DrawTree(canvas.GetNode(), painter);
}
