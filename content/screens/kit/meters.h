#pragma once

#include "content/screens/kit/basics.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/bars/progress_bar.h"
#include "game/ui/kit/bars/star_progress.h"
#include "game/ui/kit/money_counter.h"

namespace kit {

inline constexpr Vec2 kCounterSize{290, 72};

/// A dark pill with an icon and an amount, for the HUD and for panels alike.
KQPfUIMoney& AddCounter(Parent parent, const Placement& placement, const Icon& icon,
                        bool withAddButton = false);

struct BarLook {
    Tone tone = tone::kGreen;
    /// How many labels show on it: the first in the middle, then one at the left and the right.
    int labels = 1;
    std::optional<Icon> icon;    ///< Over its left end.
    std::optional<Tone> second;  ///< The fill of a second value, behind the first.
};

/// These start empty. A bar with a label needs a height of 40 or more.
KQPfUIProgressBarEx& AddBar(Parent parent, const Placement& placement, const BarLook& look = {});
KQPfUIProgressBarMaskFill& AddMaskBar(Parent parent, const Placement& placement,
                                      const BarLook& look = {});
/// A ring that fills clockwise, with its label and its icon in the middle.
KQPfUIProgressBarEx& AddRing(Parent parent, const Placement& placement,
                             const BarLook& look = {.labels = 0});
/// The heavy bar, with that many record marks. It needs a fixed size, and runs along its length.
KQPfUIProgressBar& AddGauge(Parent parent, const Placement& placement, int records = 0);

/// Make it `count` times as wide as it is high.
KQPfUIStarProgress& AddStars(Parent parent, const Placement& placement, int count = 5);

}  // namespace kit
