#pragma once

#include "engine/ui/rect_transform.h"

class UiPainter;

/// Base of the components that a canvas lays out, draws and hit-tests, parents before children and
/// in child order. A disabled one takes no part. It adds a RectTransform to a node that has none.
class UiElement : public Component {
public:
    RectTransform& GetRect() const { return *_rect; }

    /// Once a frame, after the children's turn.
    virtual void Arrange() {}
    /// Draws in the node's own space. A clip or alpha that it sets holds for the node's subtree.
    virtual void Draw(UiPainter&) {}
    /// Whether a finger at that screen point lands on this node.
    virtual bool Catches(Vec2) const { return false; }
    /// Whether a finger at that screen point can reach this node and its subtree at all.
    virtual bool Admits(Vec2) const { return true; }

protected:
    void OnAttach() override {
        _rect = GetNode().GetOrAdd<RectTransform>();
        _rect->_elements.emplace_back(this);
    }

private:
    Ref<RectTransform> _rect;
};
