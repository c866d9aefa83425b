#pragma once

/// The current engine's graphics quality: 0 (the default) has shadows, 1 adds smooth edges and
/// softer shadows, and 2 finer ones.
namespace Quality {

inline constexpr int kHighest = 2;

int Level();
/// A level outside 0..2 counts as the nearest.
void SetLevel(int level);

/// Samples a pixel; 0 for none.
int EdgeSamples();
/// In texels.
int ShadowMapSide();

}  // namespace Quality
