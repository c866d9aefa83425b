#pragma once

#include "game/services/ad_providers.h"

/// Adds the provider, set up from assets/settings/advertising.json, and the dispatcher that it
/// needs.
ADManagerMediation& AddMediationProvider(Node& node);
