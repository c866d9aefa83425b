#pragma once

#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

/// A canvas on a screen of half its size, so that pixels and units cannot be mixed up unnoticed.
class UiTest : public EngineTest {
protected:
    UiTest() {
        platform.screenSize = {960, 540};
        screen = CreateNode("Screen").Add<Canvas>().GetNode();
    }

    /// `center` is in units from the parent's centre.
    static Node& AddArea(Node& parent, Vec2 size, Vec2 center = {0, 0}) {
        const Placement placement{anchor::kCenter, anchor::kCenter, anchor::kCenter, center, size};
        return AddRect(parent, "Area", placement).GetNode();
    }

    /// The screen point of a place in units from the canvas's centre.
    static Vec2 At(float x, float y) { return Vec2{480, 270} + Vec2{x, y} / 2.0f; }

    Ref<Node> screen;
};
