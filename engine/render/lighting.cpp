/*
 * Gives callers an environment to read at any time, with one spare per engine.
 */
#include "engine/render/lighting.h"

namespace {

struct SpareEnvironment : Environment {
    SpareEnvironment() { sky = nullptr; }
};

}  // namespace

Environment& Environment::Current() {
    Environment* active = Newest();
    return active ? *active : PerEngine<SpareEnvironment>();
}
