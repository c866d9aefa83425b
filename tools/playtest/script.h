#pragma once

#include <istream>
#include <string>

class Robot;

/// The commands, one a line, for a usage message.
std::string DescribeScriptCommands();

/// Plays one command a line; blank lines and those that begin with # are skipped. A line that is
/// malformed, or that cannot be played, throws PlayFailure with its number. Says what it has done.
std::string PlayScript(Robot& robot, std::istream& script);
