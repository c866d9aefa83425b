#pragma once

#include "game/services/ad_providers.h"

/// The hub's way to the publisher's videos. That layer loads its own advertisements, so loading
/// is accepted here with nothing to do.
class ADManagerPNR : public UnconnectedAdProvider {
protected:
    bool _IsIntestitialLoaded() const override { return false; }
    bool _IsRewardLoaded() const override;
    bool _ShowReward(std::string_view placeName) override;
};
