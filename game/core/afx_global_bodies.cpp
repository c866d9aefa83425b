/*
 * Implements the helpers that work on physics bodies and the navigation mesh. The spawn test and
 * the placing of an agent both go through NavMesh_SamplePosition, so for the same point and radius
 * they look for walkable ground in the same way.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "game/core/afx_global.h"

namespace AfxGlobal {

void StopRigidbody(Rigidbody* body) {
    if (!body)
        return;
    body->SetVelocity({});
    // Without this the body would stay in place but go on spinning.
    body->SetAngularVelocity({});
}

bool NavMesh_CanSpawnAt(Vec3 position, float radius) {
    return NavMesh_SamplePosition(position, radius).has_value();
}

std::optional<Vec3> NavMesh_SamplePosition(Vec3 target, float radius) {
    return Navigation::SamplePosition(target, radius);
}

void NavMesh_SetAgentPosition(NavMeshAgent* agent, Vec3 target, float radius) {
    if (!agent)
        return;
    // The fallback puts the node exactly at the target, which then has no walkable point within
    // `radius`.
    if (const std::optional<Vec3> walkable = NavMesh_SamplePosition(target, radius))
        agent->Warp(*walkable);
    else
        agent->GetNode().SetPosition(target);
}

}  // namespace AfxGlobal
