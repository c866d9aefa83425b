#include "content/launch.h"
#include "content/models/logo.h"
#include "engine/audio/audio_output.h"
#include "engine/core/services.h"
#include "engine/platform/files.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/picture_cache.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "engine/ui/text/font.h"
#include "game/archive/format/file_archive.h"

#include <cstdlib>

namespace {

/// Names the milliseconds past which a frame is logged with what took its time, for measuring.
constexpr const char* kReportFramesOverMs = "CURBSIDE_REPORT_FRAMES_OVER_MS";
/// A record that changes in every frame, as a truck's stock does while it cooks, is written about
/// once in this; a kill loses no more of it. Purchases and the like are written at once, together.
constexpr std::chrono::milliseconds kLeastWritePeriod{1000};

void Play() {
    // So that the loading look's logo is read back rather than painted anew on every launch.
    if (const std::filesystem::path cache = files::UserCacheFolder(); !cache.empty())
        picture_cache::KeepIn(cache / "curbside");
    SdlPlatform platform(
        {.title = "Curbside", .saveFolderName = "curbside", .paint = DrawToWindow});
    Engine engine(platform);
    if (const char* ms = std::getenv(kReportFramesOverMs))
        engine.reportFramesOverMs = std::atof(ms);
    fonts::Load();
    FileArchiveBase::SetLeastWritePeriod(kLeastWritePeriod);
    engine.On(Phase::Draw).Add(Owner::Forever(), [&platform] { platform.Present(); });
    if (!PerEngine<AudioOutput>().HasDevice())
        fmt::print(stderr, "Curbside: no sound device; playing in silence\n");

    LaunchGame();
    platform.SetIcon(models::AppIcon()->texture->Pixels());
    engine.Run();
}

}  // namespace

int main() {
    try {
        Play();
        return 0;
    } catch (const SaveFolderInUse& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Curbside cannot run: {}\n", error.what());
        return 1;
    }
}
