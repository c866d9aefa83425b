#pragma once

#include "engine/scene/node.h"

class Session;

/// Something that has come up unasked, and stands in a player's way until it is answered.
struct Popup {
    std::string_view name;  ///< For its picture.
    Lease<Node> root;
    Ref<Node> button;  ///< Null for one that a tap anywhere closes.
};

/// Any of the kinds that the robot knows; add a new kind to the list in the source.
std::optional<Popup> FindPopup();
/// Gives it time to show itself, takes its picture, and taps until it has gone.
void DismissPopup(Session& session, const Popup& popup);
