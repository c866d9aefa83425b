/*
 * Answers questions about time from the current engine's clock, so the same call for the frame's
 * length gives the constant step while a fixed step runs.
 */
#include "engine/scene/clock.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"

float Time::Delta() {
    const Clock& clock = PerEngine<Clock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float Time::UnscaledDelta() { return PerEngine<Clock>().unscaledDelta; }

double Time::Now() { return PerEngine<Clock>().now; }

double Time::UnscaledNow() { return PerEngine<Clock>().unscaledNow; }

int64_t Time::Frame() { return PerEngine<Clock>().frame; }

float Time::Scale() { return PerEngine<Clock>().scale; }

// Negative scales become 0, and so does NaN, as it fails the comparison.
void Time::SetScale(float scale) { PerEngine<Clock>().scale = scale > 0 ? scale : 0; }

DateTime Time::UtcNow() { return GetPlatform().UtcNow(); }
