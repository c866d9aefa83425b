#pragma once

#include <fmt/format.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

enum class LogLevel : int32_t { Info, Warning, Error };

/// Writes one line. Warnings and errors go to standard error; information goes only to a capture.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes every logged line, of any level, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return _text; }

private:
    std::string _text;
    std::string* _outer;
};

/// Stops the program with a message: for mistakes in the code, never for bad input.
[[noreturn]] void Panic(std::string_view message,
                        std::source_location where = std::source_location::current());

/// Panics unless the condition holds; also in release builds.
inline void Expect(bool condition, std::string_view message,
                   std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        Panic(message, where);
}
