#pragma once

#include "engine/platform/key_stick.h"

union SDL_Event;

/// Turns SDL's events into a frame's input. The mouse is one finger, and W, A, S, D and the arrow
/// keys are another; Escape is the back gesture.
class SdlInput {
public:
    /// `window` is in the units of mouse events, and `screen` in pixels.
    void Take(const SDL_Event& event, IVec2 window, IVec2 screen, FrameInput& frame);
    /// After the frame's last event.
    void Finish(const std::optional<StickArea>& stick, FrameInput& frame);

private:
    static constexpr int kMouseFinger = 0;
    static constexpr int kKeyFinger = 1;
    static constexpr int kFirstRealFinger = 2;

    void _TakeFinger(const SDL_Event& event, IVec2 screen, FrameInput& frame);

    KeyStick _keyStick{kKeyFinger};
    Vec2 _pointer{0, 0};
    /// SDL's names for the fingers that are down, each in the first place that was free.
    std::vector<std::optional<int64_t>> _fingers;
};
