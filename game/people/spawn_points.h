#pragma once

#include "engine/scene/component.h"
#include "game/core/chance.h"

/// The ways through a branch: where a citizen or a customer appears, and where they leave.
class KQNPCSpawnPoints : public Component {
public:
    struct KQNPCSpawnPointInfo {
        Ref<Node> SpawnPoint;
        Ref<Node> ExitPoint;
    };

    // Set by the template. A pair that lacks a point is dropped.
    std::vector<KQNPCSpawnPointInfo> _spawnPoints;

    int GetSpawnCount() const { return CountOf(_spawnPoints); }
    /// Both give null when there is no such pair.
    const KQNPCSpawnPointInfo* GetSpawnPointAt(int index) const {
        return IsValidIndex(_spawnPoints, index) ? &_spawnPoints[index] : nullptr;
    }
    const KQNPCSpawnPointInfo* GetRandomSpawnPoint() const {
        return GetSpawnPointAt(RandomGenerator::GetRange(0, GetSpawnCount()));
    }

protected:
    void OnCreate() override {
        std::erase_if(_spawnPoints, [this](const KQNPCSpawnPointInfo& pair) {
            return !Wired(pair.SpawnPoint) || !Wired(pair.ExitPoint);
        });
    }
};
