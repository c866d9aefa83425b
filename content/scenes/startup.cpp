#include "content/models/logo.h"
#include "content/screens/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/flow/scene_manager.h"
#include "game/flow/startup/splash.h"

using namespace kit;

namespace {

constexpr Color kSky = Color::Hex(0x58b6f5);
constexpr Color kHorizon = Color::Hex(0xffe9b8);
constexpr Placement kLogoPlace = at::Center({860, 860}, {0, 70});

/// A sky that runs down into a warm horizon; returns the screen to draw on.
Node& AddBackdrop(Node& scene) {
    scene.AddChild("Camera").Add<Camera>().background = kSky;
    Node& screen = AddCanvas(scene.AddChild("Screen"), order::kHud).GetNode();
    AddBox(screen, at::Fill(), kHorizon);
    AddBox(screen, at::Fill(), kSky).bottomTint = Color::White().WithAlpha(0);
    return screen;
}

void AddTagline(Node& screen) {
    AddLabel(screen, at::Bottom({1200, 70}, {0, 150}), style::kHeading, Term("TextTagline"));
}

void BuildSplash(Node& scene) {
    Node& screen = AddBackdrop(scene);
    screen.Add<ControllerSplash>()._imgLogo = {{
        .ImageLogo = AddIcon(screen, kLogoPlace, models::Logo()),
        .ColorFrom = Color::White().WithAlpha(0),
        .ColorTo = Color::White(),
        // Out again at the end, since the loading scene fades its own logo in.
        .CurvePattern = Curve({{0, 0}, {0.3f, 1}, {0.85f, 1}, {1, 0}}),
    }};
}

void BuildSplashLoading(Node& scene) {
    Node& screen = AddBackdrop(scene);
    auto& loading = screen.Add<ControllerSplashLoading>();
    loading._imgLogo = AddIcon(screen, kLogoPlace, models::Logo());
    loading._imgLogo->SetAlpha(0);
    AddTagline(screen);
    loading._progress =
        AddBar(screen, at::Bottom({820, 48}, {0, 84}), {.tone = tone::kOrange, .labels = 0});
}

void BuildLoading(Node& scene) {
    Node& screen = AddBackdrop(scene);
    AddIcon(screen, kLogoPlace, models::Logo());
    AddTagline(screen);
}

const ContentModule kStartUpScenes([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kSplash), BuildSplash);
    resources.AddScene(std::string(KQSceneManager::kSplashLoading), BuildSplashLoading);
    resources.AddScene(std::string(KQSceneManager::kLoading), BuildLoading);
});

}  // namespace
