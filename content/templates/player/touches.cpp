/*
 * Registers one startup template, which puts a single KQPfGlobalTouchHandler on the node it is
 * given.
 */
#include "engine/scene/resources.h"
#include "game/player/global_touch_handler.h"

namespace {

const ContentModule kTouches([](Resources& resources) {
    resources.AddTemplate("Startup/10_Touches",
                          [](Node& root) { root.Add<KQPfGlobalTouchHandler>(); });
});

}  // namespace
