#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

/// Holes in the content: a missing template, term, glyph, icon, clip or sound, or a reference that
/// a template left unset. A player sees nothing of them; tools and tests fail on any.
class ContentFaults {
public:
    /// A fault that is listed already is not listed again.
    void Report(std::string fault);
    const std::vector<std::string>& All() const { return _faults; }
    /// Returns the list and empties it.
    std::vector<std::string> Take() { return std::exchange(_faults, {}); }

private:
    std::vector<std::string> _faults;
};

/// The current engine's list.
ContentFaults& Faults();

template <class... Args>
void ReportFault(fmt::format_string<Args...> format, Args&&... args) {
    Faults().Report(fmt::format(format, std::forward<Args>(args)...));
}
