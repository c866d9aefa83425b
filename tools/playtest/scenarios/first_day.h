#pragma once

#include <string>

class Robot;

/// A new player from a fresh install: the first day's tasks, then selling what is left, closing,
/// and the garage of day 2 after a relaunch. Checks the day's books; says what was sold.
std::string PlayFirstDay(Robot& robot);
