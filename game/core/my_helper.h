#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/node.h"
#include "game/core/tag_name.h"

class Camera;
class Canvas;
class RectTransform;
struct Mesh;

/// The camera, the screen and the UI as the game's code asks about them. Screen points are pixels
/// from the bottom left, with z in metres before the camera. With no camera they are all zero.
namespace MyHelper {

enum class MyDirection : int32_t { Left, Right, Top, Bottom, Forward, Backward };

/// Always the one that is drawn now, or null.
Camera* GetCamera();

Vec3 WorldToScreenPoint(Vec3 world);
/// A UI node's world position is in pixels, so this is the same.
inline Vec3 WorldToUGUIPoint(Vec3 world) { return WorldToScreenPoint(world); }
/// The same with a z of 0: where a UI node goes to lie over that point.
inline Vec3 WorldToOverlayPoint(Vec3 world) { return {Vec2(WorldToScreenPoint(world)), 0}; }
/// In the units of that rectangle, if it covered the screen.
Vec3 WorldToCanvasPoint(Vec3 world, const RectTransform& rectUnderCanvas);
Vec3 GetWorldPositionFromCamera(Vec2 screenPoint, float distanceFromCamera);
/// The point of the world behind the element's centre that is as far away as `basePosition`.
Vec3 UGUIToWorldPoint(const RectTransform& element, Vec3 basePosition);
/// A little nearer to the camera, so that an effect is not inside the thing that it is for.
Vec3 GetSmallSuccessEffectPosition(Vec3 world);
/// The world direction that looks like `direction` on the screen at that place.
Vec3 GetDirectionFromPositionByCamera(Vec3 world, MyDirection direction);

/// On the node or above it; or null.
Canvas* FindCanvasOf(const Node* node);
Vec2 GetCanvasSize(const Canvas* canvas);
/// Pixels to the units of the node's canvas; zero without one.
Vec3 ScreenToUGUIPoint(Vec3 screenPoint, const Node* guiObject);
/// A UI world position to pixels; unchanged without a canvas.
Vec3 UGUIToScreenPoint(Vec3 uguiPointInWorld, const RectTransform& element);
/// With some slack past the right and the top edge.
bool IsValidMouseInput(Vec2 position);

/// What catches a finger at that point, frontmost first.
std::vector<Node*> RaycastAllGui(Vec2 screenPoint, LayerMask layers = MaskOf(TagName::LayerUI));
/// The frontmost of those; or null.
Node* PointOverGuiRaycastObject(Vec2 screenPoint);
/// Whether anything of the UI, on any layer, catches a finger there; `hit` gets the frontmost, or
/// null.
bool RaycastGui(Vec2 screenPoint, Node*& hit);
inline bool PointOverGui(Vec2 screenPoint) { return PointOverGuiRaycastObject(screenPoint); }
/// Whether that node, or one of those, is among the hits.
bool PointOverGui(Vec2 screenPoint, const Node* target);
bool PointOverGui(Vec2 screenPoint, std::span<const Ref<Node>> targets);
/// Whether anything is hit but what has the tag, or but that node. An empty tag excludes nothing.
bool PointOverGuiExclude(Vec2 screenPoint, std::string_view ignoreTag);
bool PointOverGuiExclude(Vec2 screenPoint, const Node* exclude);
/// Whether that holds for at least one of them.
bool PointOverGuiExclude(Vec2 screenPoint, std::span<const Ref<Node>> excludes);

/// The share of the remaining way that a smoothed value goes in `elapsed` seconds, whatever the
/// frame rate; all of it for a negative `dampening`.
float DampenFactor(float dampening, float elapsed);
/// On the endless line through the two.
Vec3 GetClosestOnLineFromPoint(Vec3 start, Vec3 end, Vec3 point);
/// The centre of a cell of a grid around the origin that is filled in rows from the top left.
Vec3 Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width, float height);
inline Vec3 TranslateScaleAgainst(Vec3 scale, Vec3 parentScale) { return scale / parentScale; }
std::string NameWithRoot(const Node* node);

/// From the vertices as they are now; empty for a null mesh.
Bounds CalculateMeshBounds(const Mesh* mesh);
/// Moves the node's origin to `pivot`, which is -1..1 across the mesh's bounds on each axis, and
/// leaves the mesh where it is in the world. False when the node draws no mesh.
bool ChangeMeshPivot(Node* meshObject, Vec3 pivot);

/// How often each value occurs, in the order of first occurrence.
template <class T>
OrderedMap<T, int> ListToDictionaryCount(const std::vector<T>& list) {
    OrderedMap<T, int> counts;
    for (const T& value : list)
        ++counts[value];
    return counts;
}

}  // namespace MyHelper
