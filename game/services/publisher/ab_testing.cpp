/*
 * Assigns the player to an A/B sample and answers questions about it. The first call to
 * GetPlayerSample draws and stores a sample if none is stored, then fixes the answer for the rest
 * of the run. Sample names pass through ConvertSample before they are compared or stored, so both
 * sides carry the version prefix.
 */
#include "game/services/publisher/ab_testing.h"

#include "engine/core/log.h"
#include "game/core/chance.h"
#include "game/services/publisher/data_manager.h"

void ABTestingManager::OnStart() {
    if (pnManager().pnConfig.ABDebugLog)
        LogInfo("[AB Testing] : {}", GetPlayerSample());
}

// With version 1, " blue " becomes "1-blue". A name of blanks only trims to nothing, leaving "1-",
// which IsPlayerSampleContains uses as the bare prefix.
std::string ABTestingManager::ConvertSample(std::string_view sample, bool allVersion) const {
    constexpr std::string_view kBlanks = " \t\r\n";
    sample.remove_prefix(std::min(sample.find_first_not_of(kBlanks), sample.size()));
    sample = sample.substr(0, sample.find_last_not_of(kBlanks) + 1);
    return allVersion ? std::string(sample)
                      : fmt::format("{}-{}", pnManager().pnConfig.ABVersion, sample);
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
    std::vector<std::string> samples;
    for (const std::string& sample : pnManager().pnConfig.ABSamples)
        samples.push_back(ConvertSample(sample));
    if (!samples.empty())
        samples.insert(samples.begin(), ConvertSample("control"));
    return samples;
}

// A share of one: two configured samples and the control make three, so 1/3 each.
float ABTestingManager::GetABPercent() const { return 1 / float(GetABSamples().size()); }

// A stored sample is kept even when it carries an older version.
void ABTestingManager::GenerateSample() {
    if (!IsSample())
        SetSample(RandomGenerator::PickOne(GetABSamples()));
}

const std::string& ABTestingManager::GetPlayerSample() {
    if (!_sample) {
        GenerateSample();
        // The forced sample holds in test builds only and goes into the cached answer, not into
        // storage, so the drawn one survives it.
        const std::string& forced = pnManager().pnConfig.ABForcedSample;
        _sample =
            pnManager().IsTestBuild() && !forced.empty() ? ConvertSample(forced) : GetSample();
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSampleContains(std::string_view name) {
    const std::string& sample = GetPlayerSample();
    return sample.starts_with(ConvertSample("")) && sample.find(name) != sample.npos;
}

void ABTestingManager::SetSample(std::optional<std::string> sample) {
    if (sample)
        pnManager().dataManager->SetPlayerSample(std::move(*sample));
    else
        pnManager().dataManager->DeletePlayerSample();
}

std::string ABTestingManager::GetSample() const {
    return pnManager().dataManager->GetPlayerSample();
}

bool ABTestingManager::IsSample() const { return pnManager().dataManager->HasPlayerSample(); }
