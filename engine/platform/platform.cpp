/*
 * Holds the parts of a platform that need no window: finding the assets, locking the save folder
 * and asking the system about its networks. The lock lives in `_saveFolderLock` and goes with the
 * platform.
 */
#include "engine/platform/platform.h"

#include "engine/platform/files.h"
#include "engine/scene/engine.h"

#include <ifaddrs.h>
#include <net/if.h>

std::filesystem::path Platform::AssetFolder() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /opt/game/bin/curbside finds its assets in /opt/game/share/curbside/assets.
    return program.parent_path().parent_path() / "share" / "curbside" / "assets";
}

// Both are defined here because the header only declares FolderLock, and a unique_ptr needs the
// whole type to delete it.
Platform::Platform() = default;
Platform::~Platform() = default;

void Platform::_HoldSaveFolder(const std::filesystem::path& folder) {
    auto lock = std::make_unique<files::FolderLock>(folder);
    if (lock->Result() == files::FolderLock::Outcome::HeldByAnother)
        throw SaveFolderInUse();
    _saveFolderLock = std::move(lock);
}

bool Platform::RemakeSaveFolder() {
    const std::filesystem::path folder = SaveFolder();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    if (!std::filesystem::create_directories(folder, error))
        return false;
    // The old lock was taken on the folder that has gone, so the new folder needs its own.
    _saveFolderLock = std::make_unique<files::FolderLock>(folder);
    return true;
}

Platform& GetPlatform() { return Engine::Current().GetPlatform(); }

std::string Platform::AppVersion() const { return APP_VERSION; }

bool Platform::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool reachable = false;
    // Loopback is nearly always running, so an entry counts only when it runs and is not loopback.
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        reachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(first);
    return reachable;
}
