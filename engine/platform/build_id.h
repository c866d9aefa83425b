#pragma once

#include <string>

/// The running program's GNU build id, which the linker makes from its code, in lower-case hex;
/// empty when it was linked without one. Two builds of different code never share one.
const std::string& ProgramBuildId();
