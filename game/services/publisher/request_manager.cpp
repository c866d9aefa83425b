#include "game/services/publisher/request_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/sdk/reporting.h"
#include "game/services/publisher/ab_testing.h"
#include "game/services/publisher/data_manager.h"

void RequestManager::OnStart() {
    RequestAdvertisingId({this, [](const std::string& id) {
                              if (!id.empty())
                                  pnManager().dataManager->SetAdvertisingId(id);
                          }});
}

std::string RequestManager::GetUrlEmptyStatic(const std::string& path, bool prod) {
    const PNConfig& config = pnManager().pnConfig;
    const std::string& base =
        config.useDevelopmentUrl && !prod ? config.developmentUrl : config.productionUrl;
    return base.empty() ? "" : fmt::format("{}{}/{}", base, VERSION, path);
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
    if (uri.empty())
        return action(std::nullopt);
    const WebRequest request = WebRequest::Post(uri, data, "application/json");
    if (action)
        _requests.push_back({request, std::move(action)});
    DebugLog("[POST] " + uri + " = " + data);
}

void RequestManager::OnUpdate() {
    const auto place =
        std::ranges::find_if(_requests, [](const Pending& p) { return p.request.IsDone(); });
    if (place == _requests.end())
        return;
    const auto [request, action] = std::move(*place);
    _requests.erase(place);
    if (request.Error().empty())
        return action(request.Response());
    action(std::nullopt);
    DebugLog("[WebRequest][ERROR] " + request.Url() + " " + request.Error());
}

void RequestManager::DebugLog(std::string_view message) {
    if (pnManager().IsLogging(PNConfig::kLogRequests))
        LogInfo("[Hollinex - Request]{}", message);
}

std::string RequestManager::GetDeviceKey() const { return GetDeviceFacts().uniqueId; }

std::string RequestManager::GetAdvertisingId() const {
    return pnManager().dataManager->GetAdvertisingId();
}

std::string RequestManager::GetGameVersion() const { return ::GetPlatform().AppVersion(); }

std::string RequestManager::GetGameAbTesting() const {
    return pnManager().abTestingManager->GetPlayerSample();
}
