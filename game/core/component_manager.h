#pragma once

#include "engine/scene/component.h"

enum class ManagerStatus : int32_t { Shutdown, Initializing, Started };

/// A component on the hub's node that the hub starts.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    ManagerStatus status() const { return _status; }
    /// The whole start-up. An override ends by calling this one, unless it has failed.
    virtual void Initialize() { _status = ManagerStatus::Started; }

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
};

class ComponentManager : public Component, public IGameManager {};
