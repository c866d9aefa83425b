#pragma once

#include "game/services/publisher/publisher.h"

#include <map>

/// What the publisher's layer remembers between launches, and the milestones of its counters.
class PNDataManager : public BaseManager {
public:
    using Revenues = std::map<std::string, double>;

    /// Unix time in seconds, now and since the first start.
    int64_t GetTimestamp() const;
    int64_t GetDiffTimestamp() const;

    int GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int count);
    void IncrementPlayerLaunchCount();
    int GetPlayerGameCount() const;
    void SetPlayerGameCount(int count);
    void IncrementPlayerGameCount();

    std::string GetAdvertisingId() const;
    void SetAdvertisingId(std::string id);
    bool HasPlayerSample() const;
    std::string GetPlayerSample() const;
    void SetPlayerSample(std::string sample);
    void DeletePlayerSample();
    bool HasLanguage() const;
    std::string GetLanguage() const;
    void SetLanguage(std::string code);
    /// Advertising revenues that are still too small to report.
    Revenues GetGreyfernRevenue() const;
    void SetGreyfernRevenue(const Revenues& revenues);
    bool GetDebugWindowOpened() const;
    void SetDebugWindowOpened(bool opened);

    // The increments send the milestones that they reach, each once for an installation.
    int GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const;
    void IncrementRewardedsNb();
    void IncrementLevelPlayed(int level, bool win);
    bool IsMmpEventSent(const std::string& name) const;
    void SetMmpEventSent(const std::string& name, bool sent);
    void CheckMmpEvent(int value, std::span<const int> milestones, const std::string& endString);

protected:
    void OnCreate() override;
};
