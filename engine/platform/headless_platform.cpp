/*
 * Plays the part of a device out of plain fields: touches and keys gather in `next` until
 * NextFrame hands them over, and the clock moves on by `step` with each frame. The save folder is
 * made first and then locked, and the destructor removes it only when it was a temporary one.
 */
#include "engine/platform/headless_platform.h"

#include "engine/core/log.h"

#include <cstdlib>

namespace {

/// In memory where the system offers that: the game saves many times a second.
std::filesystem::path MakeTemporaryFolder() {
    std::error_code error;
    for (const auto& parent :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(error)}) {
        // mkdtemp writes the folder's real name over the X's, so it needs a string that it may
        // change.
        std::string name = parent / "curbside-XXXXXX";
        if (mkdtemp(name.data()))
            return name;
    }
    Panic("no temporary folder can be made");
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(Settings settings)
    : _settings(std::move(settings)), _ownsSaveFolder(_settings.saveFolder.empty()) {
    std::error_code error;
    if (_ownsSaveFolder)
        _settings.saveFolder = MakeTemporaryFolder();
    else
        std::filesystem::create_directories(_settings.saveFolder, error);
    _HoldSaveFolder(_settings.saveFolder);
}

HeadlessPlatform::~HeadlessPlatform() {
    std::error_code error;
    if (_ownsSaveFolder)
        std::filesystem::remove_all(_settings.saveFolder, error);
}

FrameInput HeadlessPlatform::NextFrame() {
    // The mouse stays where it was, while touches, keys, text and the rest are given to one frame
    // only.
    FrameInput frame = std::exchange(next, {.pointer = next.pointer});
    frame.step = step;
    frame.inBackground = inBackground;
    utcNow = utcNow.AddSeconds(step);
    return frame;
}
