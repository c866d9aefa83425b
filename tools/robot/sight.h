#pragma once

#include "engine/scene/scenes.h"

class Collider;
class KQPfCharacterPlayer;

/// What the robot can see. None of this changes anything in the game.
namespace sight {

/// The first active one, or null.
template <class T>
T* Find() {
    return GetScenes().Find<T>();
}

/// The first active one that passes the test, or null.
template <class T, class Test>
T* Find(Test test) {
    for (T* candidate : GetScenes().FindAll<T>())
        if (test(*candidate))
            return candidate;
    return nullptr;
}

/// An active node of the world by its name, or by the end of its path, as in "Truck/Counter"; or
/// null.
Node* FindNode(std::string_view name);

struct VisibleText {
    std::string text;  ///< Without colour tags, and on one line.
    Vec2 point;
    Ref<Node> node;
};

/// The labels of the screens, from the top down; also those that a dialog covers.
std::vector<VisibleText> Texts();
/// The first that has exactly this text and that a finger can reach, or else any with that text.
std::optional<VisibleText> FindText(std::string_view text);

/// Where a finger lands on that piece of UI, or on the control that it is a part of. Empty while it
/// is hidden, off the screen or covered.
std::optional<Vec2> TouchPointOf(const Node& ui);
/// Where a finger lands on that collider first, with no UI in the way.
std::optional<Vec2> TouchPointOf(const Collider& collider);
/// Where a finger lands on no UI, near the middle.
std::optional<Vec2> FreeScreenPoint();
Vec2 ScreenCenter();

/// Points spread through the collider, those nearest to its middle first.
std::vector<Vec3> PointsIn(const Collider& collider);

}  // namespace sight
