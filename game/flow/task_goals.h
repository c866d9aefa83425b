#pragma once

#include <optional>

struct KQStaticTaskInfoData;

/// Whether the records meet the goal of a task of a kind that both chains of tasks have (recipes
/// and their prices, the branch's sections, the store level and hiring); nothing for a kind of one
/// chain alone.
std::optional<bool> IsSharedTaskGoalMet(const KQStaticTaskInfoData& task);
