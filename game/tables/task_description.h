#pragma once

#include <string>

struct KQStaticTaskInfoData;

namespace KQTaskType {

/// The task's sentence with its targets filled in; empty for no task. A sentence whose placeholders
/// do not suit its kind of task comes back unfilled.
std::string DescriptionOfTask(const KQStaticTaskInfoData* task);

}  // namespace KQTaskType
