#pragma once

#include "content/screens/kit/icons.h"
#include "content/screens/kit/placements.h"
#include "content/screens/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"

// Nothing here catches a finger, but for the panel and the blocker.
namespace kit {

/// Where a builder adds its child: a node, or any component's node.
struct Parent {
    Parent(Node& node) : node(node) {}
    Parent(const Component& component) : node(component.GetNode()) {}
    template <class T>
    Parent(const Ref<T>& handle) : Parent(*handle) {}

    Node& node;
};

/// The text of that key; a missing one is a content fault.
std::string Term(std::string_view key);

/// Makes `root` cover the screen, at one of the orders of `order`. Every pooled UI template starts
/// with it, even one that is popped under another screen.
Canvas& AddCanvas(Node& root, int sortOrder);
/// A canvas in the world, read by looking along its +z: `size` units that are `width` metres wide.
Node& AddWorldCanvas(Parent parent, Vec2 size, float width, const Pose& pose = {});

/// An empty rectangle: to hold other things, to switch them together, or to mark a point.
Node& AddGroup(Parent parent, std::string name, const Placement& placement = at::Fill());
/// The screen less its notches.
Node& AddSafeArea(Parent parent);
/// These two line their active children up. Give the children `at::Size`.
Node& AddRow(Parent parent, const Placement& placement,
             LinearLayout::Settings layout = {.spacing = kGap});
Node& AddColumn(Parent parent, const Placement& placement,
                LinearLayout::Settings layout = {.spacing = kGap});
/// A row that is shared equally among its children, which it stretches.
Node& AddEvenRow(Parent parent, const Placement& placement, float spacing = kGap);
Node& AddEvenColumn(Parent parent, const Placement& placement, float spacing = kGap);

Label& AddLabel(Parent parent, const Placement& placement, const TextStyle& style,
                std::string_view text = {});
void ApplyStyle(Label& label, const TextStyle& style);
/// Keeps the picture's proportions. A symbol needs a tint to show on a pale ground.
Image& AddIcon(Parent parent, const Placement& placement, const Icon& icon = {},
               Color tint = color::kWhite);
/// The same with a symbol outlined, for use over the world or on a colour.
Image& AddOutlinedIcon(Parent parent, const Placement& placement, const Icon& icon,
                       Color outline = color::kInk);

/// A flat rounded rectangle; `Box::kRound` makes a pill or a disc.
Image& AddBox(Parent parent, const Placement& placement, Color color, float radius = 0);
/// The cream ground of a dialog, with a lip and a shadow.
Image& AddPanel(Parent parent, const Placement& placement);
/// A coloured band across the top of a panel. Returns its title.
Label& AddTitleBand(Parent panel, std::string_view title, const Tone& tone = tone::kOrange,
                    float height = 116);
/// A tile that is raised from a panel: a list's row, a shop's item.
Image& AddCard(Parent parent, const Placement& placement = at::Fill(), Color color = color::kCard);
/// An area that is sunk into a panel: behind a list, a picture or a sum.
Image& AddWell(Parent parent, const Placement& placement, float radius = 28);
/// A dark, see-through ground for writing over the world.
Image& AddPlate(Parent parent, const Placement& placement, float radius = 28);
/// A thick piece in a tone, as a button's face is.
Image& AddSlab(Parent parent, const Placement& placement, const Tone& tone, float radius = 28);
/// Dims all behind it and takes every touch.
Image& AddBlocker(Parent parent, Color color = color::kDim);

/// A small coloured pill with a word or two: "NEW", "LV 3". The pill is the label's parent.
Label& AddTag(Parent parent, const Placement& placement, const Tone& tone,
              std::string_view text = {});
/// A caption at the left, after its icon if it has one, and a value at the right, which is
/// returned. The line is the label's parent.
Label& AddStat(Parent parent, const Placement& placement, std::string_view caption,
               const Icon& icon = {});
/// An icon with an amount to its right, which is returned. The pair is the label's parent.
Label& AddAmount(Parent parent, const Placement& placement, const Icon& icon,
                 const TextStyle& style = style::kHeading, std::string_view text = {});

/// Of a node that a builder made.
RectTransform& RectOf(Parent node);

}  // namespace kit
