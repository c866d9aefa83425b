// Writes the app's icon as a PNG, for the launcher that `cmake --install` puts in place.
#include "content/launch.h"
#include "content/models/logo.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: icon FILE.png SIDE\n");
        return 2;
    }
    // Text that isn't a number becomes 0, which the range check below turns away.
    const int side = std::atoi(argv[2]);
    if (side < 16 || side > 1024) {
        fmt::print(stderr, "icon: the side must be from 16 to 1024 pixels\n");
        return 2;
    }
    // Declared before the engine that uses it, and so destroyed after it.
    HeadlessPlatform platform;
    Engine engine(platform);
    InstallContent();
    // The icon comes from the game's content, so this has to follow InstallContent.
    const Bitmap& icon = models::AppIcon()->texture->Pixels();
    // Only the width is compared, and the result is a square of the side asked for when it
    // differs.
    const Bitmap picture = icon.size.x == side ? icon : icon.Shrunk({side, side});
    if (!picture.SavePng(argv[1])) {
        fmt::print(stderr, "icon: cannot write {}\n", argv[1]);
        return 1;
    }
    return 0;
}
