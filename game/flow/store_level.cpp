#include "game/flow/store_level.h"

#include "engine/navigation/navigation.h"
#include "game/flow/controller_game.h"

void KQLevelMapMyGame::SetController(ControllerGame& controller) { _controller = controller; }

void KQLevelMapMyGame::OnEnable() {
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
    for (const _KQNavMeshData& piece : _navMeshData)
        Navigation::AddData(piece.navMeshData, piece.navMeshDataOffset);
}

void KQLevelMapMyGame::OnDisable() {
    if (!_navMeshData.empty())
        Navigation::RemoveAllData();
}

void KQLevelMapMyGame::_ProcessLevelSuccess() {
    if (_controller)
        _controller->ProcessSuccess();
}

void KQLevelMapMyGame::_ProcessLevelFail() {
    if (_controller)
        _controller->ProcessFail();
}
