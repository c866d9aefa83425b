#pragma once

#include "engine/platform/web_request.h"
#include "game/services/publisher/publisher.h"

/// Posts to the publisher's games API.
class RequestManager : public BaseManager {
public:
    enum class e_Platforms : int32_t { None, Ios, Android };
    /// With the response; with nothing after an error.
    using OnComplete = Callback<void(std::optional<std::string>)>;

    static constexpr int VERSION = 6;

    /// Empty while the configuration has no address.
    static std::string GetUrlEmptyStatic(const std::string& path, bool prod);
    std::string GetUrlEmpty(const std::string& path) const {
        return GetUrlEmptyStatic(path, false);
    }
    /// Sends nothing to an empty address. At most one request is answered in a frame.
    void SendPost(const std::string& uri, const std::string& data, OnComplete action = nullptr);

    std::string GetDeviceKey() const;
    std::string GetAdvertisingId() const;
    /// The API knows only phones.
    e_Platforms GetPlatform() const { return e_Platforms::Android; }
    std::string GetGameKey() const { return pnManager().pnConfig.gamePnId; }
    std::string GetGameVersion() const;
    std::string GetGameAbTesting() const;

protected:
    void OnStart() override;

private:
    struct Pending {
        WebRequest request;
        OnComplete action;
    };

    void OnUpdate() override;
    /// The only way by which the device's ids reach the log.
    static void DebugLog(std::string_view message);

    std::vector<Pending> _requests;
};
