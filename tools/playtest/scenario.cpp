/*
 * Keeps a registry that scenarios join as they are constructed, and serves it sorted or by name.
 */
#include "tools/playtest/scenario.h"

#include <algorithm>

namespace {

// A static inside the function is made on first use, so it is ready for constructors that run
// during start-up in other source files, whose order is not fixed.
std::vector<const Scenario*>& Registered() {
    static std::vector<const Scenario*> scenarios;
    return scenarios;
}

}  // namespace

Scenario::Scenario(std::string_view name, std::string_view description, Play play)
    : name(name), description(description), play(play) {
    // The address is kept, so a scenario must stay in place for as long as the registry is read.
    Registered().push_back(this);
}

Scenario::Scenario(std::string_view name, std::string_view description, PlayWithOptions play)
    : name(name), description(description), playWithOptions(play) {
    Registered().push_back(this);
}

std::vector<const Scenario*> Scenario::All() {
    std::vector<const Scenario*> all = Registered();
    std::ranges::sort(all, {}, &Scenario::name);
    return all;
}

const Scenario* Scenario::Find(std::string_view name) {
    const auto found = std::ranges::find(Registered(), name, &Scenario::name);
    return found == Registered().end() ? nullptr : *found;
}
