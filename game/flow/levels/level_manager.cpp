/*
 * Sets up the level sequence at start-up and builds the map it currently points to.
 */
#include "game/flow/levels/level_manager.h"

#include "engine/scene/resources.h"

void LevelManager::Initialize() {
    _levels.Initialize();
    IGameManager::Initialize();
}

Node* LevelManager::_InstantiateCurrentLevel(Node* parent) const {
    return Instantiate(_levels.GetPathOfCurrentPlayingLevel(), parent);
}
