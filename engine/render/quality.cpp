/*
 * Keeps one level per engine, held within 0..2 on writing; edge samples (0, 4, 4) and shadow map
 * side (2048, 2048, 4096) follow from it.
 */
#include "engine/render/quality.h"

#include "engine/core/math.h"
#include "engine/core/services.h"

namespace Quality {
namespace {

struct Choice {
    int level = 0;
};

}  // namespace

int Level() { return PerEngine<Choice>().level; }

void SetLevel(int level) { PerEngine<Choice>().level = Clamp(level, 0, kHighest); }

int EdgeSamples() { return Level() > 0 ? 4 : 0; }

int ShadowMapSide() { return Level() == kHighest ? 4096 : 2048; }

}  // namespace Quality
