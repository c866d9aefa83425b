// A real window with a button in its top right corner. It prints what happens to it.
#include "engine/platform/sdl_platform.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr StickArea kStick{{200, 200}, 100};

// Flushes each line, because stdout into a pipe is buffered in blocks and a reader would otherwise
// see the lines late.
void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void BuildScreen(Node& root) {
    root.Add<Canvas>();
    Node& corner = AddRect(root, "Button", {.anchorMin = {0.75f, 0.75f}}).GetNode();
    corner.Add<Button>().onClick.Add(Owner::Forever(), [] { Say("clicked"); });
}

void Report(const Platform& platform) {
    static IVec2 size;
    // std::exchange stores the new size and returns the old one, so a line appears when the size
    // differs from the last call's, and `size` already holds the new value when printed.
    if (std::exchange(size, platform.ScreenSize()) != platform.ScreenSize())
        Say(fmt::format("size {}x{}", size.x, size.y));
    // The comparison is exact: with this stick, a moved touch counts at (200, 300), the center
    // plus the full radius upwards, and a partial push prints nothing.
    for (const Touch& touch : GetInput().Touches())
        if (touch.phase == TouchPhase::Moved &&
            touch.position == kStick.center + Vec2{0, kStick.radius})
            Say("stick up");
    if (GetInput().BackGestureMade())
        Say("back");
}

}  // namespace

int main() {
    SdlPlatform platform({.title = "Window Test", .saveFolderName = "test", .paint = DrawToWindow});
    platform.stick = kStick;
    Engine engine(platform);
    Instantiate({"Screen", BuildScreen});
    // Report runs once per drawn frame, after the picture is presented.
    engine.On(Phase::Draw).Add(Owner::Forever(), [&] {
        platform.Present();
        Report(platform);
    });
    engine.onPause.Add(Owner::Forever(), [](bool paused) { Say(paused ? "paused" : "resumed"); });
    engine.onQuit.Add(Owner::Forever(), [] { Say("quit"); });
    engine.Run();
}
