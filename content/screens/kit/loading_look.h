#pragma once

#include "content/screens/kit/basics.h"

class KQPfUIProgressBarEx;

/// The start-up screens' look, which the store also opens behind, so that a stranger goes from
/// the loading bar to the store without a black screen.
namespace kit::loading {

inline constexpr Color kSky = Color::Hex(0x58b6f5);
inline constexpr Color kHorizon = Color::Hex(0xffe9b8);

/// The sky, running down to nothing over whatever lies under it: the horizon's colour makes the
/// screens' backdrop.
void AddSky(Node& screen);
Image& AddLogo(Node& screen);
void AddTagline(Node& screen);
/// Empty, under the tagline.
KQPfUIProgressBarEx& AddBar(Node& screen);

}  // namespace kit::loading
