#pragma once

#include "tools/robot/robot.h"

class Node;
class ScrollView;

/// Working a list as a player does: by dragging it until what is to be tapped shows whole.
namespace scrolling {

/// Drags `list` until every node that `parts` gives lies wholly within its window. `parts` gives
/// nothing while what they belong to is not in the list, which is then searched towards its far
/// end and back again. Fails with `what` after thirty drags, which cross a long list and back.
void ScrollUntilWhole(Robot& robot, const ScrollView& list, std::string_view what,
                      const std::function<std::vector<const Node*>()>& parts);

/// The row that `find` gives once the nodes of it that `parts` names show whole in `list`.
template <class T>
T& ScrollTo(Robot& robot, const ScrollView& list, std::string_view what,
            const std::function<T*()>& find,
            const std::function<std::vector<const Node*>(const T&)>& parts) {
    T* found = nullptr;
    ScrollUntilWhole(robot, list, what, [&] {
        found = find();
        return found ? parts(*found) : std::vector<const Node*>{};
    });
    return *found;
}

}  // namespace scrolling
