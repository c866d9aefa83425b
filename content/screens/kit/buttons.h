#pragma once

#include "content/screens/kit/basics.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/buttons/speed_up_button.h"
#include "game/ui/kit/buttons/start_selling_button.h"

namespace kit {

/// What is on a button. A part that is left out does not exist; give "" or `Icon{}` for one that
/// code fills in. Put anything more under the button's `_pivot`.
struct ButtonLook {
    std::optional<std::string> title;
    Tone tone = tone::kGreen;
    std::optional<Icon> icon;                 ///< Left of the texts, or alone in the middle.
    std::optional<std::string> description;   ///< A second line, such as a price.
    std::optional<std::string> description2;  ///< Beside the first.
    bool stacked = false;                     ///< Puts the icon above the texts.
    bool badge = false;
    float fontSize = 46;
    float radius = 30;  ///< `Box::kRound` for a disc or a pill.
};

/// Grey while disabled. It pulses and clicks when it is tapped.
KQPfUISimpleButton& AddButton(Parent parent, const Placement& placement, const ButtonLook& look);
/// The same, repeating its click while it is held.
KQPfUISimpleContinuousButton& AddRepeatButton(Parent parent, const Placement& placement,
                                              const ButtonLook& look);
/// A blue one with the video symbol.
KQPfUISimpleButton& AddVideoButton(Parent parent, const Placement& placement, std::string title);
/// How far a close button on its panel's corner stands out above the panel.
inline constexpr float kCloseOverhang = 30;
/// A round red cross. By default it sits on the top right corner of a panel.
KQPfUISimpleButton& AddCloseButton(Parent parent, const Placement& placement = at::TopRight(
                                                      kIconButtonSize, {-26, -kCloseOverhang}));
/// One with no look of its own, which does not pulse: draw it under its `_pivot`, or not at all.
KQPfUISimpleButton& AddBareButton(Parent parent, const Placement& placement = at::Fill());

/// A red disc with a count, on the top right corner of its parent.
KQPfUIBadge& AddBadge(Parent parent);
/// A box at the left, as high as the rectangle, and a caption; all of it takes the tap.
KQPfUICheckButton& AddCheckBox(Parent parent, const Placement& placement,
                               std::string_view caption = {});

/// Hidden until its ShowButton. It slides in from `hideOffset` units away.
KQPfUIButtonStartSelling& AddStartSellingButton(Parent parent, const Placement& placement,
                                                std::string title, Vec2 hideOffset = {-512, 0});
/// Its choices unfold above it.
KQPfUIButtonSpeedUp& AddSpeedUpButton(Parent parent, const Placement& placement);

}  // namespace kit
