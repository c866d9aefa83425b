/*
 * Makes the branch current and stores the reset starting time in the archive first, so the play
 * scene is requested only once both are in place.
 */
#include "game/garage/departure.h"

#include "game/archive/archive_manager.h"
#include "game/core/object_pool.h"
#include "game/flow/scene_manager.h"
#include "game/store/game_manager.h"

void DepartFor(KQCityType branch) {
    GameManager().Cleanup();
    Archives().GlobalItems().SetCurrentBranch(branch, true);
    Archives().DayAndNight().SetElapsedSeconds(GameManager().DayAndNight().ResetToStartingTime(),
                                               true);
    Pool().CleanupAllObject();
    KQSceneManager::LoadPlay();
}
