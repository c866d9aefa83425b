#pragma once

#include "engine/render/active_component.h"

/// Walls around a box, such as a kitchen's. What stands wholly inside the box is not drawn for an
/// eye outside it, unless it may show through one of the openings. A software renderer spends as
/// long on a hidden triangle as on one that shows, so this spares it the insides of every truck
/// that is seen from the street.
class Enclosure : public ActiveComponent<Enclosure> {
public:
    /// In the node's space; make it end at the inner faces of the walls.
    Bounds room;
    /// In the node's space: every hole through the walls, such as a window or a doorway, as a box
    /// that reaches through the wall from the room's face. Whatever is seen through one is drawn.
    std::vector<Bounds> openings;

    /// Whether that point of the world lies in the room, or less than `margin` metres outside it.
    bool Holds(Vec3 point, float margin = 0) const {
        return Bounds{room.min - margin, room.max + margin}.Contains(
            GetNode().InverseTransformPoint(point));
    }
};
