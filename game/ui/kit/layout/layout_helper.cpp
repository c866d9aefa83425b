/*
 * Places children relative to their parent by writing local positions and, where asked, rotations.
 * DoLayout turns the template's fields into arguments for one of the two layouts, and both take
 * their nodes from _ActiveChildren, so an inactive child neither moves nor uses up a place.
 * Nothing is remembered between calls: a child switched on later gets its place at the next call.
 */
#include "game/ui/kit/layout/layout_helper.h"

void KQUtilLayoutHelper::DoLayout() {
    // A float, so that 360 / count keeps its fraction: 7 children stand about 51.4 degrees apart.
    // A count of 0 skips the circle, which would otherwise divide by zero.
    const auto count = static_cast<float>(_ActiveChildren(false).size());
    if (_layoutMethod == KQLayoutMethod::Layout_Rectangle)
        LayoutRectangle(_rectangleCountX, _rectangleCountY, _rectangleWidth, _rectangleDepth,
                        _rectangleResetLocalRotation, _reverseOrder);
    else if (_layoutMethod == KQLayoutMethod::Layout_SpreadCircle && count > 0)
        LayoutCircle(_circleSpreadEvenly ? 360 / count : _circleSpreadAngle, _circleSpreadRadius,
                     _reverseOrder);
}

void KQUtilLayoutHelper::LayoutRectangle(int countX, int countY, float width, float depth,
                                         bool resetLocalRotation, bool reverseOrder) {
    // Both the division and the remainder below need a positive countX. A countY of 0 or less
    // needs no check, as the loop condition then fails at once.
    if (countX <= 0)
        return;
    const std::vector<Node*> children = _ActiveChildren(reverseOrder);
    // Half the index range centres the full grid on the origin: 4 columns give 1.5, so they stand
    // at -1.5, -0.5, 0.5 and 1.5 widths. Fewer children than cells do not shift it.
    const Vec2 middle = Vec2(countX - 1, countY - 1) / 2.0f;
    for (int i = 0; i < std::ssize(children) && i / countX < countY; ++i) {
        const Vec2 cell = Vec2(i % countX, i / countX) - middle;
        children[i]->SetLocalPosition({cell.x * width, 0, -cell.y * depth});
        if (resetLocalRotation)
            children[i]->SetLocalRotation(Pose{}.rotation);
    }
}

void KQUtilLayoutHelper::LayoutCircle(float angle, float radius, bool reverseOrder) {
    float yaw = 0;
    for (Node* child : _ActiveChildren(reverseOrder)) {
        const Vec3 position = Yaw(yaw) * axis::kForward * radius;
        child->SetLocalPosition(position);
        child->SetLocalRotation(_circleSpreadLookOutward ? LookRotation(-position)
                                                         : Pose{}.rotation);
        yaw -= angle;
    }
}

std::vector<Node*> KQUtilLayoutHelper::_ActiveChildren(bool reverseOrder) const {
    std::vector<Node*> children;
    std::ranges::copy_if((_parent ? *_parent : GetNode()).Children(), std::back_inserter(children),
                         &Node::IsActiveSelf);
    if (reverseOrder)
        std::ranges::reverse(children);
    return children;
}
