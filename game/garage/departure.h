#pragma once

#include "game/catalog/business_types.h"

/// Leaves the garage for that branch, at its opening hour.
void DepartFor(KQCityType branch);
