#pragma once

#include "engine/scene/component.h"

class FreeLookCamera;
class KQPfFoodTruckNavMeshController;

/// The keys 1 to 9 switch between camera rigs.
class KQTest : public Component {
public:
    // Set by the template.
    std::vector<Ref<FreeLookCamera>> _cam;

private:
    void OnUpdate() override;
};

/// T sends the agent on its node to the target; U gives the truck its first level's floor again.
class KQTestNavMeshAgent : public Component {
public:
    // Set by the template.
    Ref<KQPfFoodTruckNavMeshController> _foodTruckNavMeshController;  ///< Optional.
    Ref<Node> _targetPosition;

protected:
    void OnCreate() override { _ResetFloor(); }

private:
    void OnUpdate() override;
    void _ResetFloor();
};
