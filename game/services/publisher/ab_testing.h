#pragma once

#include "game/services/publisher/publisher.h"

/// Draws the player's A/B sample once, and keeps it. Samples are stored as "1-control": after the
/// configuration's version.
class ABTestingManager : public BaseManager {
public:
    /// With `allVersion` it is only trimmed.
    std::string ConvertSample(std::string_view sample, bool allVersion = false) const;
    /// The control and the configured ones; none when none is configured.
    std::vector<std::string> GetABSamples() const;
    float GetABPercent() const;

    /// Empty when there are no samples.
    const std::string& GetPlayerSample();
    bool IsPlayerSample(std::string_view name) { return GetPlayerSample() == ConvertSample(name); }
    /// Only a sample of the present version counts.
    bool IsPlayerSampleContains(std::string_view name);

    /// The stored one, which takes effect at the next launch. Nothing deletes it.
    void SetSample(std::optional<std::string> sample);
    std::string GetSample() const;
    bool IsSample() const;

protected:
    void OnStart() override;

private:
    void GenerateSample();

    std::optional<std::string> _sample;
};
