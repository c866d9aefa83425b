/*
 * Converts points between the world, the screen and a canvas, asks the UI what lies under a point,
 * and does small geometry for grids, lines and meshes. The conversions look up the main camera and
 * the screen size on each call, so nothing here goes stale when either changes. Most of the hit
 * tests build on RaycastAllGui and its layer filter; RaycastGui asks the UI directly.
 */
#include "game/core/my_helper.h"

#include "engine/core/containers.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kEffectOffset = 0.65f;
constexpr float kMouseSlack = 100;
constexpr float kProbePixels = 100;

Vec2 ScreenSize() { return GetPlatform().ScreenSize(); }

}  // namespace

namespace MyHelper {

Camera* GetCamera() { return Camera::Main(); }

Vec3 WorldToScreenPoint(Vec3 world) {
    return GetCamera() ? GetCamera()->WorldToScreenPoint(world) : Vec3{0};
}

Vec3 WorldToCanvasPoint(Vec3 world, const RectTransform& rectUnderCanvas) {
    // The pixel becomes a share of the screen and then of the rectangle: pixel 250 of 1000 lands
    // at 125 in a rectangle 500 wide.
    return {Vec2(WorldToScreenPoint(world)) / ScreenSize() * rectUnderCanvas.Size(), 0};
}

Vec3 GetWorldPositionFromCamera(Vec2 screenPoint, float distanceFromCamera) {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorldPoint({screenPoint, distanceFromCamera}) : Vec3{0};
}

Vec3 UGUIToWorldPoint(const RectTransform& element, Vec3 basePosition) {
    // The z of a screen point is its depth before the camera, so taking it from basePosition puts
    // the result at that depth.
    return GetWorldPositionFromCamera(UGUIToScreenPoint(element.WorldCenter(), element),
                                      WorldToScreenPoint(basePosition).z);
}

Vec3 GetSmallSuccessEffectPosition(Vec3 world) {
    if (!GetCamera())
        return world;
    const Ray ray = GetCamera()->ScreenPointToRay(WorldToScreenPoint(world));
    // Stepping back along the ray through the point's own pixel brings it nearer without shifting
    // it on the screen.
    return world - ray.direction * kEffectOffset;
}

Vec3 GetDirectionFromPositionByCamera(Vec3 world, MyDirection direction) {
    const Camera* camera = GetCamera();
    if (!camera)
        return {};
    // Moves the point 100 pixels across the screen at its own depth and projects it back into the
    // world, so the answer follows however the camera is turned. Normalizing removes the pixel
    // count from the result.
    const auto towards = [&](Vec3 onScreen) {
        const Vec3 probe = camera->WorldToScreenPoint(world) + onScreen * kProbePixels;
        return Normalized(camera->ScreenToWorldPoint(probe) - world);
    };
    switch (direction) {
    case MyDirection::Left: return towards(-axis::kRight);
    case MyDirection::Right: return towards(axis::kRight);
    case MyDirection::Top: return towards(axis::kUp);
    case MyDirection::Bottom: return towards(-axis::kUp);
    case MyDirection::Forward: return camera->ScreenPointToRay(world).direction;
    case MyDirection::Backward: return -camera->ScreenPointToRay(world).direction;
    }
    return {};
}

Canvas* FindCanvasOf(const Node* node) { return node ? node->GetInParent<Canvas>() : nullptr; }

Vec2 GetCanvasSize(const Canvas* canvas) {
    return canvas ? canvas->GetNode().Get<RectTransform>()->Size() : Vec2{0};
}

Vec3 ScreenToUGUIPoint(Vec3 screenPoint, const Node* guiObject) {
    const Canvas* canvas = FindCanvasOf(guiObject);
    return canvas ? screenPoint * Vec3(GetCanvasSize(canvas) / ScreenSize(), 1) : Vec3{0};
}

Vec3 UGUIToScreenPoint(Vec3 uguiPointInWorld, const RectTransform& element) {
    const Canvas* canvas = FindCanvasOf(&element.GetNode());
    if (!canvas)
        return uguiPointInWorld;
    // The canvas's size in world units. A canvas 1000 wide at scale 0.5 spans 500, so on a screen
    // 1000 pixels wide x is doubled.
    const Vec2 extent = GetCanvasSize(canvas) * Vec2(canvas->GetNode().WorldScale());
    return uguiPointInWorld * Vec3(ScreenSize() / extent, 1);
}

bool IsValidMouseInput(Vec2 position) {
    const Vec2 limit = ScreenSize() + kMouseSlack;
    return position.x >= 0 && position.y >= 0 && position.x <= limit.x && position.y < limit.y;
}

std::vector<Node*> RaycastAllGui(Vec2 screenPoint, LayerMask layers) {
    std::vector<Node*> hits;
    GetUi().Raycast(screenPoint, hits);
    // Filtering comes after the raycast and keeps the order, so the first entry left is the
    // frontmost on the wanted layers, even if something on another layer lies before it.
    std::erase_if(hits, [=](const Node* hit) { return !(layers & MaskOf(hit->Layer())); });
    return hits;
}

Node* PointOverGuiRaycastObject(Vec2 screenPoint) {
    return ElementOrDefault(RaycastAllGui(screenPoint), 0);
}

bool RaycastGui(Vec2 screenPoint, Node*& hit) {
    hit = GetUi().Raycast(screenPoint);
    return hit != nullptr;
}

bool PointOverGui(Vec2 screenPoint, const Node* target) {
    return Contains(RaycastAllGui(screenPoint), target);
}

bool PointOverGui(Vec2 screenPoint, std::span<const Ref<Node>> targets) {
    return std::ranges::any_of(RaycastAllGui(screenPoint),
                               [&](const Node* hit) { return Contains(targets, hit); });
}

bool PointOverGuiExclude(Vec2 screenPoint, std::string_view ignoreTag) {
    return std::ranges::any_of(RaycastAllGui(screenPoint), [&](const Node* hit) {
        return ignoreTag.empty() || hit->Tag() != ignoreTag;
    });
}

bool PointOverGuiExclude(Vec2 screenPoint, const Node* exclude) {
    return std::ranges::any_of(RaycastAllGui(screenPoint),
                               [&](const Node* hit) { return hit != exclude; });
}

bool PointOverGuiExclude(Vec2 screenPoint, std::span<const Ref<Node>> excludes) {
    // any_of is false for an empty list, so having nothing to exclude needs its own answer:
    // whether anything is hit at all.
    if (excludes.empty())
        return PointOverGui(screenPoint);
    return std::ranges::any_of(
        excludes, [&](const Node* exclude) { return PointOverGuiExclude(screenPoint, exclude); });
}

float DampenFactor(float dampening, float elapsed) {
    // The exponential makes steps combine exactly: with a dampening of 5, one step of 0.1 s covers
    // about 39% of the way, and so do two steps of 0.05 s, each covering about 22% of what
    // remains.
    return dampening < 0 ? 1 : Clamp01(1 - std::exp(-dampening * elapsed));
}

Vec3 GetClosestOnLineFromPoint(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = Normalized(end - start);
    // The projection is not clamped to the segment: from (0, 0, 0) to (10, 0, 0), the point (12,
    // 3, 0) gives (12, 0, 0).
    return start + along * glm::dot(point - start, along);
}

Vec3 Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width, float height) {
    if (countX < 1 || countY < 1)
        return {};
    const int column = index % countX;
    const int row = index / countX;
    // In a grid of 3 by 2 with cells 2 wide and 1 high, index 4 is column 1 of row 1 and lies at
    // (0, -0.5). An index past the last cell goes on in rows below.
    return {(float(column) - float(countX - 1) / 2) * width,
            (float(countY - 1) / 2 - float(row)) * height, 0};
}

