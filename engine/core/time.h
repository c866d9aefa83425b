#pragma once

#include "engine/core/date_time.h"

/// The current engine's clocks, in seconds. They move once a frame.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall does not throw things through walls.
inline constexpr float kMaxStep = 0.1f;

/// This frame's step times the scale; kFixedStep inside a fixed step.
float Delta();
float UnscaledDelta();
/// The sums of those steps since the engine started.
double Now();
double UnscaledNow();
int64_t Frame();

/// 1 is normal speed and 0 pauses the game; a negative scale counts as 0.
float Scale();
void SetScale(float scale);

/// The platform's wall clock, which may jump either way.
DateTime UtcNow();

}  // namespace Time
