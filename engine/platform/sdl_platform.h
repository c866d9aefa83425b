#pragma once

#include "engine/platform/sdl_input.h"
#include "engine/render/bitmap.h"

#include <chrono>
#include <functional>
#include <memory>

/// A resizable window with a current OpenGL ES 3.0 context, which opens at the size that it had
/// when it was last closed. Losing the focus or being minimised puts the app in the background;
/// closing the window, SIGTERM and SIGINT ask it to quit. Escape is a phone's back gesture.
class SdlPlatform : public Platform {
public:
    struct Settings {
        std::string title;
        std::string saveFolderName;  ///< In files::UserDataFolder().
        /// Draws the picture into the window's framebuffer, and calls `showLast` once before it
        /// sends the picture itself.
        std::function<void(const std::function<void()>& showLast)> paint;
    };

    /// Throws std::runtime_error, with a line fit for the player, when there is no display or no
    /// usable OpenGL, and SaveFolderInUse when another copy of the game holds the save folder.
    explicit SdlPlatform(Settings settings);
    ~SdlPlatform() override;

    /// Paints the picture, and shows the one painted before once this one has been chosen, if
    /// `ShowLastPicture` has not shown it: the renderer fills a picture's pixels on its other
    /// threads while the game runs the next frame.
    void Present();
    void SetIcon(const Bitmap& icon);

    FrameInput NextFrame() override;
    std::vector<TouchEvent> LatchMoves() override;
    void ShowLastPicture() override { _ShowPainted(); }
    DateTime UtcNow() const override;
    uint64_t Seed() const override { return _seed; }
    std::filesystem::path SaveFolder() const override { return _saveFolder; }
    IVec2 ScreenSize() const override { return _screenSize; }
    bool IsInteractive() const override { return true; }
    /// 0 or less means 60.
    void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override;
    void Vibrate(float strength, float seconds) override;
    void OpenUrl(const std::string& url) override;

private:
    using WallClock = std::chrono::steady_clock;
    struct Handles;

    void _WaitForFrame();
    /// Shows what was painted last, if it has not been shown.
    void _ShowPainted();
    void _MeasureWindow();
    void _TakeAppEvent(const SDL_Event& event, FrameInput& frame);

    Settings _settings;
    std::unique_ptr<Handles> _handles;
    std::filesystem::path _saveFolder;
    uint64_t _seed;
    SdlInput _input;
    IVec2 _windowSize{0, 0};
    IVec2 _screenSize{0, 0};
    int _frameRate = 0;
    WallClock::time_point _lastFrame = WallClock::now();
    WallClock::time_point _due = _lastFrame;
    bool _focused = true;
    bool _minimised = false;
    bool _exposed = false;
    bool _painted = false;
};
