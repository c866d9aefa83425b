#pragma once

#include "engine/core/named_enum.h"

// clang-format off
/// Which parts of an outlined object show its rim: all, those in sight, or those behind something.
NAMED_ENUM(KQOutlineMode,
    OutlineAll = 0, OutlineVisible = 1, OutlineHidden = 2, OutlineAndSilhouette = 3,
    SilhouetteOnly = 4);
// clang-format on
