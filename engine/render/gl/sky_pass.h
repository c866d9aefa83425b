#pragma once

#include "engine/render/gl/overlay_pass.h"
#include "engine/render/plan/daylight.h"

namespace gl {

/// Fills what the opaque things have left with a gradient and a ring of clouds.
class SkyPass {
public:
    SkyPass();

    void Draw(const Daylight& light, Frame& frame) const;

private:
    Program _program;
    VertexArray _noVertices;
};

}  // namespace gl
