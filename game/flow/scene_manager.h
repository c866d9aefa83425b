#pragma once

#include <string_view>

/// Switches between the game's scenes. A load takes effect at the end of the frame, but counts as
/// the current scene at once.
namespace KQSceneManager {

inline constexpr std::string_view kSplash = "scene_splash";
inline constexpr std::string_view kSplashLoading = "scene_splash_loading";
inline constexpr std::string_view kLoading = "scene_loading";
inline constexpr std::string_view kMain = "scene_main";
inline constexpr std::string_view kPlay = "scene_play";
inline constexpr std::string_view kGarage = "scene_garage";

void LoadSplash();
void LoadSplashLoading();
/// Also ends the store's day, if one is running.
void LoadMain();
void LoadPlay();
void LoadGarage();
void UnloadLoading();

/// Whatever the case of its letters.
bool IsScenePlay(std::string_view sceneName);
bool IsCurrentScenePlay();
/// Until the splash and its loading bar have gone, which hide any message.
bool IsSplashShowing();
/// A scene is built whole within its load, so there is never one to wait for.
constexpr bool IsNewSceneReady() { return true; }

}  // namespace KQSceneManager
