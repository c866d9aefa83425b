/*
 * Measures running and drawing a frame of a made-up scene: static ground and 2,000 static boxes,
 * 200 moving spheres, a sun and a camera. The engine is set up before the scene's nodes are
 * created, and one picture is drawn before the timed loop. The counters describe the last picture.
 */
#include "engine/mesh/shapes.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

#include <benchmark/benchmark.h>

namespace {

constexpr IVec2 kBoxGrid{50, 40};
constexpr float kBoxSpacing = 1.2f;
constexpr IVec2 kSphereGrid{20, 10};
constexpr uint32_t kBoxColors[] = {0xe2453a, 0xf68a2b, 0xffd23f, 0x4daf5b,
                                   0x21aba5, 0x3d86d6, 0x7e57b5, 0xf5a3b5};

/// The centre of a cell in a grid that is centred on the origin, in cells.
Vec2 CellOf(int index, IVec2 grid) {
    // Index 0 of a 50 by 40 grid gives (-24.5, -19.5) and index 1999, in column 49 of row 39,
    // gives (24.5, 19.5).
    return Vec2(index % grid.x, index / grid.x) - Vec2(grid - 1) / 2.0f;
}

class Orbit : public Component {
public:
    Orbit(Vec3 center, float phase) : _center(center), _phase(phase) {}

private:
    void OnUpdate() override {
        // Worked out from the clock and not added up frame by frame, so rounding errors do not
        // gather.
        const float angle = _phase + float(Time::Now());
        GetNode().SetPosition(_center + Vec3{std::cos(angle), 0, std::sin(angle)});
    }

    Vec3 _center;
    float _phase;
};

void AddScenery() {
    const Shape ground = shapes::Block({60, 0.1f, 60}, Color::Hex(0xd3cec6)).At(0, -0.1f, 0);
    CreateNode("Ground").Add<MeshRenderer>(ToMesh(ground)).isStatic = true;

    // One mesh for each colour, shared by 250 boxes. A row of 50 is no multiple of 8, so each row
    // starts two colours further on.
    std::vector<MeshPtr> boxes;
    for (const uint32_t color : kBoxColors)
        boxes.push_back(ToMesh(shapes::Block({1, 1, 1}, Color::Hex(color))));
    for (int i = 0; i < kBoxGrid.x * kBoxGrid.y; ++i) {
        Node& node = CreateNode("Box");
        const Vec2 place = CellOf(i, kBoxGrid) * kBoxSpacing;
        node.SetPosition({place.x, 0, place.y});
        node.Add<MeshRenderer>(boxes[i % boxes.size()]).isStatic = true;
    }
}

/// 16 sides and 17 bands, of which the two at the poles are fans: 512 triangles.
Shape Sphere() {
    // The 15 inner bands give 15 * 16 * 2 = 480 triangles and the two fans 16 each. The poles are
    // written out with an exact 0, which the sine of a rounded pi would miss.
    constexpr int kBands = 17;
    Outline profile{{0, -0.5f}};
    for (int i = 1; i < kBands; ++i)
        profile.push_back(Vec2{std::sin(kPi * i / kBands), -std::cos(kPi * i / kBands)} * 0.5f);
    profile.emplace_back(0, 0.5f);
    return shapes::Lathe(profile, Color::White(), 16);
}

void AddSpheres() {
    const MeshPtr sphere = ToMesh(Sphere());
    for (int i = 0; i < kSphereGrid.x * kSphereGrid.y; ++i) {
        Node& node = CreateNode("Sphere");
        const Vec2 place = CellOf(i, kSphereGrid) * Vec2{2.8f, 4.6f};
        node.Add<MeshRenderer>(sphere);
        // The index as phase, in radians, keeps neighbours out of step.
        node.Add<Orbit>(Vec3{place.x, 2.5f, place.y}, float(i));
    }
}

void AddSunAndCamera() {
    Node& light = CreateNode("Sun");
    light.SetEulerAngles({50, 150, 0});
    Sun& sun = light.Add<Sun>();
    sun.shadowCenter = Vec3{0};
    // The ground reaches 30 along each axis, so its corners lie 30 * sqrt(2), about 42.4, from the
    // centre.
    sun.shadowReach = 43;  // To the corners of the ground.
    light.Add<Environment>();

    Node& eye = CreateNode("Camera");
    eye.SetPosition({0, 12, 35});
    eye.LookAt({0, 0, 0});
    eye.Add<Camera>();
}

void Draw(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    AddScenery();
    AddSpheres();
    AddSunAndCamera();
    engine.RunFrame();
    DrawOffscreen();  // Compiles the shaders.

    for (auto _ : state) {
        engine.RunFrame();
        DrawOffscreen();
    }
    state.counters["draws"] = LastRenderStats().draws;
    state.counters["triangles"] = LastRenderStats().triangles;
}
// Real time also counts waiting for work that other threads do.
BENCHMARK(Draw)->Name("draw")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
