/*
 * Passes scene changes to the engine's scene service and notes the last name asked for, one note
 * per engine. The queries answer from that note, not from what is on screen.
 */
#include "game/flow/scene_manager.h"

#include "engine/core/services.h"
#include "engine/scene/scenes.h"
#include "game/store/game_manager.h"

namespace KQSceneManager {
namespace {

struct CurrentScene {
    std::string_view name = kSplash;
};

void Load(std::string_view name) {
    GetScenes().Load(std::string(name));
    // Keeps a view and no copy, so the name must outlive the note, as the constants in the header
    // do.
    PerEngine<CurrentScene>().name = name;
}

}  // namespace

void LoadSplash() { Load(kSplash); }

void LoadSplashLoading() { Load(kSplashLoading); }

void LoadMain() {
    GameManager().StopGame();
    Load(kMain);
}

void LoadPlay() { Load(kPlay); }

void LoadGarage() { Load(kGarage); }

void UnloadLoading() { GetScenes().Unload(kLoading); }

bool IsScenePlay(std::string_view sceneName) {
    // Lowers one side only, as kPlay is lower case already: "Scene_Play" matches.
    return std::ranges::equal(sceneName, kPlay, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

bool IsCurrentScenePlay() { return PerEngine<CurrentScene>().name == kPlay; }

bool IsSplashShowing() {
    const std::string_view name = PerEngine<CurrentScene>().name;
    return name == kSplash || name == kSplashLoading;
}

}  // namespace KQSceneManager
