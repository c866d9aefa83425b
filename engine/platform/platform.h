#pragma once

#include "engine/core/date_time.h"
#include "engine/platform/input.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace files {
class FolderLock;
}

/// Thrown by a platform whose save folder another copy of the game is using.
class SaveFolderInUse : public std::runtime_error {
public:
    SaveFolderInUse() : std::runtime_error("Curbside is already running.") {}
};

/// Where the on-screen joystick is, in pixels, so that keys can be a finger on it.
struct StickArea {
    Vec2 center;
    float radius;
};

enum class ScreenOrientation : int32_t {
    Portrait = 1,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};

/// All that comes from outside the game: time, chance, touches, the screen and the folders.
class Platform {
public:
    Platform();
    virtual ~Platform();

    /// Waits until the next frame is due, and says what has happened since the last.
    virtual FrameInput NextFrame() = 0;
    /// The fingers' moves that have come since NextFrame, as long as nothing else came before
    /// them. Asked for just before the cameras are placed, so that a look that follows a finger
    /// shows the latest move in this frame's picture rather than in the next.
    virtual std::vector<TouchEvent> LatchMoves() { return {}; }
    /// Shows the picture painted last, if it waits to be shown, before this frame places its
    /// cameras: a finger on the screen then sees its latest move in the next picture a frame
    /// sooner, at the cost of the time that this frame's drawing would have overlapped its pixels.
    virtual void ShowLastPicture() {}
    virtual DateTime UtcNow() const = 0;
    virtual uint64_t Seed() const = 0;
    /// It exists, unless the disk refuses.
    virtual std::filesystem::path SaveFolder() const = 0;
    /// Holds `tables/` and `text/`.
    virtual std::filesystem::path AssetFolder() const;
    /// Such as "1.0.0".
    std::string AppVersion() const;

    /// In pixels.
    virtual IVec2 ScreenSize() const = 0;
    /// The part of the screen that no notch or rounded corner hides.
    virtual Rect SafeArea() const { return {{0, 0}, ScreenSize()}; }
    virtual ScreenOrientation Orientation() const { return ScreenOrientation::LandscapeLeft; }
    /// False for a platform with no window and no sound device.
    virtual bool IsInteractive() const = 0;

    /// Whether it is on any network; nothing is sent to find out.
    virtual bool IsNetworkReachable() const;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// `strength` is in 0..1. Nothing happens on a device that cannot.
    virtual void Vibrate(float strength, float seconds) = 0;
    /// Shows a web address in the system's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Set by the joystick while it is on the screen.
    std::optional<StickArea> stick;

    /// Makes the save folder again when it has gone, as when it was deleted while the game ran,
    /// and keeps it to this copy as before. False when it is still missing.
    bool RemakeSaveFolder();

protected:
    /// Keeps the save folder to this copy of the game for as long as the platform lives, so that
    /// two copies never write over each other's saves. Throws SaveFolderInUse when another holds
    /// it; a folder that cannot be locked, as a read-only one, is used all the same.
    void _HoldSaveFolder(const std::filesystem::path& folder);

private:
    std::unique_ptr<files::FolderLock> _saveFolderLock;
};

/// The current engine's platform.
Platform& GetPlatform();
