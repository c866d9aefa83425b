#pragma once

#include "content/screens/kit/kit.h"

/// What the garage's staff pages share.
namespace garage_app {

inline constexpr float kBenchWidth = 270;

/// A column of those who wait for work: a title over their portraits, or a note when nobody waits.
struct Bench {
    Node& card;
    Label& title;
    Node& nobody;    ///< Shown when nobody waits.
    ListView& list;  ///< Of KQPfUIAssignFoodTruckCrewItem; shown when somebody waits.
};

Bench AddBench(kit::Parent parent, const Placement& placement, std::string_view title,
               std::string_view emptyNote);

}  // namespace garage_app
