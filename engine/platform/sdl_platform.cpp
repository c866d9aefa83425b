#include "engine/platform/sdl_platform.h"

#include "engine/core/frame_costs.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/gl/offscreen_context.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <random>
#include <thread>

namespace {

constexpr IVec2 kFirstSize{1280, 720};
constexpr IVec2 kSmallestSize{640, 360};
/// In the save folder: the window's size when it was last closed, as "WIDTH HEIGHT".
constexpr const char* kWindowSizeFile = "window-size";
constexpr int kDefaultFrameRate = 60;
constexpr int kBackgroundWaitMs = 100;

std::string_view Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself SDL would fall back, in silence, on a driver that shows nothing.
void ChooseVideoDriver() {
    if (!Variable("SDL_VIDEODRIVER").empty())
        return;
    const bool x11 = !Variable("DISPLAY").empty();
    const bool wayland = !Variable("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland)
        throw std::runtime_error("there is no display to open a window on");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !wayland ? "x11"
                            : x11    ? "x11,wayland"
                                     : "wayland",
                            SDL_HINT_OVERRIDE);
}

void StartVideo() {
    ChooseVideoDriver();
    // Each kind of pointer is read as itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("the display cannot be opened");
    // Asked first: with no driver, making the window would end the program in a page of X errors.
    if (!gl::HasDriver())
        throw std::runtime_error("no usable OpenGL ES 3.0 was found");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (device)
        SDL_HapticRumbleInit(device);
    return device;
}

std::filesystem::path MakeSaveFolder(const std::string& name) {
    const std::filesystem::path data = files::UserDataFolder();
    if (data.empty())
        throw std::runtime_error("there is no home folder to keep the saves in");
    const std::filesystem::path folder = data / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        LogWarning("nothing can be saved in {}: {}", folder.string(), error.message());
    return folder;
}

/// The size that the window had when it was last closed, within what the display can show, or the
/// first size when it is not known.
IVec2 StartSize(const std::filesystem::path& saveFolder) {
    IVec2 size = kFirstSize;
    if (const std::optional<std::string> text = files::Read(saveFolder / kWindowSizeFile))
        if (IVec2 kept; std::sscanf(text->c_str(), "%d %d", &kept.x, &kept.y) == 2)
            size = kept;
    SDL_Rect usable;
    const IVec2 largest = SDL_GetDisplayUsableBounds(0, &usable) == 0
                              ? glm::max(IVec2(usable.w, usable.h), kSmallestSize)
                              : IVec2(1 << 14);
    return glm::clamp(size, kSmallestSize, largest);
}

}  // namespace

/// Closes SDL also when the constructor gives up half-way.
struct SdlPlatform::Handles {
    ~Handles() {
        if (context)
            SDL_GL_DeleteContext(context);
        SDL_Quit();  // Takes the window and the rumble device with it.
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* rumble = nullptr;
};

SdlPlatform::SdlPlatform(Settings settings)
    : _settings(std::move(settings)),
      _handles(std::make_unique<Handles>()),
      _seed(std::random_device{}()) {
    // Before the window: a second copy says so and ends without showing one.
    _saveFolder = MakeSaveFolder(_settings.saveFolderName);
    _HoldSaveFolder(_saveFolder);
    StartVideo();
    const IVec2 size = StartSize(_saveFolder);
    _handles->window = SDL_CreateWindow(
        _settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_handles->window)
        _handles->context = SDL_GL_CreateContext(_handles->window);
    if (!_handles->context)
        Fail("no usable OpenGL ES 3.0 was found");

    SDL_SetWindowMinimumSize(_handles->window, kSmallestSize.x, kSmallestSize.y);
    // A late frame is better shown late than held for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    _handles->rumble = OpenRumble();
    _MeasureWindow();
}

SdlPlatform::~SdlPlatform() {
    // A window that never opened, or one that is minimised, says nothing about the size wanted.
    if (_handles->context && !_minimised && _windowSize.x > 0)
        files::Write(_saveFolder / kWindowSizeFile,
                     fmt::format("{} {}\n", _windowSize.x, _windowSize.y));
}

void SdlPlatform::Present() {
    _settings.paint([this] { _ShowPainted(); });
    _painted = true;
    _exposed = false;
}

void SdlPlatform::_ShowPainted() {
    if (!std::exchange(_painted, false))
        return;
    // Waits for the renderer's other threads to fill the picture.
    const frame_costs::Timed timed("the swap");
    SDL_GL_SwapWindow(_handles->window);
}

void SdlPlatform::SetIcon(const Bitmap& icon) {
    Bitmap topFirst = icon.Flipped();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.pixels.data(), icon.size.x, icon.size.y, 32,
                                           icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_handles->window, surface);
    SDL_FreeSurface(surface);
}

FrameInput SdlPlatform::NextFrame() {
    _WaitForFrame();
    FrameInput frame;
    const WallClock::time_point now = WallClock::now();
    frame.step = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        _TakeAppEvent(event, frame);
        _input.Take(event, _windowSize, _screenSize, frame);
    }
    frame.inBackground = !_focused || _minimised;
    _input.Finish(stick, frame);

    // No frames run in the background, but a window that is uncovered still needs its picture.
    if (frame.inBackground && _exposed && !_minimised) {
        Present();
        _ShowPainted();
    }
    return frame;
}

std::vector<TouchEvent> SdlPlatform::LatchMoves() {
    SDL_PumpEvents();
    std::array<SDL_Event, 64> waiting;
    const int count = SDL_PeepEvents(waiting.data(), int(waiting.size()), SDL_PEEKEVENT,
                                     SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Only the moves ahead of everything else: a move behind a press or a release belongs after
    // it, in the next frame.
    int moves = 0;
    while (moves < count &&
           (waiting[moves].type == SDL_MOUSEMOTION || waiting[moves].type == SDL_FINGERMOTION))
        ++moves;
    if (moves == 0)
        return {};
    // The first `moves` events in this range are the ones at the head of the queue.
    SDL_PeepEvents(waiting.data(), moves, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_FINGERMOTION);
    FrameInput frame;
    for (int i = 0; i < moves; ++i)
        _input.Take(waiting[i], _windowSize, _screenSize, frame);
    return frame.touches;
}

DateTime SdlPlatform::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

void SdlPlatform::KeepScreenAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void SdlPlatform::Vibrate(float strength, float seconds) {
    if (_handles->rumble && seconds > 0)
        SDL_HapticRumblePlay(_handles->rumble, Clamp01(strength), CeilToInt(seconds * 1000));
}

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        LogWarning("cannot open {}: {}", url, SDL_GetError());
}

void SdlPlatform::_WaitForFrame() {
    if (!_focused || _minimised) {
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        _lastFrame = WallClock::now();
    }
    const int rate = _frameRate > 0 ? _frameRate : kDefaultFrameRate;
    const auto period = WallClock::duration(std::chrono::seconds(1)) / rate;
    _due = std::max(_due + period, WallClock::now());
    std::this_thread::sleep_until(_due);
}

void SdlPlatform::_MeasureWindow() {
    SDL_GetWindowSize(_handles->window, &_windowSize.x, &_windowSize.y);
    SDL_GL_GetDrawableSize(_handles->window, &_screenSize.x, &_screenSize.y);
}

void SdlPlatform::_TakeAppEvent(const SDL_Event& event, FrameInput& frame) {
    frame.quit |= event.type == SDL_QUIT;
    // With no window manager, a click is all that tells of the player's return.
    _focused |= event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED: _exposed = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: _MeasureWindow(); break;
    default: break;
    }
}
