/*
 * Brings an exhibit to the state in which it can be pictured: builds it, runs the engine for its
 * time and until its dialogs have arrived, and only then adds what is missing. An exhibit without
 * a camera gets a studio, whose camera, floor and shadows are all sized from the triangles on show
 * at that moment. One with a camera gets just a sun and an environment if it has none. Evening
 * comes last, because it dims a sun that may have been added a step earlier.
 */
#include "tools/gallery/stage.h"

#include "content/launch.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "tools/gallery/dialog_check.h"

namespace {

constexpr float kStudioFieldOfView = 28;
constexpr float kStudioMargin = 1.12f;
constexpr Color kStudioFloor = Color::Hex(0xcfd8dc);
constexpr Color kStudioWall = Color::Hex(0x8fa6b8);
constexpr Color kEveningAmbient{0.377f, 0.377f, 0.377f};
constexpr float kSunHeight = 50;
/// Seconds that a picture waits for its dialogs to pop in, beyond the exhibit's own time.
constexpr float kLongestArrival = 3;

Bounds BoundsOfAll() {
    Bounds bounds;
    for (const Renderer* renderer : Renderer::AllActive()) {
        // A skinned renderer's own bounds leave room for any pose.
        Mesh triangles;
        renderer->AppendTriangles({}, triangles);
        triangles.RecalculateBounds();
        bounds.Encapsulate(triangles.bounds);
    }
    return bounds;
}

/// The nearest viewpoint in the exhibit's direction from which all of the box is seen.
Viewpoint Frame(const Bounds& box, const Exhibit& exhibit) {
    // The half turn puts the camera on the side that the yaw names, looking back at the box.
    const Quat facing = Euler(exhibit.pitch, exhibit.yaw + 180, 0);
    const Vec2 screen = GetPlatform().ScreenSize();
    // How far the view reaches sideways and upwards per unit of depth. The field of view is the
    // vertical one; the width follows from the screen's shape.
    const Vec2 slope = screen / screen.y * std::tan(kStudioFieldOfView / 2 * kDegToRad);
    // More than zero, so that the eye and the target stay apart even for a box without size.
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the corner: 5 is 101 in binary, which gives (1, -1,
        // 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec3 local = glm::conjugate(facing) * (side * box.Extents());
        // A corner is in view when its depth, distance + local.z, times the slope covers its
        // offset with the margin. Solved for distance: a corner 1 off the axis and 1 nearer than
        // the centre, at a slope of 0.25, needs 1.12 / 0.25 + 1 = 5.48. The greatest need of all
        // corners wins.
        const Vec2 needed = glm::abs(Vec2(local)) * kStudioMargin / slope - local.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    return {box.Center() - facing * axis::kForward * distance, box.Center(), kStudioFieldOfView};
}

Camera& AddCamera(const Viewpoint& view) {
    Node& node = CreateNode("Gallery Camera");
    node.SetPosition(view.eye);
    node.LookAt(view.target);
    Camera& camera = node.Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    return camera;
}

Sun& AddSun(float yaw) {
    Node& node = CreateNode("Gallery Sun");
    node.SetEulerAngles({kSunHeight, yaw, 0});
    return node.Add<Sun>();
}

void AddFloor(Vec3 center, float reach) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}})
        mesh->vertices.push_back(
            {.position = center + corner * reach, .color = Pack(kStudioFloor)});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    CreateNode("Gallery Floor").Add<MeshRenderer>(mesh).castsShadow = false;
}

void AddStudio(const Exhibit& exhibit) {
    // Measured before the floor exists; the floor reaches 30 times the size and would otherwise
    // push the camera far away.
    const Bounds box = BoundsOfAll();
    // The box's diagonal, the unit for clip planes, floor and shadows, so that a mug and a house
    // are treated alike. With nothing to show, a cube of side 1 at the origin is framed instead.
    const float size = box.IsEmpty() ? 1 : std::max(Length(box.Size()), 0.01f);
    Camera& camera =
        AddCamera(Frame(box.IsEmpty() ? Bounds::FromCenter({}, Vec3{size}) : box, exhibit));
    camera.background = kStudioWall;
    camera.nearClip = size * 0.05f;
    camera.farClip = size * 100;

    // Slightly below the lowest point, so that a flat underside doesn't flicker against the floor.
    if (!box.IsEmpty())
        AddFloor({box.Center().x, box.min.y - size * 0.001f, box.Center().z}, size * 30);
    if (Sun::Main())
        return;
    // From behind the camera's left shoulder.
    Sun& sun = AddSun(exhibit.yaw + 235);
    sun.shadowCenter = box.Center();
    // Half the diagonal would just reach the corners from the centre; 0.8 leaves room around them.
    sun.shadowReach = size * 0.8f;
}

void AddMissingProps(const Exhibit& exhibit) {
    if (!Camera::Main())
        return AddStudio(exhibit);
    if (!Sun::Main())
        AddSun(150);
    if (Environment::AllActive().empty())
        CreateNode("Gallery Sky").Add<Environment>();
}

}  // namespace

void Stage(const std::string& name, const Exhibit& exhibit) {
    if (exhibit.needsGame)
        StartServices();
    // "Sample/Day" becomes "Day". Without a slash, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string rootName = name.substr(name.rfind('/') + 1);
    Node& root = exhibit.build ? Instantiate({rootName, exhibit.build}) : CreateNode(rootName);
    if (exhibit.prepare)
        exhibit.prepare(root);
    // Added before the first frame, so the exhibit runs with its camera; a studio camera has to
    // wait for the final pose.
    if (exhibit.view)
        AddCamera(*exhibit.view);

    Engine& engine = Engine::Current();
    const double end = Time::UnscaledNow() + exhibit.seconds;
    // Runs at least one frame, even when the exhibit asks for no time at all.
    do
        engine.RunFrame();
    while (Time::UnscaledNow() < end && !engine.HasQuit());
    // However short the exhibit's time, a dialog is pictured once it has popped in.
    const double latest = Time::UnscaledNow() + kLongestArrival;
    while (IsADialogArriving() && Time::UnscaledNow() < latest && !engine.HasQuit())
        engine.RunFrame();

    AddMissingProps(exhibit);
    if (exhibit.evening) {
        // There is a sun by now on either path through AddMissingProps. It is kept and only dimmed
        // to nothing.
        Sun::Main()->intensity = 0;
        Environment::Current().ambientSkyColor = kEveningAmbient;
    }
}