std::string NameWithRoot(const Node* node) {
    if (!node)
        return "[Invalid Object]";
    const std::string name = node->Name().empty() ? "[No Name]" : node->Name();
    return node->Parent() ? NameWithRoot(node->Parent()) + "/" + name : name;
}

Bounds CalculateMeshBounds(const Mesh* mesh) {
    Bounds bounds;
    if (mesh)
        for (const Vertex& vertex : mesh->vertices)
            bounds.Encapsulate(vertex.position);
    return bounds;
}

bool ChangeMeshPivot(Node* meshObject, Vec3 pivot) {
    MeshRenderer* renderer = meshObject ? meshObject->Get<MeshRenderer>() : nullptr;
    const Bounds bounds = CalculateMeshBounds(renderer ? renderer->mesh.get() : nullptr);
    // Empty bounds stand for a null node, no renderer, no mesh and a mesh without vertices alike,
    // so the mesh can be dereferenced from here on.
    if (bounds.IsEmpty())
        return false;

    const Vec3 origin = bounds.Center() + pivot * bounds.Extents();
    // The renderer's mesh is shared and const, so the change is made on a copy and other holders
    // keep the old vertices.
    Mesh moved = *renderer->mesh;
    for (Vertex& vertex : moved.vertices)
        vertex.position -= origin;
    moved.RecalculateBounds();
    renderer->mesh = std::make_shared<const Mesh>(std::move(moved));
    // Moving the node to where the new origin was in the world cancels the shift of the vertices.
    // TransformPoint has to see the node's old position, so it is evaluated before the move.
    meshObject->SetPosition(meshObject->TransformPoint(origin));
    return true;
}

}  // namespace MyHelper
