/*
 * Sends each line to the newest LogCapture or, without one, prints warnings and errors.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::string* capture = nullptr;
}

void Log(LogLevel level, std::string_view line) {
    if (capture)
        capture->append(line).push_back('\n');
    else if (level != LogLevel::Info)
        fmt::print(stderr, "{}\n", line);
}

// Captures form a chain through `_outer`, so they must end in the reverse order of their start.
LogCapture::LogCapture() : _outer(std::exchange(capture, &_text)) {}

LogCapture::~LogCapture() { capture = _outer; }

void Panic(std::string_view message, std::source_location where) {
    fmt::print(stderr, "{}:{}: {}\n", where.file_name(), where.line(), message);
    std::abort();
}
