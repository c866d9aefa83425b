#include "game/services/publisher/resource_loading.h"

#include "engine/core/log.h"
#include "game/services/publisher/publisher.h"

namespace AResourcesManager {

void DebugLog(std::string_view message) {
    const PNManager* publisher = PNManager::Instance();
    if (publisher && publisher->IsLogging(PNConfig::kLogResources))
        LogInfo("[Hollinex - Ressource Loader] {}", message);
}

void detail::LogLoaded(std::string_view path, int count, const std::type_info& type) {
    DebugLog(fmt::format("[{}] : {} {} load !", path, count, TypeName(type)));
}

Json LoadJson(const std::string& file) {
    if (const std::string* text = Load<std::string>(file))
        return Json::Parse(*text).value_or(Json());
    DebugLog("[JSON]: " + file + " not found !");
    return {};
}

}  // namespace AResourcesManager
