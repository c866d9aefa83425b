#pragma once

#include "content/screens/kit/basics.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "game/ui/kit/buttons/radio_group.h"
#include "game/ui/kit/buttons/toggles.h"

namespace kit {

inline constexpr Vec2 kSwitchSize{168, 88};

/// Make these at least 88 high.
Slider& AddSlider(Parent parent, const Placement& placement, const Tone& tone = tone::kOrange);
KQUISimpleToggle& AddSwitch(Parent parent, const Placement& placement);
/// A meter of one, two or three parts with its text on it.
KQUISimpleTrippleToggle& AddTripleSwitch(Parent parent, const Placement& placement);
TextField& AddTextField(Parent parent, const Placement& placement,
                        std::string_view placeholder = {});
Dropdown& AddDropdown(Parent parent, const Placement& placement);

/// Gives a Toggle, or a class derived from it, the look of a check box.
void DressToggle(Toggle& toggle);

struct RadioLook {
    Vec2 buttonSize{260, 104};
    Tone tone = tone::kOrange;  ///< Of the selected button.
    bool titles = true;
    bool icons = false;
    bool stacked = false;  ///< Puts the icon above the title.
    Vec2 align = anchor::kCenter;
};

/// Leave 20 units free below it, for the mark under the selected button.
KQPfUIRadioButtonGroup& AddRadioGroup(Parent parent, const Placement& placement,
                                      const RadioLook& look = {});

/// Takes fingers in all of its rectangle, and shows a ring in the middle of that.
Joystick& AddJoystick(Parent parent, const Placement& placement);

/// These two have no ground of their own: put them in a well. Make a scroll view's `Content()` as
/// long as what goes into it.
ScrollView& AddScrollView(Parent parent, const Placement& placement, Axis axis = Axis::Vertical);
ListView& AddList(Parent parent, const Placement& placement, Axis axis = Axis::Vertical);

/// Gives the list a row template of that name, whose root is `length` long and fills its breadth.
void AddRowTemplate(ListView& list, std::string name, float length,
                    std::function<void(Node& row)> build);

}  // namespace kit
