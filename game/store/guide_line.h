#pragma once

#include "game/core/objects/pool_item.h"

class LineRenderer;

/// A flowing line on the ground along the way from one node to another, redrawn as either moves.
class KQPfGuideLineToTarget : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<LineRenderer> _lineForeground;
    float _lineHeight = 0.15f;  ///< Above the walkable floor.

    /// The line ends at the walkable point nearest to the target. False when there is none within
    /// `radius`, or no way there: the line is then empty, and goes on trying.
    bool SetLine(Node* baseObject, Node* target, float radius);
    /// Where the way turns next: its first corner, as drawn, that lies farther than `reach` metres
    /// across the ground from `from`, short of its end. None while the way runs straight to its end
    /// or is not drawn.
    std::optional<Vec3> NextBend(Vec3 from, float reach) const;
    /// The point that lies `metres` farther along the way than its corner `corner`, or its end if
    /// that is nearer.
    Vec3 PastCorner(Vec3 corner, float metres) const;
    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

private:
    static constexpr float kDefaultRadius = 0.3f;

    void OnUpdate() override;
    bool _DrawLine(float radius);

    Ref<Node> _baseObject;
    Ref<Node> _targetObject;
    Vec3 _lastBasePosition{0};
    Vec3 _lastTargetObject{0};
    float _radius = kDefaultRadius;
};
