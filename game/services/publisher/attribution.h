#pragma once

#include "game/services/publisher/publisher.h"

#include <map>

/// Where this installation came from; it goes into the session record.
struct AttributionData {
    bool is_init = false;
    std::string advertising_id;
    std::string ad_network;
    std::string campaign_id;
    std::string campaign_name;
    std::string site_id;
    std::string referrer;
    std::string deferred_deeplink_url;
    bool clicked_tracking_link = false;
    bool is_first_session = false;

    Json ToJson() const;
};

/// One attribution service.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SetConsent(bool consent) = 0;
};

/// It drops whatever it is sent before Init.
class AttributionManager : public MmpBaseManager {
public:
    AttributionData attributionData;

    void Init() override;
    void SendEvent(const std::string& name) override;
    void SetConsent(bool consent) override;

    /// The counts as the coarse conversion values that the service takes; they can be added.
    static int InterstitialsBucket(int watched);
    static int RewardedsBucket(int watched);

protected:
    void OnCreate() override;

private:
    void _OnDeepLink(const std::map<std::string, std::string>& link);

    bool _connected = false;
};

/// Passes events on to every attribution service that the configuration switches on.
class MmpManager : public BaseManager {
public:
    // Set by the template.
    Ref<AttributionManager> attributionManager;  ///< On an inactive node of its own.

    Signal<> OnMmpsInit;

    /// Once the mediation service is ready.
    void Init();
    bool IsInit() const { return _isInit; }
    void SendEvent(const std::string& name);
    void SetConsent(bool consent);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};
