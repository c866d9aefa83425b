#pragma once

#include "tools/robot/robot.h"

struct KQStaticTaskInfoData;

/// The garage's chain of tasks, as a player follows it from the phone.
namespace garage_jobs {

/// What the current task would cost, in money and in energy, if it is a purchase.
struct Cost {
    float money = 0;
    int energy = 0;
};
/// Also that the store's level has unlocked what it buys.
Cost CostOf(const KQStaticTaskInfoData& task);
bool CanAfford(const KQStaticTaskInfoData& task, float reserve = 0);

/// One round of the task, from the page that the task widget opens; starting to sell is the
/// caller's.
void DoTask(Robot& robot, const KQStaticTaskInfoData& task);

}  // namespace garage_jobs
