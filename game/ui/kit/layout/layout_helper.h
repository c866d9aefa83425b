#pragma once

#include "engine/scene/component.h"

/// Sets the active children of a node out on the ground, in a grid or a circle around its origin.
class KQUtilLayoutHelper : public Component {
public:
    enum class KQLayoutMethod : int32_t { Layout_Rectangle, Layout_SpreadCircle };

    // Set by the template.
    Ref<Node> _parent;  ///< Its own node when null.
    KQLayoutMethod _layoutMethod = KQLayoutMethod::Layout_Rectangle;
    bool _reverseOrder = false;
    int _rectangleCountX = 4;
    int _rectangleCountY = 4;
    float _rectangleWidth = 1;  ///< Metres from one column to the next.
    float _rectangleDepth = 1;
    bool _rectangleResetLocalRotation = true;
    bool _circleSpreadEvenly = true;
    float _circleSpreadAngle = 30;  ///< Degrees from one to the next otherwise.
    float _circleSpreadRadius = 1;
    bool _circleSpreadLookOutward = true;  ///< Turns each child to face the centre.

    void DoLayout();
    /// The first row is the farthest. Children beyond the last cell stay where they are.
    void LayoutRectangle(int countX, int countY, float width, float depth, bool resetLocalRotation,
                         bool reverseOrder);
    /// From +z, anticlockwise seen from above.
    void LayoutCircle(float angle, float radius, bool reverseOrder);

private:
    std::vector<Node*> _ActiveChildren(bool reverseOrder) const;
};
