#pragma once

#include <cstdint>

enum class ManagerStatus : int32_t { Shutdown, Initializing, Started };

/// A component on the hub's node that the hub starts.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual ManagerStatus status() const = 0;
    virtual void Initialize() = 0;
};
