#pragma once

#include "engine/core/date_time.h"
#include "engine/platform/input.h"

#include <filesystem>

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
    virtual ~Platform() = default;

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
};

/// The current engine's platform.
Platform& GetPlatform();
