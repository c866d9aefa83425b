#pragma once

#include "game/catalog/direction.h"
#include "game/core/objects/pool_item.h"

#include <functional>

class Canvas;
class Image;
class KQDoorway;
class KQPfGuideLineToTarget;
class RectTransform;

/// The arrow in the world that hangs over the object of the current task.
class KQPfTargetIndicator : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< Unturned, it points down at its origin.
    /// A copy of the arrow that shows through walls, for a target inside a kitchen seen from
    /// outside. Hung in a doorway, the arrow shows only where the doorway can be seen: through the
    /// walls, it would stand over their side as if the way led through them.
    Ref<Node> _seenThroughWalls;
    float _fullSizeDistance = 3;  ///< From nearer it shrinks, so that it never fills the view.

    /// The arrow stays where it is when the target is destroyed.
    void SetTarget(Node* target) { _target = target; }
    /// In the world's axes.
    void SetTargetOffset(Vec3 offset) { _targetOffset = offset; }
    /// `None` leaves it as it is.
    void SetTargetDirection(KQDirection direction);
    /// While the way to the target goes through a kitchen's doorway, the arrow hangs in that
    /// instead, at eye height, pointing down into it; null brings it back over the target.
    void HangInDoorway(KQDoorway* doorway);
    /// While the arrow at the screen's edge leads to a corner of the way, this one, seen through a
    /// window, would point another way: it waits.
    void SetEdgeArrowLeadsElsewhere(bool elsewhere);
    /// The middle of the drawn arrow, in the world; none while it is hidden.
    std::optional<Vec3> ShownAt() const;
    /// Where the drawn arrow lies on the screen, in screen pixels; none while it is hidden or
    /// behind the eye.
    std::optional<Rect> ShownOnScreen() const;
    /// Where it would lie on the screen were it shown; none behind the eye.
    std::optional<Rect> PlaceOnScreen() const;
    /// A control of the HUD would cover it: it stands back, and the arrow at the edge shows where
    /// its target is.
    void SetCoveredByAControl(bool covered);
    bool IsCoveredByAControl() const { return _coveredByAControl; }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override;

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

private:
    void OnUpdate() override;
    /// Draws the arrow while it is shown and the edge arrow does not lead elsewhere.
    void _Show();

    /// Turns the pivot, without changing the direction that the target asks for.
    void _TurnTo(KQDirection direction);

    Ref<Node> _target;
    Vec3 _targetOffset{0};
    KQDirection _currentDirection = KQDirection::None;
    Ref<Node> _doorway;
    bool _shown = true;
    bool _edgeArrowLeadsElsewhere = false;
    bool _coveredByAControl = false;
};

/// The arrow that runs along the edge of the screen while its target is out of sight.
class KQPfUITargetIndicator : public KQObjectPoolItemBase {
public:
    // Set by the template; the arrow and the canvas are required.
    bool _useTarget = false;  ///< Shows `_rootTarget` over the target while that is in sight.
    Ref<RectTransform> _rootTarget;
    Ref<RectTransform> _arrowImage;  ///< Anchored at the centre; unturned, it points right.
    Ref<Image> _imageExclamation;    ///< Stays upright.
    Ref<Canvas> _canvas;
    float _gap = 32;  ///< Pixels from the edges.

    void SetTarget(Node* target) { _target = target; }
    void SetTargetOffset(Vec3 offset) { _targetOffset = offset; }
    /// The arrow in the world over the same target: while it is in sight, clear of the controls,
    /// it shows the way, and a second guide at the edge would only send the player off the screen.
    void SetWorldArrow(Lease<KQPfTargetIndicator> arrow) { _worldArrow = std::move(arrow); }
    /// The line on the ground to the same target. Where it bends, the arrow leads to its next
    /// corner rather than to the target, which then lies round a corner or through a wall, and
    /// turning towards the arrow brings the line into view.
    void SetWay(Lease<KQPfGuideLineToTarget> way);
    /// Whether the player aims at the target now: the arrow then has nothing to lead to.
    void SetAimedAtTarget(std::function<bool()> aimed) { _aimedAtTarget = std::move(aimed); }
    void Cleanup();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _Aim();
    void _Glide();
    bool _IsInSight(const Vec3& projected) const;
    /// Where the arrow lies close beside a target in sight, and which way it points to it: a side
    /// where no control covers it; none where it has no such room on the screen.
    struct Beside {
        Vec2 at;
        Vec2 heading;
    };
    std::optional<Beside> _BesideOf(Vec2 target) const;
    /// Whether a control would cover much of the arrow in the world over the target.
    bool _IsWorldArrowCovered() const;
    /// Whether the line on the ground is in sight at the corner or a little past it.
    bool _IsWayInSightPast(Vec3 bend) const;
    std::optional<Vec3> _NextBend() const;

    Ref<Node> _target;
    Lease<KQPfTargetIndicator> _worldArrow;
    std::function<bool()> _aimedAtTarget;
    Lease<KQPfGuideLineToTarget> _way;
    Vec3 _targetOffset{0};
    Vec2 _targetAnchoredPos{0};
    Quat _targetRotation;
};
