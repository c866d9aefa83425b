#pragma once

#include "engine/core/callback.h"

class KQPfUISetting;

/// Opens the settings and keeps them in `dialog`, unless that holds them already.
void OpenSettings(Lease<KQPfUISetting>& dialog, Action onHome);
