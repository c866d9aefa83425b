#pragma once

// All that a screen is built from. See "Screens" in docs/content.md.

#include "content/screens/kit/basics.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/frames.h"
#include "content/screens/kit/inputs.h"
#include "content/screens/kit/meters.h"
#include "content/templates/pooled.h"
