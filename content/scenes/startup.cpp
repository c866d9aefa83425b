/*
 * Builds the three start-up scenes, each on its own camera, canvas and painted sky from
 * AddBackdrop, and registers them under names that the scene manager holds. A builder draws on the
 * screen node that it gets back. The two splash scenes also put a controller on that node and hand
 * it their logo; the loading scene adds no controller.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/kit/loading_look.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/flow/scene_manager.h"
#include "game/flow/startup/splash.h"

using namespace kit;

namespace {

/// A sky that runs down into a warm horizon; returns the screen to draw on.
Node& AddBackdrop(Node& scene) {
    scene.AddChild("Camera").Add<Camera>().background = loading::kSky;
    Node& screen = AddCanvas(scene.AddChild("Screen"), order::kHud).GetNode();
    AddBox(screen, at::Fill(), loading::kHorizon);
    loading::AddSky(screen);
    return screen;
}

void BuildSplash(Node& scene) {
    Node& screen = AddBackdrop(scene);
    screen.Add<ControllerSplash>()._imgLogo = {{
        .ImageLogo = loading::AddLogo(screen),
        .ColorFrom = Color::White().WithAlpha(0),
        .ColorTo = Color::White(),
        // Out again at the end, since the loading scene fades its own logo in.
        .CurvePattern = Curve({{0, 0}, {0.3f, 1}, {0.85f, 1}, {1, 0}}),
    }};
}

void BuildSplashLoading(Node& scene) {
    Node& screen = AddBackdrop(scene);
    auto& loading = screen.Add<ControllerSplashLoading>();
    loading._imgLogo = loading::AddLogo(screen);
    // Starts at zero alpha, where the splash's curve ends, so that the logo does not jump in
    // between the two scenes.
    loading._imgLogo->SetAlpha(0);
    loading::AddTagline(screen);
    loading._progress = loading::AddBar(screen);
}

void BuildLoading(Node& scene) {
    Node& screen = AddBackdrop(scene);
    loading::AddLogo(screen);
    loading::AddTagline(screen);
}

const ContentModule kStartUpScenes([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kSplash), BuildSplash);
    resources.AddScene(std::string(KQSceneManager::kSplashLoading), BuildSplashLoading);
    resources.AddScene(std::string(KQSceneManager::kLoading), BuildLoading);
});

}  // namespace
