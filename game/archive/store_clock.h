#pragma once

/// What the save records ask of the store's clock. See `ArchiveManager::SetStoreClock`.
class IStoreClock {
public:
    virtual int GetCurrentDay() const = 0;

    /// Game seconds since midnight.
    virtual float GetCurrentSeconds() const = 0;

    /// Whether `duration` game seconds of opening hours have gone by since that moment.
    virtual bool IsTimePassed(int day, float startSecond, float duration) const = 0;

    virtual bool IsStoreClosingTime() const = 0;

protected:
    ~IStoreClock() = default;
};
