#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls/touch_router.h"

/// Knows the enabled canvases. Each frame it hands the touches to their controls and lays them out.
class UiSystem : public Object {
public:
    UiSystem();

    /// The enabled canvases of that space, from back to front.
    std::vector<Canvas*> Canvases(Canvas::Space space) const;

    /// Replaces `hits` with the nodes that catch a finger at that screen point, frontmost first.
    void Raycast(Vec2 screenPoint, std::vector<Node*>& hits) const;
    /// The frontmost of them; or null.
    Node* Raycast(Vec2 screenPoint) const;

private:
    friend class Canvas;

    void _RouteTouches();
    void _LayOut();

    std::vector<Ref<Canvas>> _canvases;  ///< In the order in which they were enabled.
    TouchRouter _touches;
};

/// The current engine's UI.
UiSystem& GetUi();

/// Runs the layouts of an active subtree now, instead of at the end of the frame.
void RebuildLayoutNow(Node& root);

/// Draws a canvas with its tree.
void DrawCanvas(const Canvas& canvas, UiPainter& painter);
