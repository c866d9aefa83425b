/*
 * Keyboard shortcuts for trying out camera rigs and the truck's navigation. Both components poll
 * the keys in each update and keep no state of their own.
 */
#include "game/devtools/test_scripts.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/containers.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/platform/input.h"
#include "game/store/truck/truck_navigation.h"

namespace {

constexpr int kLivePriority = 10;
constexpr float kSnapDistance = 0.2f;

}  // namespace

void KQTest::OnUpdate() {
    for (int chosen = 0; chosen < 9; ++chosen)
        if (GetInput().WasKeyPressed(Key{'1' + chosen}))
            for (int i = 0; i < CountOf(_cam); ++i)
                _cam[i]->SetPriority(i == chosen ? kLivePriority : 0);
}

void KQTestNavMeshAgent::_ResetFloor() {
    if (_foodTruckNavMeshController)
        _foodTruckNavMeshController->UpgradeToLevel(1);
}

void KQTestNavMeshAgent::OnUpdate() {
    if (GetInput().WasKeyPressed(Key{'u'}))
        _ResetFloor();
    auto* agent = GetNode().Get<NavMeshAgent>();
    if (GetInput().WasKeyPressed(Key{'t'}) && Wired(agent) && Wired(_targetPosition)) {
        // The agent is switched on before it is given its destination, which is first snapped to
        // the navigation mesh.
        agent->SetEnabled(true);
        agent->SetDestination(KQPfFoodTruckNavMeshController::_SnapToNavMesh(
            _targetPosition->Position(), kSnapDistance));
    }
}
