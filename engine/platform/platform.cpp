#include "engine/platform/platform.h"

#include "engine/scene/engine.h"

std::filesystem::path Platform::AssetFolder() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "share" / "curbside" / "assets";
}

Platform& GetPlatform() { return Engine::Current().GetPlatform(); }

std::string Platform::AppVersion() const { return APP_VERSION; }
