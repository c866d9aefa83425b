#pragma once

#include "engine/platform/platform.h"

/// A platform with no window, GPU or sound, for tests and tools. Its frames take no real time, its
/// clock moves with them, and its touches are whatever it is told.
class HeadlessPlatform : public Platform {
public:
    struct Settings {
        uint64_t seed = 1;
        /// When empty, a temporary folder that is removed with the platform.
        std::filesystem::path saveFolder;
    };

    HeadlessPlatform() : HeadlessPlatform(Settings{}) {}
    /// Throws SaveFolderInUse when another platform holds the folder.
    explicit HeadlessPlatform(Settings settings);
    ~HeadlessPlatform() override;

    // These may be changed between frames.
    float step = 1.0f / 60;
    IVec2 screenSize{1280, 720};
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    DateTime utcNow = DateTime::FromUnixSeconds(1'800'000'000);
    bool inBackground = false;
    bool networkReachable = true;
    /// Handed to the next frame: add keys, text, the wheel or a quit here.
    FrameInput next;
    /// Handed to the next frame's latch, as moves that came while it ran.
    std::vector<TouchEvent> lateMoves;

    void Press(int finger, Vec2 at) { _Touch(TouchEvent::Kind::Down, finger, at); }
    void Move(int finger, Vec2 to) { _Touch(TouchEvent::Kind::Move, finger, to); }
    void Release(int finger, Vec2 at) { _Touch(TouchEvent::Kind::Up, finger, at); }

    // What the game has asked for.
    int targetFrameRate = 0;
    bool screenKeptAwake = false;
    std::vector<float> vibrations;  ///< Their strengths.
    std::vector<std::string> openedUrls;
    /// Frames in which the last picture was shown before the late moves were read.
    int picturesShownBeforeTheLatch = 0;

    FrameInput NextFrame() override;
    std::vector<TouchEvent> LatchMoves() override {
        picturesShownBeforeTheLatch += std::exchange(_shownLast, false);
        return std::exchange(lateMoves, {});
    }
    void ShowLastPicture() override { _shownLast = true; }
    DateTime UtcNow() const override { return utcNow; }
    uint64_t Seed() const override { return _settings.seed; }
    std::filesystem::path SaveFolder() const override { return _settings.saveFolder; }
    IVec2 ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override { return safeArea.value_or(Platform::SafeArea()); }
    ScreenOrientation Orientation() const override { return orientation; }
    bool IsInteractive() const override { return false; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void Vibrate(float strength, float) override { vibrations.push_back(strength); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    bool _shownLast = false;

    void _Touch(TouchEvent::Kind kind, int finger, Vec2 at) {
        next.touches.push_back({kind, finger, at});
    }

    Settings _settings;
    bool _ownsSaveFolder;
};
