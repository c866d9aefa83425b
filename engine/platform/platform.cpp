#include "engine/platform/platform.h"

#include "engine/scene/engine.h"

#include <ifaddrs.h>
#include <net/if.h>

std::filesystem::path Platform::AssetFolder() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "share" / "curbside" / "assets";
}

Platform& GetPlatform() { return Engine::Current().GetPlatform(); }

std::string Platform::AppVersion() const { return APP_VERSION; }

bool Platform::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        reachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(first);
    return reachable;
}
