#include "content/screens/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/archive/archive_manager.h"
#include "game/core/money.h"
#include "game/flow/scene_manager.h"

using namespace kit;

namespace {

void BuildGarageScene(Node& scene) {
    scene.AddChild("Camera").Add<Camera>().background = Color::Hex(0x58b6f5);
    Node& screen = AddCanvas(scene.AddChild("Summary"), order::kHud).GetNode();
    Image& panel = AddPanel(screen, at::Center({760, 420}));
    AddLabel(panel, at::Center({700, 200}, {0, 60}), style::kHeading)
        .SetText(fmt::format("Day {}\n$ {:.2f}", Archives().DayAndNight().GetCurrentDay(),
                             Archives().Items().Money()));
}

const ContentModule kGarageScene([](Resources& resources) {
    resources.AddScene(std::string(KQSceneManager::kGarage), BuildGarageScene);
});

}  // namespace
