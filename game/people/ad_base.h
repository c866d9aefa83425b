#pragma once

#include "game/people/staff_base.h"

/// The promoter or the investor, who waits to be hired for a video.
class KQPfNPCADBase : public KQPfNPCStaffBase {};
