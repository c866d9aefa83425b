#pragma once

#include "content/launch.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

/// A fresh install with the real content and its services running, but no scene loaded.
class GameTest : public EngineTest {
protected:
    GameTest() { _Start(); }

    /// Kills the app, with no quit, and starts its services again on the same save folder.
    void Relaunch() {
        ReplaceEngine();
        _Start();
    }

private:
    static void _Start() {
        InstallContent();
        StartServices();
    }
};

/// Whether a hint hand's fingertip, at that screen point, is on the control: within the rectangle
/// of the node, or of its nearest ancestor with a size where the node is only a point.
inline bool FingertipIsOn(Vec3 fingertip, const Node& control) {
    for (const Node* node = &control; node; node = node->Parent())
        if (const auto* rect = node->Get<RectTransform>();
            rect && rect->Size().x * rect->Size().y > 1)
            return rect->ContainsScreenPoint(Vec2(fingertip));
    return false;
}
