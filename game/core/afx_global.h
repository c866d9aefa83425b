#pragma once

#include "engine/scene/component.h"
#include "game/core/chance.h"
#include "game/core/money.h"

#include <filesystem>

class ControllerGame;
class NavMeshAgent;
class Rigidbody;

/// Small helpers that the whole game uses. Those that take a pointer do nothing for a null one.
namespace AfxGlobal {

std::filesystem::path GetArchivePathForSavingFile(std::string_view fileName);

/// The store scene's controller, or null. The first keeps its answer while that lives.
ControllerGame* GetControllerGame();
ControllerGame* FindControllerGame();

int GetOriginalCoinForLevel(int virtualLevel);
constexpr bool IsLevelSucceeded(float accuracy) { return accuracy >= 0.75f; }

void StopRigidbody(Rigidbody* body);
void ResetLocalTransform(Node* node);
/// To the world's origin, at a local scale of 1.
void ResetTransform(Node* node);
/// The world position and rotation, and the local scale.
void CopyTransform(const Node* source, Node* destination);
void CopyLocalTransform(const Node* source, Node* destination);

/// A quadratic curve; `t` may leave 0..1.
Vec3 Bezier_GetPositionAt(Vec3 from, Vec3 to, Vec3 control, float t);
Vec3 AngleAxis(Vec3 direction, float angle, Vec3 about);
/// Degrees, positive clockwise seen from above.
float AngleBetweenVector(Vec3 from, Vec3 to);
Quat ConvertWorldEulerToLocalQuatenion(const Node* node, Vec3 worldEuler);
/// `direction` turned right by `angleX` and up by `angleY`, out to a sphere of radius `distance`,
/// or else to the plane that lies that far ahead.
Vec3 GetLocalPointInFigure(Vec3 direction, float distance, float angleX, float angleY,
                           bool inSphere);
/// Into 0..360, where 360 itself stays.
float AngleNormalized(float angle);
Vec3 AngleNormalized(Vec3 angles);
/// In 0..180.
float AngleAbsolute(float angle);
/// Takes off one full turn, if there is one, before it clamps.
float ClampAngle(float angle, float min, float max);

template <class Number>
void ValidateMinMax(Number& min, Number& max) {
    if (min > max)
        std::swap(min, max);
}

bool NavMesh_CanSpawnAt(Vec3 position, float radius);
/// The nearest walkable point within `radius`.
std::optional<Vec3> NavMesh_SamplePosition(Vec3 target, float radius);
/// Warps it to that point, or with none moves its node to the target.
void NavMesh_SetAgentPosition(NavMeshAgent* agent, Vec3 target, float radius);

/// Also when the UI took the press.
bool InputSystem_WasTouchPressed();

/// Among the direct children first, and only then, if asked, further down.
template <class T>
T* FindChild(const Node& node, bool recursive) {
    for (const Node* child : node.Children())
        if (T* found = child->Get<T>())
            return found;
    if (recursive)
        for (const Node* child : node.Children())
            if (T* found = FindChild<T>(*child, true))
                return found;
    return nullptr;
}

/// Appends each node's first `T`, parents before children, inactive ones too.
template <class T, class Element>
void FindComponentAndAddInArray(const Node* parent, bool includeParent,
                                std::vector<Element>& list) {
    if (!parent)
        return;
    if (T* own = includeParent ? parent->Get<T>() : nullptr)
        list.emplace_back(own);
    for (const Node* child : parent->Children())
        FindComponentAndAddInArray<T>(child, true, list);
}

}  // namespace AfxGlobal
