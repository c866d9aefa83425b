#pragma once

#include "content/screens/kit/kit.h"
#include "tests/support/game_test.h"

/// For controls that are made by the real builders and worked by touches.
class KitTest : public GameTest {
protected:
    /// `build` adds something to a new canvas and returns it. Runs its first frame.
    template <class Build>
    auto& Show(Build build) {
        std::remove_reference_t<std::invoke_result_t<Build, Node&>>* made = nullptr;
        Instantiate({"Screen", [&](Node& root) {
                         kit::AddCanvas(root, kit::order::kHud);
                         made = &build(root);
                     }});
        RunFrames();
        return *made;
    }

    void TapOn(kit::Parent control) { Tap(kit::RectOf(control).WorldCenter()); }
};
