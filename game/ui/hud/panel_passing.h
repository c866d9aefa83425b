#pragma once

/// The panels of a counter or a station slide in and out along the screen's right edge, past the
/// HUD's close and phone buttons, which an overshoot of theirs would reach. While one slides, those
/// stand aside; they rest clear of the panels once the panels have arrived or gone. The button that
/// leaves the facility keeps its place below them, where no panel shows. Counted in the game's
/// time, in which the panels slide.
namespace panel_passing {

/// A panel starts to slide, for that many seconds.
void Begin(float seconds);
bool IsPassing();

}  // namespace panel_passing
