/*
 * Gathers the facts about the machine once, on construction, from the environment, system calls
 * and the kernel's text files. Unless the platform is interactive, it returns before reading any
 * of them and the defaults stay.
 */
#include "engine/platform/device.h"

#include "engine/core/services.h"
#include "engine/platform/platform.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace {

std::string FirstLineOf(const char* file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

std::string ProcessorFact(std::string_view name) {
    std::ifstream stream("/proc/cpuinfo");
    // The first line that fits wins, so with several processors the first one answers. The value
    // starts after the colon and its space.
    for (std::string line; std::getline(stream, line);)
        if (const size_t colon = line.find(": "); line.starts_with(name) && colon != line.npos)
            return line.substr(colon + 2);
    return {};
}

/// "de" of "de_AT.UTF-8".
std::string SystemLanguage() {
    // LC_ALL overrides the others and LANG is the last resort; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::string(value, std::strcspn(value, "_.@"));
    return {};
}

}  // namespace

DeviceFacts::DeviceFacts() {
    if (!GetPlatform().IsInteractive())
        return;
    // The machine's id is private; what leaves here is a short digest of it and our own name.
    const size_t digest = std::hash<std::string>()(packageId + FirstLineOf("/etc/machine-id"));
    uniqueId = fmt::format("{:016x}", digest);
    model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    if (utsname system{}; uname(&system) == 0)
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // Multiplies before it shifts: 4,194,304 pages of 4,096 bytes give 16,384.
    memoryMegabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    processorCount = int(sysconf(_SC_NPROCESSORS_ONLN));
    // Drops the fraction, and gives 0 when the fact is missing.
    processorMegahertz = std::atoi(ProcessorFact("cpu MHz").c_str());
    processorType = ProcessorFact("model name");
    language = SystemLanguage();
#ifndef __OPTIMIZE__
    isDebugBuild = true;
#endif
}

DeviceFacts& GetDeviceFacts() { return PerEngine<DeviceFacts>(); }
