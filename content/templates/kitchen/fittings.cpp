/*
 * Holds small helpers for building kitchen templates: listing children, hinging a piece and
 * lettering a plate.
 */
#include "content/templates/kitchen/fittings.h"

#include "content/models/palette.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/store/doors/doors.h"

// The list is a copy, so a caller can move children to another parent while walking through it.
std::vector<Ref<Node>> ChildrenOf(const Node& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

KQRotatingDoor& AddHinge(Node& piece, Vec3 openAngles, float duration) {
    auto& hinge = piece.Add<KQRotatingDoor>();
    hinge._angleOpened = openAngles;
    hinge._durationOpen = hinge._durationClose = duration;
    // Both curves run straight from 0 to 1, so the piece swings at an even speed both ways.
    hinge._curvePatternOpen = hinge._curvePatternClose = Curve({{0, 0}, {1, 1}});
    return hinge;
}

Label& AddPlateText(Node& point, Vec2 size) {
    auto& text = point.AddChild("Text").Add<Text3D>();
    text.GetRect().SetSize(size);
    text.format = {.fontSize = size.y * 0.85f, .minFontSize = size.y * 0.5f};
    text.SetColor(palette::kCharcoal);
    return text;
}
