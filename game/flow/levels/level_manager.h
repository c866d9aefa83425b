#pragma once

#include "game/core/component_manager.h"
#include "game/flow/levels/virtual_levels.h"

/// The hub's sequence of level maps. See VirtualLevels for the operations; there is only one
/// sequence, so the level type may be left out.
class LevelManager : public ComponentManager {
public:
    enum class KQVirtualLevelType : int32_t { MainPlay };
    using Type = KQVirtualLevelType;

    /// Call it before Initialize.
    void InitializeFileName(Type type, VirtualLevels::KQVirtualLevelFileNameInfo fileNameInfo) {
        _VirtualManagerOf(type).InitializeName(std::move(fileNameInfo));
    }
    void Initialize() override;
    void Cleanup() { _levels.Cleanup(); }
    void CleanupForEaseUserData() { _levels.CleanupForEaseUserData(); }

    VirtualLevels& _VirtualManagerOf(Type) { return _levels; }

    /// Builds the current map under `parent`. Null, with nothing left standing, when there is no
    /// such map or its root has no `T`.
    template <class T>
    T* LoadCurrentLevelAndInstall(Type, Node* parent) {
        Node* map = _InstantiateCurrentLevel(parent);
        T* component = map ? map->Get<T>() : nullptr;
        if (map && !component)
            map->Destroy();
        return component;
    }

    std::string GetPathOfCurrentPlayingLevel(Type = {}) const {
        return _levels.GetPathOfCurrentPlayingLevel();
    }
    int GetCurrentPlayingLevelIndexInOrder(Type = {}) const {
        return _levels.GetCurrentPlayingLevelIndexInOrder();
    }
    int GetCurrentRealLevelIndex(Type = {}) const { return _levels.GetCurrentRealLevelIndex(); }
    int GetCurrentVirtualLevelIndex(Type = {}) const {
        return _levels.GetCurrentVirtualLevelIndex();
    }
    int GetCurrentVirtualLevelIndexOfNormal(Type = {}) const {
        return _levels.GetCurrentVirtualLevelIndexOfNormal();
    }
    int GetCurrentVirtualLevelIndexOfBonus(Type = {}) const {
        return _levels.GetCurrentVirtualLevelIndexOfBonus();
    }
    int GetLastClearedVirtualLevelIndex(Type = {}) const {
        return _levels.GetLastClearedVirtualLevelIndex();
    }
    int GetLastClearedRealLevelIndex(Type = {}) const {
        return _levels.GetLastClearedRealLevelIndex();
    }
    bool IsCurrentLevelBonus(Type = {}) const { return _levels.IsCurrentLevelBonus(); }
    void NotifyCurrentLevelCleared(Type = {}) { _levels.NotifyCurrentLevelCleared(); }
    void MoveToNextVirtualLevel(Type = {}) { _levels.MoveToNextVirtualLevel(); }

private:
    Node* _InstantiateCurrentLevel(Node* parent) const;

    VirtualLevels _levels;
};
